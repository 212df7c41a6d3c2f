#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Transform;

enum class RotateMode {
    Fast,           // each angle turns the shorter way (at most 180 degrees)
    FastBeyond360,  // the angles turn the whole difference, past 360 when asked
};

// Shortcuts that make a playing tween on the tween manager. Those on an object are
// bound to it: destroying the object ends them quietly.
namespace Tweens {

template <typename T>
ValueTweenPtr<T> To(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter, const T& end,
                    float duration) {
    return TweenManager::Instance().Make<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
}
// A float from `from` to `to`, handed to `setter` on every step.
ValueTweenPtr<float> Float(float from, float to, float duration, std::function<void(float)> setter);
// Nothing but a wait of `duration` seconds (for its callbacks).
ValueTweenPtr<float> Delay(float duration);

std::shared_ptr<Sequence> Sequence();

// World position.
ValueTweenPtr<Vector3> Move(Transform& t, const Vector3& end, float duration);
ValueTweenPtr<float> MoveX(Transform& t, float end, float duration);
ValueTweenPtr<float> MoveY(Transform& t, float end, float duration);
ValueTweenPtr<float> MoveZ(Transform& t, float end, float duration);
// Local position.
ValueTweenPtr<Vector3> LocalMove(Transform& t, const Vector3& end, float duration);
ValueTweenPtr<float> LocalMoveX(Transform& t, float end, float duration);
ValueTweenPtr<float> LocalMoveY(Transform& t, float end, float duration);
ValueTweenPtr<float> LocalMoveZ(Transform& t, float end, float duration);
// Local scale.
ValueTweenPtr<Vector3> Scale(Transform& t, const Vector3& end, float duration);
ValueTweenPtr<Vector3> Scale(Transform& t, float end, float duration);
ValueTweenPtr<float> ScaleX(Transform& t, float end, float duration);
ValueTweenPtr<float> ScaleY(Transform& t, float end, float duration);
ValueTweenPtr<float> ScaleZ(Transform& t, float end, float duration);
// Euler angles in degrees (world / local).
ValueTweenPtr<Vector3> Rotate(Transform& t, const Vector3& end, float duration, RotateMode mode = RotateMode::Fast);
ValueTweenPtr<Vector3> LocalRotate(Transform& t, const Vector3& end, float duration, RotateMode mode = RotateMode::Fast);
// Shakes of the local position, the local scale and the local angles.
std::shared_ptr<ShakeTween> ShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                                          float randomness = 90.f, bool fadeOut = true);
std::shared_ptr<ShakeTween> ShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                                       float randomness = 90.f, bool fadeOut = true);
std::shared_ptr<ShakeTween> ShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                                          float randomness = 90.f, bool fadeOut = true);

// Turns `end` so that each angle differs from `start` by at most 180 degrees.
void ShortestAngles(const Vector3& start, Vector3& end);

} // namespace Tweens
} // namespace engine
