/*
 * Runs each footprint as a chain of short-lived marks. SetFoodSteps places the first one, and
 * Update counts its life down and replaces it on expiry with the next fade stage through
 * SetDisappearFoodSteps, until the last stage ends. Step records come from the FoodStep pool and
 * go back to it. Both placing methods append to steps_, which Update relies on to tell new marks
 * from ageing ones.
 */
#include "battle/core/view/FootPrints.h"

#include <string>

#include "core/define/Define.h"
#include "core/hub/Source.h"
#include "core/media/GameObjectExtension.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {

// Only x and z of the position count; the height is fixed. Null when the template is missing or
// cannot be cloned, and the callers then record no step.
engine::GameObject* Place(const std::string& name, const glm::vec3& position, const glm::quat& rotation,
                          const glm::vec3& scale) {
    const engine::GameObject* prefab = Source::Find(Source::Battle::FootPointPrefabs, name);
    engine::GameObject* go = prefab ? GameObjectExtension::Clone(prefab) : nullptr;
    if (!go) return nullptr;
    go->transform().SetPositionAndRotation({position.x, FootPrints::Height, position.z}, rotation);
    go->transform().SetLocalScale(scale);
    return go;
}

// The negative z mirrors the mark along its own z axis. SetFoodSteps multiplies by size: a Foot of
// size 2 gets (0.04, 0.04, -0.06).
glm::vec3 ShapeScale(FootStepsShapeType type) {
    switch (type) {
        case FootStepsShapeType::Foot: return {0.02f, 0.02f, -0.03f};
        case FootStepsShapeType::Wheel: return {0.01f, 0.01f, -0.01f};
        default: return {0.008f, 0.008f, -0.008f};
    }
}

} // namespace

FootPrints::~FootPrints() { ClearAllFootPrints(); }

void FootPrints::SetFoodSteps(FootStepsShapeType shapeType, const glm::vec3& position, const glm::quat& rotation,
                              float size, float life) {
    if (life <= 0.f || !Define::Setting::SetFootSteps || shapeType == FootStepsShapeType::None ||
        !Source::Battle::FootPointPrefabs)
        return;
    engine::GameObject* go = Place("Foot", position, rotation, ShapeScale(shapeType) * size);
    if (!go) return;
    std::unique_ptr<FoodStep> step = FoodStep::Fetch();
    step->FoodStepsShapeType = shapeType;
    step->FootStepsProcessType = FootStepsProcessType::Start;
    // Stage 0 is the full mark, so its expiry asks for stage 1, the template "FootDis1".
    step->endProcessCount = 0;
    step->Life = life;
    step->Go = go;
    steps_.push_back(std::move(step));
}

void FootPrints::SetDisappearFoodSteps(FootStepsShapeType shapeType, std::int32_t stage, const glm::vec3& position,
                                       const glm::quat& rotation, const glm::vec3& scale, float time) {
    if (shapeType == FootStepsShapeType::None || !Define::Setting::SetFootSteps || time <= 0.f) return;
    engine::GameObject* go = Place("FootDis" + std::to_string(stage), position, rotation, scale);
    if (!go) return;
    std::unique_ptr<FoodStep> step = FoodStep::Fetch();
    step->FoodStepsShapeType = shapeType;
    step->FootStepsProcessType = FootStepsProcessType::End;
    step->endProcessCount = stage;
    step->Life = time;
    step->Go = go;
    if (auto* renderer = go->GetComponentInChildren<engine::Renderer>(true)) {
        if (auto material = renderer->material()) {
            material->SetFloat("_TimeScale", time);
            material->SetFloat("_StartTime", engine::Time::time());
        }
    }
    steps_.push_back(std::move(step));
}

void FootPrints::Update(float dt) {
    // With the switch off marks do not age; those already placed stay until cleared.
    if (!Define::Setting::SetFootSteps) return;
    std::deque<std::unique_ptr<FoodStep>> aging;
    // Emptying steps_ first means that whatever it holds during the loop was placed by this pass.
    aging.swap(steps_);
    while (!aging.empty()) {
        std::unique_ptr<FoodStep> step = std::move(aging.front());
        aging.pop_front();
        step->Life -= dt;
        if (step->Life > 0.f) {
            kept_.push_back(std::move(step));
            continue;
        }
        if (step->FootStepsProcessType == FootStepsProcessType::Start ||
            step->endProcessCount < FoodStep::EndProcessCount) {
            if (engine::GameObject* go = step->Go) {
                // The next stage takes over the old mark's transform, so it is read before the
                // step goes back to the pool. The scale already includes the size and is passed on
                // unchanged.
                const engine::Transform& t = go->transform();
                SetDisappearFoodSteps(step->FoodStepsShapeType, step->endProcessCount + 1, t.position(), t.rotation(),
                                      t.localScale(), StageTime);
            }
        }
        FoodStep::In(std::move(step));
        // A new stage starts with the full 0.08 s; overshoot is not carried over. With dt 0.1 it
        // drops to -0.02 in this same pass and the next stage follows at once; with dt 0.05 it
        // keeps 0.03 and stays. The rising stage number ends the chain.
        if (ageNewStagesAtOnce_) {
            for (auto& placed : steps_) aging.push_back(std::move(placed));
            steps_.clear();
        }
    }
    // Stages placed during the pass are new marks of this frame.
    for (auto& step : steps_) kept_.push_back(std::move(step));
    steps_.clear();
    // The swap also leaves kept_ empty, as the next pass expects.
    steps_.swap(kept_);
}

void FootPrints::ClearAllFootPrints() {
    for (auto& step : steps_) FoodStep::In(std::move(step));
    for (auto& step : kept_) FoodStep::In(std::move(step));
    steps_.clear();
    kept_.clear();
}

void FootPrints::ReleaseAllFootPrints() {
    // Marks go back to the pool before the pool is released. The destructor does only this first
    // half.
    ClearAllFootPrints();
    FoodStep::ReleasePool();
}

} // namespace KV
