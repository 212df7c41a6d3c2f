/*
 * Turns a JSON document into a detached object tree. LoadFile parses the file and hands the
 * document to Parse, which starts Reader::Node at the root; Node makes one object, applies its
 * tag, layer, transform and components, then calls itself for the children. A bad tag or layer
 * costs only that value, which is logged with the source and the object's path. A child that is
 * not an object is left out, while a root that is not one gives null.
 */
#include "engine/scene/TemplateLoader.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
using nlohmann::json;

struct Reader {
    // A reference, so a Reader must not outlive the string given to Parse.
    const std::string& source;

    // Catches what Load throws, so one bad setting does not abandon the whole template. Nothing is
    // rolled back: settings applied before the throw stay.
    void LoadComponent(Component& c, const json& props, const std::string& path, const std::string& kind) {
        try {
            c.Load(props);
        } catch (const std::exception& e) {
            log::Warning("Template {}: {} on \"{}\" has a bad setting ({}); the rest keeps its defaults", source, kind,
                         path, e.what());
        }
    }

    std::unique_ptr<GameObject> Node(const json& node, const std::string& parentPath) {
        if (!node.is_object()) {
            log::Error("Template {}: an object under \"{}\" is not a JSON object; skipped", source, parentPath);
            return nullptr;
        }
        std::string name = "GameObject";
        if (auto it = node.find("name"); it != node.end() && it->is_string()) name = it->get<std::string>();
        // Names joined by slashes, such as "Tower/Gun", serve to place an object in log messages.
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        auto go = GameObject::CreateTemplate(name);

        if (auto it = node.find("tag"); it != node.end()) {
            if (it->is_string())
                go->SetTag(it->get<std::string>());
            else
                log::Warning("Template {}: tag of \"{}\" is not a text; left Untagged", source, path);
        }
        if (auto it = node.find("layer"); it != node.end()) {
            // A value that is neither an integer nor a text keeps -1 and fails the range check
            // below. So 8 is set, while 32 or true is logged and leaves the default.
            int layer = -1;
            if (it->is_number_integer()) layer = it->get<int>();
            if (it->is_string()) layer = LayerMask::NameToLayer(it->get<std::string>());
            if (layer < 0 || layer > 31)
                log::Warning("Template {}: layer {} of \"{}\" is unknown; left Default", source, it->dump(), path);
            else
                go->SetLayer(layer);
        }
        if (auto it = node.find("transform"); it != node.end()) {
            if (!it->is_object()) {
                log::Warning("Template {}: transform of \"{}\" is not an object; ignored", source, path);
            } else {
                std::string kind = it->value("type", std::string("Transform"));
                if (kind != "Transform") {
                    std::unique_ptr<Component> made = ComponentRegistry::Instance().Create(kind);
                    // The cast turns away registered kinds that are not transforms; a rejected
                    // component is freed at the end of this block.
                    if (made && dynamic_cast<Transform*>(made.get()))
                        go->AddComponent(std::move(made));
                    else
                        log::Warning("Template {}: transform kind \"{}\" of \"{}\" is unknown; a plain one is used",
                                     source, kind, path);
                }
                // The transform is fetched after its kind is settled, so the settings reach the
                // one now in use. After an unknown kind, that is the plain one.
                LoadComponent(go->transform(), *it, path, kind);
            }
        }
        if (auto it = node.find("components"); it != node.end()) {
            if (!it->is_array()) {
                log::Warning("Template {}: components of \"{}\" is not a list; ignored", source, path);
            } else {
                for (const json& entry : *it) {
                    // An entry that is not an object, or has no type, gets an empty kind, skips
                    // the registry and is reported as unknown.
                    std::string kind = entry.is_object() ? entry.value("type", std::string()) : std::string();
                    std::unique_ptr<Component> made = kind.empty() ? nullptr : ComponentRegistry::Instance().Create(kind);
                    if (!made) {
                        log::Warning("Template {}: component kind \"{}\" on \"{}\" is unknown; skipped", source, kind, path);
                        continue;
                    }
                    if (dynamic_cast<Transform*>(made.get())) {
                        log::Warning("Template {}: \"{}\" lists a transform among its components; skipped", source, path);
                        continue;
                    }
                    // The object takes ownership; the raw pointer is kept for the two steps below.
                    Component* c = go->AddComponent(std::move(made));
                    // Applied before the settings are loaded, so the flag is set even when Load
                    // throws.
                    if (auto en = entry.find("enabled"); en != entry.end() && en->is_boolean()) c->SetEnabled(en->get<bool>());
                    LoadComponent(*c, entry, path, kind);
                }
            }
        }
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) {
                log::Warning("Template {}: children of \"{}\" is not a list; ignored", source, path);
            } else {
                for (const json& child : *it) {
                    // A null child was already logged by the inner call, and its siblings are
                    // still read.
                    if (auto made = Node(child, path)) go->AddTemplateChild(std::move(made));
                }
            }
        }
        // An "active" value that is not a boolean is ignored without a log entry.
        if (auto it = node.find("active"); it != node.end() && it->is_boolean()) go->SetActive(it->get<bool>());
        return go;
    }
};
} // namespace

std::unique_ptr<GameObject> TemplateLoader::Parse(const json& document, const std::string& source) {
    Reader reader{source};
    // The empty parent path makes the root's path just its name, with no leading slash.
    return reader.Node(document, "");
}

std::unique_ptr<GameObject> TemplateLoader::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::Error("Template {}: cannot be opened", file.string());
        return nullptr;
    }
    // The last argument turns parse exceptions off; malformed text gives a discarded value, which
    // the next test catches.
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        log::Error("Template {}: not valid JSON", file.string());
        return nullptr;
    }
    return Parse(doc, file.string());
}

} // namespace engine
