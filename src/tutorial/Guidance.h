#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Canvas;
class Image;
class Material;
} // namespace engine

namespace KV {

class GuidanceEventPenetrate;

// A guidance mask: the component of a full-screen panel under the UI root that dims
// the screen except a hole around one target image and lets pointer events through
// only inside the target. Set on a target (Init) the hole starts at least as large as
// the canvas and closes in on the target, smoothed over `shrinkTime` seconds. The
// hole goes to the panel image's material in canvas-local units: "_Center" and, by
// shape, "_Slider" (circle radius) or "_SliderX" / "_SliderY" (rectangle half sizes).
class Guidance : public engine::UIBehaviour {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::Image> target;
    std::array<engine::Vector3, 4> corners{};
    float radius = 0.f;
    float targetOffsetX = 0.f, targetOffsetY = 0.f;
    float currentRadius = 0.f;
    float currentOffsetX = 0.f, currentOffsetY = 0.f;
    float shrinkTime = 1.f;
    float shrinkVelocity = 0.f, shrinkVelocityX = 0.f, shrinkVelocityY = 0.f;
    std::shared_ptr<engine::Material> material;
    engine::Ref<GuidanceEventPenetrate> eventPenetrate;
    // Raised (once) when the panel becomes active and when the hole has closed in;
    // both are dropped when the panel becomes inactive.
    Callback ShrinkBeginEvent, ShrinkEndEvent;

    // Sets the mask on a target; a null target only keeps the panel taking every event.
    virtual void Init(engine::Image* image) = 0;
    void SetShrinkAnimEvent(Callback beginCall, Callback endCall);

    // The local point in the canvas's rectangle of a world point of the UI.
    static engine::Vector2 WorldToCanvasPos(engine::Canvas& canvas, const engine::Vector3& position);
    // The canvas position of the centre of a rectangle given by its world corners.
    static engine::Vector2 CenterOnCanvas(engine::Canvas& canvas, const std::array<engine::Vector3, 4>& corners);

protected:
    Guidance() { WantUpdate(); }
    Guidance(const Guidance& other) : engine::UIBehaviour(other), shrinkTime(other.shrinkTime) { WantUpdate(); }

    // The steps both shapes share: stores the target, points the filter at it, takes the
    // target's corners and writes the centre. Returns the canvas with the centre, or
    // null when the target or the UI root's canvas is missing.
    engine::Canvas* InitCommon(engine::Image* image, engine::Vector2& centre);
    // The canvas positions of the canvas's own four corners.
    static std::array<engine::Vector2, 4> CanvasCorners(engine::Canvas& canvas);

    void OnEnable() override;
    void OnDisable() override;
};

// The circular hole: radius half the target's diagonal.
class CircleGuidance : public engine::ComponentOf<CircleGuidance, Guidance> {
public:
    CircleGuidance() = default;
    CircleGuidance(const CircleGuidance&) = default;
    void Init(engine::Image* image) override;
    // The mask on the UI root's circle panel (made there with its filter when missing);
    // null without a root or panel.
    static CircleGuidance* OfRoot();

protected:
    void Update() override;
};

// The rectangular hole: half the target's width and height. Raises its end event once
// its half width is within 0.5 of the target's.
class RectGuidance : public engine::ComponentOf<RectGuidance, Guidance> {
public:
    static constexpr float EndTolerance = 0.5f;

    RectGuidance() = default;
    RectGuidance(const RectGuidance&) = default;
    void Init(engine::Image* image) override;
    // The mask on the UI root's rectangle panel (made there with its filter when
    // missing); null without a root or panel.
    static RectGuidance* OfRoot();

protected:
    void Update() override;
};

// Registers the mask components with the component registry.
void RegisterGuidanceComponents();

} // namespace KV
