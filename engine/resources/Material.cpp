/*
 * Builds a material from a JSON document, one property group at a time, and tells whether a name
 * is set in any group. Parse runs each group through one helper that catches errors per property,
 * so a bad value costs that property and not the material. Textures come through the caller's
 * loader, which lets the resource store and other sources share this parser.
 */
#include "engine/resources/Material.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/JsonValues.h"

namespace engine {

// The kinds have separate maps, so one name may be set in several of them. A texture's tiling
// counts under its own name: SetTextureScale("_MainTex", ...) makes "_MainTex_ST" a property, not
// "_MainTex".
bool Material::HasProperty(const std::string& p) const {
    return floats_.count(p) || ints_.count(p) || colors_.count(p) || vectors_.count(p) || textures_.count(p) ||
           floatArrays_.count(p) || vectorArrays_.count(p);
}

std::shared_ptr<Material> Material::Parse(const nlohmann::json& doc, std::string name, const std::string& source,
                                          const std::function<std::shared_ptr<Texture>(const std::string&)>& loadTexture) {
    if (!doc.is_object()) {
        log::Error("Material {}: not a JSON object", source);
        return nullptr;
    }
    auto mat = std::make_shared<Material>(std::move(name), doc.value("shader", std::string("Standard")));
    // Runs `set` on each member of one group. An absent group is normal and passes silently; one
    // of the wrong type is logged and ignored.
    auto each = [&](const char* group, const std::function<void(const std::string&, const nlohmann::json&)>& set) {
        auto it = doc.find(group);
        if (it == doc.end()) return;
        if (!it->is_object()) {
            log::Warning("Material {}: \"{}\" is not an object; ignored", source, group);
            return;
        }
        for (auto& [key, value] : it->items()) {
            try {
                set(key, value);
            } catch (const std::exception& e) {
                log::Warning("Material {}: {} \"{}\" skipped ({})", source, group, key, e.what());
            }
        }
    };
    each("floats", [&](const std::string& k, const nlohmann::json& v) { mat->SetFloat(k, v.get<float>()); });
    // The JSON library converts between number types here, so 2.7 is stored as 2.
    each("ints", [&](const std::string& k, const nlohmann::json& v) { mat->SetInt(k, v.get<int>()); });
    each("colors", [&](const std::string& k, const nlohmann::json& v) { mat->SetColor(k, json::ToColor(v)); });
    each("vectors", [&](const std::string& k, const nlohmann::json& v) { mat->SetVector(k, json::ToVector4(v)); });
    // A texture that cannot be found is still stored as null: HasProperty then says true while
    // GetTexture gives null. A value that is not a string throws before that and leaves the
    // property unset.
    each("textures", [&](const std::string& k, const nlohmann::json& v) {
        std::string texName = v.get<std::string>();
        auto tex = loadTexture ? loadTexture(texName) : nullptr;
        if (!tex) log::Warning("Material {}: texture \"{}\" for {} is missing", source, texName, k);
        mat->SetTexture(k, tex);
    });
    each("floatArrays", [&](const std::string& k, const nlohmann::json& v) { mat->SetFloatArray(k, v.get<std::vector<float>>()); });
    each("vectorArrays", [&](const std::string& k, const nlohmann::json& v) {
        // Thrown for the helper's catch, which logs it. The list is set only after its items are
        // converted, so an item that throws leaves no partial array.
        if (!v.is_array()) throw std::runtime_error("not a list");
        std::vector<Vector4> list;
        for (auto& item : v) list.push_back(json::ToVector4(item));
        mat->SetVectorArray(k, std::move(list));
    });
    return mat;
}

} // namespace engine
