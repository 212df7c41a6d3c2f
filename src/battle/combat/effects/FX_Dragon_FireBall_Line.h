#pragma once
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/combat/effects/EffectScriptRef.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/Component.h"

namespace KV {

// A fire line whose sideways shape follows a scrolling curve, its texture scrolling too.
class FX_Dragon_FireBall_Line : public engine::ComponentOf<FX_Dragon_FireBall_Line> {
public:
    // Keys (time, value) in ascending time, linear between keys, repeating over the
    // keys' time span.
    struct Curve {
        std::vector<glm::vec2> keys;
        float Evaluate(float t) const;
    };

    FX_Dragon_FireBall_Line() { WantUpdate(); }
    void Load(const nlohmann::json& p) override;
    void OnCloned(const engine::CloneMap& map) override { lineRenderer.Remap(map); }

    int loop = 1;
    int segments = 2;
    float widthScale = 1.f;
    float meshSpeed = 1.f;
    float materialSpeed = 1.f;
    EffectScriptRef<engine::LineRenderer> lineRenderer;
    Curve curve;
    float timer = 0.f;
    float length = 0.f;
    glm::vec2 offset{0.f};
    std::shared_ptr<engine::Material> material;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace KV
