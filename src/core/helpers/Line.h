#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace KV {

// A row of marker objects along a straight line from a pivot, `SignSpace` apart.
class Line {
public:
    using Vector3 = engine::Vector3;

    // A zero direction counts as (1, 1, 1).
    Line(const Vector3& pivot, const Vector3& direction);

    void Move(const Vector3& moveDir);
    // A new direction (normalized); nothing when it is the current one.
    void LookAt(const Vector3& rotateDir);
    // Turns the direction by `angle` degrees about the axis.
    void Rotate(const Vector3& rotateAxis, float angle);
    Vector3 Locate(float i) const { return Pivot + Dir * i; }
    void SetSignObjects(const engine::GameObject* pref, int count, float space);

    Vector3 Pivot{0.f};
    Vector3 Dir{1.f, 0.f, 0.f};
    float SignSpace = 1.f;
    int SignCount = 3;
    const std::vector<engine::Ref<engine::GameObject>>& SignObjects() const { return signs_; }

private:
    void Place();
    std::vector<engine::Ref<engine::GameObject>> signs_;
};

} // namespace KV
