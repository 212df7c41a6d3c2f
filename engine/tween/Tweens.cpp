/*
 * Builds value and shake tweens from small getter and setter closures and adds them to the tween
 * manager as they are made. Those on a Transform pass through Bound or Shake, which set it as the
 * target. Making a value tween reads nothing from the object: the start is read on the first run,
 * so a tween that begins late starts from wherever the object is by then.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine::Tweens {
namespace {
// The closures hold a bare Transform pointer, so the target is needed: ValueTween::GoCycle checks
// it before it calls the getter or setter, and does nothing once the target is gone.
template <typename T>
ValueTweenPtr<T> Bound(Transform& t, typename ValueTween<T>::Getter g, typename ValueTween<T>::Setter s, const T& end,
                       float duration) {
    auto tw = To<T>(std::move(g), std::move(s), end, duration);
    tw->SetTarget(&t);
    return tw;
}

// fmod keeps the sign and stays within one turn, so a single correction is enough: 350 becomes -10
// and -270 becomes 90. Both 180 and -180 stay as they are.
float Wrap180(float a) {
    a = std::fmod(a, 360.f);
    if (a > 180.f) a -= 360.f;
    if (a < -180.f) a += 360.f;
    return a;
}
} // namespace

// The end may leave 0..360: from 350 to 10 the difference of -340 wraps to 20, so the end becomes
// 370.
void ShortestAngles(const Vector3& start, Vector3& end) {
    for (int i = 0; i < 3; ++i) end[i] = start[i] + Wrap180(end[i] - start[i]);
}

// Both closures share ownership of the value, which lives as long as they do. The getter yields
// `from` until the first step, then the last value set.
ValueTweenPtr<float> Float(float from, float to, float duration, std::function<void(float)> setter) {
    auto value = std::make_shared<float>(from);
    return To<float>([value] { return *value; },
                     [value, setter = std::move(setter)](const float& v) {
                         *value = v;
                         // Calling an empty std::function would throw, so a missing setter is
                         // allowed for here.
                         if (setter) setter(v);
                     },
                     to, duration);
}

// Without a target, no object's end cuts the wait short. A negative duration counts as 0 in
// ValueTween.
ValueTweenPtr<float> Delay(float duration) {
    return To<float>([] { return 0.f; }, [](const float&) {}, 1.f, duration);
}

// Inside this namespace plain Sequence names this function, so the class needs its engine::
// prefix.
std::shared_ptr<engine::Sequence> Sequence() { return engine::Sequence::Create(); }

ValueTweenPtr<Vector3> Move(Transform& t, const Vector3& end, float d) {
    Transform* p = &t;
    return Bound<Vector3>(t, [p] { return p->position(); }, [p](const Vector3& v) { p->SetPosition(v); }, end, d);
}

// The setter reads the whole vector again on every step and replaces one component, so MoveX and
// MoveY can run on one object together.
#define BASTION_AXIS_TWEEN(NAME, GET, SET, AXIS)                                                   \
    ValueTweenPtr<float> NAME(Transform& t, float end, float d) {                                  \
        Transform* p = &t;                                                                          \
        return Bound<float>(t, [p] { return p->GET()[AXIS]; },                                      \
                            [p](const float& v) {                                                   \
                                Vector3 at = p->GET();                                              \
                                at[AXIS] = v;                                                       \
                                p->SET(at);                                                         \
                            },                                                                      \
                            end, d);                                                                \
    }

// GET and SET must name the same space, or the two untouched components would be written back in
// the wrong one.
BASTION_AXIS_TWEEN(MoveX, position, SetPosition, 0)
BASTION_AXIS_TWEEN(MoveY, position, SetPosition, 1)
BASTION_AXIS_TWEEN(MoveZ, position, SetPosition, 2)
BASTION_AXIS_TWEEN(LocalMoveX, localPosition, SetLocalPosition, 0)
BASTION_AXIS_TWEEN(LocalMoveY, localPosition, SetLocalPosition, 1)
BASTION_AXIS_TWEEN(LocalMoveZ, localPosition, SetLocalPosition, 2)
BASTION_AXIS_TWEEN(ScaleX, localScale, SetLocalScale, 0)
BASTION_AXIS_TWEEN(ScaleY, localScale, SetLocalScale, 1)
BASTION_AXIS_TWEEN(ScaleZ, localScale, SetLocalScale, 2)
#undef BASTION_AXIS_TWEEN

ValueTweenPtr<Vector3> LocalMove(Transform& t, const Vector3& end, float d) {
    // Works in the parent's space, so the object still follows a parent that moves meanwhile. Move
    // writes world positions instead.
    Transform* p = &t;
    return Bound<Vector3>(t, [p] { return p->localPosition(); }, [p](const Vector3& v) { p->SetLocalPosition(v); },
                          end, d);
}

ValueTweenPtr<Vector3> Scale(Transform& t, const Vector3& end, float d) {
    Transform* p = &t;
    return Bound<Vector3>(t, [p] { return p->localScale(); }, [p](const Vector3& v) { p->SetLocalScale(v); }, end, d);
}

// Only the end is uniform: from (1, 2, 1) to 3, the linear halfway point is (2, 2.5, 2).
ValueTweenPtr<Vector3> Scale(Transform& t, float end, float d) { return Scale(t, Vector3(end), d); }

namespace {
// Each Euler angle is interpolated on its own. From 0 to 720, Fast finds no difference and does
// not turn, while FastBeyond360 makes two full turns.
ValueTweenPtr<Vector3> Angles(Transform& t, const Vector3& end, float d, RotateMode mode, bool local) {
    Transform* p = &t;
    // The start is read once; after that the tween's own value runs on, so turns past a
    // full circle are not folded back into 0..360.
    auto tw = Bound<Vector3>(
        t, [p, local] { return local ? p->localEulerAngles() : p->eulerAngles(); },
        [p, local](const Vector3& v) {
            if (local)
                p->SetLocalEulerAngles(v);
            else
                p->SetEulerAngles(v);
        },
        end, d);
    // The shorter way depends on the start, which is unknown until the first run, so the end is
    // adjusted in the prepare hook.
    if (mode == RotateMode::Fast) tw->SetPrepare([](const Vector3& start, Vector3& e) { ShortestAngles(start, e); });
    return tw;
}
} // namespace

ValueTweenPtr<Vector3> Rotate(Transform& t, const Vector3& end, float d, RotateMode mode) {
    return Angles(t, end, d, mode, false);
}
ValueTweenPtr<Vector3> LocalRotate(Transform& t, const Vector3& end, float d, RotateMode mode) {
    return Angles(t, end, d, mode, true);
}

namespace {
// Does for shakes what Bound does for value tweens.
std::shared_ptr<ShakeTween> Shake(Transform& t, ShakeTween::Getter g, ShakeTween::Setter s, float d,
                                  const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
    auto tw = TweenManager::Instance().Make<ShakeTween>(std::move(g), std::move(s), d, strength, vibrato, randomness,
                                                         fadeOut);
    tw->SetTarget(&t);
    return tw;
}
} // namespace

std::shared_ptr<ShakeTween> ShakePosition(Transform& t, float d, const Vector3& strength, int vibrato, float randomness,
                                          bool fadeOut) {
    Transform* p = &t;
    return Shake(t, [p] { return p->localPosition(); }, [p](const Vector3& v) { p->SetLocalPosition(v); }, d, strength,
                 vibrato, randomness, fadeOut);
}

std::shared_ptr<ShakeTween> ShakeScale(Transform& t, float d, const Vector3& strength, int vibrato, float randomness,
                                       bool fadeOut) {
    Transform* p = &t;
    return Shake(t, [p] { return p->localScale(); }, [p](const Vector3& v) { p->SetLocalScale(v); }, d, strength,
                 vibrato, randomness, fadeOut);
}

std::shared_ptr<ShakeTween> ShakeRotation(Transform& t, float d, const Vector3& strength, int vibrato,
                                          float randomness, bool fadeOut) {
    // Strength is in degrees here, as the shaken values are Euler angles.
    Transform* p = &t;
    return Shake(t, [p] { return p->localEulerAngles(); }, [p](const Vector3& v) { p->SetLocalEulerAngles(v); }, d,
                 strength, vibrato, randomness, fadeOut);
}

} // namespace engine::Tweens
