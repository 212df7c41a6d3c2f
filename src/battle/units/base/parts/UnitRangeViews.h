#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace KV {

class AUnit;

// A unit's range circles and target markers on the ground. The circles are made on
// first use from the general battle templates ("InnerCircle", "OuterCircle"); without
// a template a circle is never shown. They lie flat under the unit's pivot.
class UnitRangeViews {
public:
    explicit UnitRangeViews(AUnit& unit) : unit_(unit) {}

    // At least half a unit across.
    void SetInnerAttackCircle(float size);
    // A size under 0.01 hides it.
    void SetOuterAttackCircle(float size);
    void SetInnerAttackCircleFalse();
    void SetOuterAttackCircleFalse();
    // Both circles at the unit's reach (through the unit's circle setters); nothing
    // before the unit has attributes.
    void ShowAttackRangeCircle();
    void HideAttackRangeCircle();
    void SetAttackCircleColor(const glm::vec4& color);
    // The red circle of the search range; it grows in when it appears.
    void SetSearchCircle();
    void SetSearchCircleFalse();
    // Hands every circle back to the pool.
    void ReleaseCircle();
    engine::GameObject* InnerAttackCircle() const { return innerAttackCircle_; }
    engine::GameObject* OuterAttackCircle() const { return outerAttackCircle_; }
    engine::GameObject* SearchCircle() const { return searchCircle_; }

    // A signal marker stands over the unit and replaces the others; any other at `pos`.
    void ShowTargetSign(bool isSignal, const glm::vec3& pos);
    void ClearTargetSign();
    const std::vector<engine::GameObject*>& TargetSigns() const { return TargetSigns_; }

private:
    AUnit& unit_;
    engine::GameObject* innerAttackCircle_ = nullptr;
    engine::GameObject* outerAttackCircle_ = nullptr;
    engine::GameObject* searchCircle_ = nullptr;
    std::vector<engine::GameObject*> TargetSigns_;
};

} // namespace KV
