#pragma once
#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KV {

// Lays black over its sprite, more opaque the higher the process value.
class SpriteDarkMask : public engine::ComponentOf<SpriteDarkMask> {
public:
    SpriteDarkMask() = default;
    SpriteDarkMask(const SpriteDarkMask& other) : ComponentOf(other), DarkProcess(other.DarkProcess) {}
    void Load(const nlohmann::json& properties) override;

    // A change of 0.05 or more is clamped to 0..1, a smaller one is taken as it is; the
    // colour becomes (1 - p, 1 - p, 1 - p, p).
    void SetProcess(float darkProcess);

    engine::Ref<engine::SpriteRenderer> sprite;
    std::shared_ptr<engine::Material> oldMaterial;
    float DarkProcess = 0.f;
    engine::Vector4 tempColor{1.f};

protected:
    void Awake() override;
};

} // namespace KV
