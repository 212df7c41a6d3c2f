#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/Asset.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Math.h"

namespace engine {

// A shader name and a bag of named properties. Reading a property that was never
// set gives the kind's zero value (a white colour, a null texture, an empty array).
//
// File NAME.mat.json:
//   { "shader": "UI/Default",
//     "floats": {"_Slider": 0.5}, "ints": {"_Mode": 1},
//     "colors": {"_Color": [1, 1, 1, 1] or "#RRGGBBAA"}, "vectors": {"_Center": [x, y, z, w]},
//     "textures": {"_MainTex": "Textures/Ground"},
//     "floatArrays": {"_Weights": [..]}, "vectorArrays": {"_Points": [[x, y, z, w], ..]} }
class Material final : public Asset {
public:
    explicit Material(std::string name, std::string shader = "Standard")
        : Asset(std::move(name)), shader_(std::move(shader)) {}
    // A copy with the same shader and properties (a new asset, not in the store).
    Material(const Material& other) = default;
    AssetKind kind() const override { return AssetKind::Material; }

    const std::string& shaderName() const { return shader_; }
    void SetShaderName(std::string shader) { shader_ = std::move(shader); }

    bool HasProperty(const std::string& property) const;

    void SetFloat(const std::string& p, float v) { floats_[p] = v; }
    float GetFloat(const std::string& p) const { return Find(floats_, p, 0.f); }
    void SetInt(const std::string& p, int v) { ints_[p] = v; }
    int GetInt(const std::string& p) const { return Find(ints_, p, 0); }
    void SetColor(const std::string& p, const Vector4& v) { colors_[p] = v; }
    Vector4 GetColor(const std::string& p) const { return Find(colors_, p, Vector4(1.f)); }
    void SetVector(const std::string& p, const Vector4& v) { vectors_[p] = v; }
    Vector4 GetVector(const std::string& p) const { return Find(vectors_, p, Vector4(0.f)); }
    void SetTexture(const std::string& p, std::shared_ptr<Texture> t) { textures_[p] = std::move(t); }
    std::shared_ptr<Texture> GetTexture(const std::string& p) const { return Find(textures_, p, std::shared_ptr<Texture>()); }
    void SetFloatArray(const std::string& p, std::vector<float> v) { floatArrays_[p] = std::move(v); }
    std::vector<float> GetFloatArray(const std::string& p) const { return Find(floatArrays_, p, std::vector<float>()); }
    void SetVectorArray(const std::string& p, std::vector<Vector4> v) { vectorArrays_[p] = std::move(v); }
    std::vector<Vector4> GetVectorArray(const std::string& p) const {
        return Find(vectorArrays_, p, std::vector<Vector4>());
    }

    // Shortcuts for "_Color" and "_MainTex".
    Vector4 color() const { return GetColor("_Color"); }
    void SetColor(const Vector4& v) { SetColor("_Color", v); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    // Placement of a texture property: its tiling (scale) and offset, kept in the vector
    // "NAME_ST" as (scale x, scale y, offset x, offset y); unset: scale 1, offset 0.
    Vector2 GetTextureOffset(const std::string& p) const { return Vector2(Tiling(p).z, Tiling(p).w); }
    void SetTextureOffset(const std::string& p, const Vector2& v) {
        Vector4 st = Tiling(p);
        SetVector(p + "_ST", Vector4(st.x, st.y, v.x, v.y));
    }
    Vector2 GetTextureScale(const std::string& p) const { return Vector2(Tiling(p).x, Tiling(p).y); }
    void SetTextureScale(const std::string& p, const Vector2& v) {
        Vector4 st = Tiling(p);
        SetVector(p + "_ST", Vector4(v.x, v.y, st.z, st.w));
    }

    // Reads a material document; bad entries are logged and skipped.
    static std::shared_ptr<Material> Parse(const nlohmann::json& document, std::string name, const std::string& source,
                                           const std::function<std::shared_ptr<Texture>(const std::string&)>& loadTexture);

private:
    Vector4 Tiling(const std::string& p) const { return Find(vectors_, p + "_ST", Vector4(1.f, 1.f, 0.f, 0.f)); }
    template <typename M, typename V>
    static V Find(const M& map, const std::string& key, V fallback) {
        auto it = map.find(key);
        return it == map.end() ? fallback : it->second;
    }

    std::string shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    std::map<std::string, Vector4> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::vector<float>> floatArrays_;
    std::map<std::string, std::vector<Vector4>> vectorArrays_;
};

} // namespace engine
