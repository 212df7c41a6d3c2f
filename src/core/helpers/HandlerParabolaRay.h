#pragma once
#include <vector>

#include "core/hub/AObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace KV {

// A row of marker objects along a parabola pulled from a pivot: the pull from the
// lever to the pivot (times 15) sets the direction on the ground and the curve's
// shape, y = a z^2 + b z above the pivot at distance z.
class HandlerParabolaRay : public AObject {
public:
    using Vector3 = engine::Vector3;

    HandlerParabolaRay();
    // With a marker template, the space between markers and their count.
    HandlerParabolaRay(const engine::GameObject* signTemplate, float space, int count);

    void SetState(const Vector3& pivot, const Vector3& lever);
    // The point at curve distance z, and the curve's direction there.
    Vector3 GetPosition(float z, Vector3& direction) const;
    // Places and turns the markers (while they are shown and the pull is not zero).
    void UpdateSignPoint();
    void SetSignObject(const engine::GameObject* signTemplate, float space, int count);
    void ShowSignObject();
    void HideSignObject();
    void SetSignSpace(float space) { sign_Space = space < 0.f ? 0.f : space; }
    // Takes another ray's pivot, lever and curve coefficient a.
    void Init(const HandlerParabolaRay& other);
    void OnDormancy();
    void OnDispose() override;

    Vector3 Pivot{0.f};
    Vector3 Lever{0.f};
    float a = 0.f;
    float b = 0.f;
    float c = 0.f;
    float k = 0.f;
    Vector3 _Handle{0.f};
    float _Handle_Magnitude = 0.f;
    int sign_Count = 0;
    float sign_Space = 1.f;
    bool IsSignShow = false;
    bool ready = false;
    const std::vector<engine::Ref<engine::GameObject>>& Signs() const { return signs_; }

private:
    void DropSigns();
    const engine::GameObject* template_ = nullptr;
    std::vector<engine::Ref<engine::GameObject>> signs_;
    float step_ = 0.f;
};

} // namespace KV
