#pragma once
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KV {

// Scrolls a texture of its renderer's material. The renderer gets its own copy of the
// material; the offset is kept in the texture's "<name>_ST" vector (scale x, scale y,
// offset x, offset y).
class FX_MaterialOffset : public engine::ComponentOf<FX_MaterialOffset> {
public:
    FX_MaterialOffset() { WantUpdate(); }
    FX_MaterialOffset(const FX_MaterialOffset& other)
        : ComponentOf(other), textureName(other.textureName), speed(other.speed) {}
    void Load(const nlohmann::json& properties) override;

    std::string textureName = "_MainTex";
    // Units per second.
    engine::Vector2 speed{0.f};
    // The renderer of its own object unless set.
    engine::Ref<engine::Renderer> targetRenderer;
    engine::Vector2 offset{0.f};
    std::shared_ptr<engine::Material> material;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace KV
