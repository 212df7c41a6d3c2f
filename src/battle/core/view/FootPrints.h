#pragma once
#include <cstdint>
#include <deque>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "battle/units/support/FoodStep.h"

namespace KV {

// The footprint marks creatures leave: a mark shows for its life, then fades through
// five stages of 0.08 s each. Only with the tuning switch Define::Setting::SetFootSteps
// on and the battle's footprint templates ("Foot", "FootDis1" to "FootDis5") loaded.
class FootPrints {
public:
    static constexpr float StageTime = 0.08f;
    static constexpr float Height = 0.1f;

    ~FootPrints();

    void SetFoodSteps(FootStepsShapeType shapeType, const glm::vec3& position, const glm::quat& rotation, float size,
                      float life);
    void SetDisappearFoodSteps(FootStepsShapeType shapeType, std::int32_t stage, const glm::vec3& position,
                               const glm::quat& rotation, const glm::vec3& scale, float time);
    // Ages every mark by `dt`; expired marks place their next fade stage. A stage placed
    // during the pass waits for the next frame, unless stages age at once: then it is
    // aged in the same pass, so a long frame runs several stages.
    void Update(float dt);
    void AgeNewStagesAtOnce(bool atOnce) { ageNewStagesAtOnce_ = atOnce; }
    void ClearAllFootPrints();
    void ReleaseAllFootPrints();

    std::size_t Count() const { return steps_.size(); }

private:
    std::deque<std::unique_ptr<FoodStep>> steps_;
    std::deque<std::unique_ptr<FoodStep>> kept_;
    bool ageNewStagesAtOnce_ = false;
};

} // namespace KV
