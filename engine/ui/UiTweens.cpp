/*
 * Builds tweens that animate UI properties through a getter and setter pair. Nearly all go through
 * On, which creates the tween and sets the element as its target; the shake is made by the tween
 * manager and gets its target by hand. The callbacks capture a plain pointer to the element, so
 * they may run only while it lives.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::Tweens {
namespace {
// T is the animated value and O the element type. T has to be named by the caller because the
// getter and setter types depend on it, while O follows from the argument.
template <typename T, typename O>
ValueTweenPtr<T> On(O& target, typename ValueTween<T>::Getter g, typename ValueTween<T>::Setter s, const T& end,
                    float duration) {
    auto tw = To<T>(std::move(g), std::move(s), end, duration);
    tw->SetTarget(&target);
    return tw;
}
} // namespace

// Writes both axes on each step, so it would overwrite an AnchorPosX or AnchorPosY tween running
// on the same element.
ValueTweenPtr<Vector2> AnchorPos(RectTransform& rt, const Vector2& end, float d) {
    auto* p = &rt;
    return On<Vector2>(rt, [p] { return p->anchoredPosition(); }, [p](const Vector2& v) { p->SetAnchoredPosition(v); }, end, d);
}

ValueTweenPtr<float> AnchorPosX(RectTransform& rt, float end, float d) {
    auto* p = &rt;
    return On<float>(rt, [p] { return p->anchoredPosition().x; },
                     [p](const float& v) { p->SetAnchoredPosition({v, p->anchoredPosition().y}); }, end, d);
}

ValueTweenPtr<float> AnchorPosY(RectTransform& rt, float end, float d) {
    auto* p = &rt;
    return On<float>(rt, [p] { return p->anchoredPosition().y; },
                     [p](const float& v) { p->SetAnchoredPosition({p->anchoredPosition().x, v}); }, end, d);
}

// Drives all three components, so depth moves together with the anchored x and y.
ValueTweenPtr<Vector3> AnchorPos3D(RectTransform& rt, const Vector3& end, float d) {
    auto* p = &rt;
    return On<Vector3>(rt, [p] { return p->anchoredPosition3D(); }, [p](const Vector3& v) { p->SetAnchoredPosition3D(v); },
                       end, d);
}

// Goes through the two-component position, so the setter is handed no z value.
ValueTweenPtr<float> AnchorPos3DY(RectTransform& rt, float end, float d) { return AnchorPosY(rt, end, d); }

ValueTweenPtr<Vector2> SizeDelta(RectTransform& rt, const Vector2& end, float d) {
    auto* p = &rt;
    return On<Vector2>(rt, [p] { return p->sizeDelta(); }, [p](const Vector2& v) { p->SetSizeDelta(v); }, end, d);
}

ValueTweenPtr<float> Fade(Graphic& g, float end, float d) {
    auto* p = &g;
    return On<float>(g, [p] { return p->alpha(); }, [p](const float& v) { p->SetAlpha(v); }, end, d);
}

// The group's alpha is a plain field, written directly with no setter call. CollectDrawList reads
// it anew on each walk, so the fade reaches the graphics below without touching their own colours.
ValueTweenPtr<float> Fade(CanvasGroup& g, float end, float d) {
    auto* p = &g;
    return On<float>(g, [p] { return p->alpha; }, [p](const float& v) { p->alpha = v; }, end, d);
}

// The vector carries alpha as its fourth component, so running this beside Fade on the same
// graphic makes the two compete for it.
ValueTweenPtr<Vector4> Color(Graphic& g, const Vector4& end, float d) {
    auto* p = &g;
    return On<Vector4>(g, [p] { return p->color(); }, [p](const Vector4& v) { p->SetColor(v); }, end, d);
}

ValueTweenPtr<float> FillAmount(Image& image, float end, float d) {
    auto* p = &image;
    return On<float>(image, [p] { return p->fillAmount(); }, [p](const float& v) { p->SetFillAmount(v); }, end, d);
}

ValueTweenPtr<Vector2> FlexibleSize(LayoutElement& e, const Vector2& end, float d) {
    auto* p = &e;
    // Width and height are joined into one vector so that a single tween moves both in step; the
    // setter takes them back as a pair.
    return On<Vector2>(e, [p] { return Vector2(p->flexibleWidth_, p->flexibleHeight_); },
                       [p](const Vector2& v) { p->SetFlexibleSize(v); }, end, d);
}

ValueTweenPtr<Vector2> PreferredSize(LayoutElement& e, const Vector2& end, float d) {
    auto* p = &e;
    return On<Vector2>(e, [p] { return Vector2(p->preferredWidth_, p->preferredHeight_); },
                       [p](const Vector2& v) { p->SetPreferredSize(v); }, end, d);
}

// Drives both scroll axes with one duration; the two single-axis versions below allow a different
// duration for each.
ValueTweenPtr<Vector2> NormalizedPos(ScrollRect& s, const Vector2& end, float d) {
    auto* p = &s;
    return On<Vector2>(s, [p] { return p->normalizedPosition(); }, [p](const Vector2& v) { p->SetNormalizedPosition(v); },
                       end, d);
}

ValueTweenPtr<float> HorizontalNormalizedPos(ScrollRect& s, float end, float d) {
    auto* p = &s;
    return On<float>(s, [p] { return p->horizontalNormalizedPosition(); },
                     [p](const float& v) { p->SetHorizontalNormalizedPosition(v); }, end, d);
}

ValueTweenPtr<float> VerticalNormalizedPos(ScrollRect& s, float end, float d) {
    auto* p = &s;
    return On<float>(s, [p] { return p->verticalNormalizedPosition(); },
                     [p](const float& v) { p->SetVerticalNormalizedPosition(v); }, end, d);
}

std::shared_ptr<ShakeTween> ShakeAnchorPos(RectTransform& rt, float d, const Vector2& strength, int vibrato,
                                           float randomness, bool fadeOut) {
    auto* p = &rt;
    // The shake works on three components, so the position is widened with z = 0 and the strength
    // gets no z either: a strength of {10, 5} becomes {10, 5, 0}. The setter drops z again.
    auto tw = TweenManager::Instance().Make<ShakeTween>(
        [p] { return Vector3(p->anchoredPosition(), 0.f); },
        [p](const Vector3& v) { p->SetAnchoredPosition({v.x, v.y}); }, d, Vector3(strength, 0.f), vibrato, randomness,
        fadeOut);
    // Without On, the target has to be set here for the shake to be bound to its element like the
    // others.
    tw->SetTarget(&rt);
    return tw;
}

} // namespace engine::Tweens
