#pragma once
#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KV {

// Darkens its sprite by a process value from 0 (as drawn) to 1 (black).
class SpriteDark : public engine::ComponentOf<SpriteDark> {
public:
    static constexpr const char* DarkMaterialPath = "Material/SpriteDark.mat";

    SpriteDark() = default;
    SpriteDark(const SpriteDark& other) : ComponentOf(other), DarkProcess(other.DarkProcess) {}
    void Load(const nlohmann::json& properties) override;

    // Nothing for the value it has; otherwise clamped to 0..1, and the colour becomes
    // (1 - p, 1 - p, 1 - p, 1).
    void SetProcess(float darkProcess);

    engine::Ref<engine::SpriteRenderer> sprite;
    // A copy of the dark material (kept, not put on the renderer).
    std::shared_ptr<engine::Material> flushMaterial;
    std::shared_ptr<engine::Material> oldMaterial;
    float DarkProcess = 0.f;
    engine::Vector4 tempColor{1.f};

protected:
    void Awake() override;
};

} // namespace KV
