/*
 * Declares tween shortcuts for UI elements, each taking the element, an end value and a duration,
 * and returning the tween so that the caller can go on configuring it. The start value is not a
 * parameter, since the tween reads it from the element.
 */
#pragma once
#include "engine/tween/Tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class RectTransform;
class ScrollRect;

// Tween shortcuts for UI elements, bound to their objects like the transform ones.
namespace Tweens {

// The element must outlive the tween's steps, here and in the functions below, because it is kept
// by address.
ValueTweenPtr<Vector2> AnchorPos(RectTransform& rt, const Vector2& end, float duration);
ValueTweenPtr<float> AnchorPosX(RectTransform& rt, float end, float duration);
ValueTweenPtr<float> AnchorPosY(RectTransform& rt, float end, float duration);
ValueTweenPtr<Vector3> AnchorPos3D(RectTransform& rt, const Vector3& end, float duration);
// Takes the same path as AnchorPosY.
ValueTweenPtr<float> AnchorPos3DY(RectTransform& rt, float end, float duration);
ValueTweenPtr<Vector2> SizeDelta(RectTransform& rt, const Vector2& end, float duration);
ValueTweenPtr<float> Fade(Graphic& g, float end, float duration);
// Fades a whole branch: the draw list multiplies this alpha into what lies below, except under
// groups that ignore their parents.
ValueTweenPtr<float> Fade(CanvasGroup& g, float end, float duration);
ValueTweenPtr<Vector4> Color(Graphic& g, const Vector4& end, float duration);
ValueTweenPtr<float> FillAmount(Image& image, float end, float duration);
// The end value holds width in x and height in y.
ValueTweenPtr<Vector2> FlexibleSize(LayoutElement& e, const Vector2& end, float duration);
ValueTweenPtr<Vector2> PreferredSize(LayoutElement& e, const Vector2& end, float duration);
ValueTweenPtr<Vector2> NormalizedPos(ScrollRect& s, const Vector2& end, float duration);
ValueTweenPtr<float> HorizontalNormalizedPos(ScrollRect& s, float end, float duration);
ValueTweenPtr<float> VerticalNormalizedPos(ScrollRect& s, float end, float duration);
// Shakes of the anchored position.
std::shared_ptr<ShakeTween> ShakeAnchorPos(RectTransform& rt, float duration, const Vector2& strength, int vibrato = 10,
                                           float randomness = 90.f, bool fadeOut = true);

} // namespace Tweens
} // namespace engine
