/*
 * Drives the masks that close a hole in a full-screen panel down to a target image. Init measures
 * the target in canvas units, opens the hole out to the canvas corners and writes both to the
 * panel's material; Update then eases the hole towards the target each frame. Callbacks are handed
 * over before the panel is activated, because OnEnable raises the begin event and OnDisable drops
 * both.
 */
#include "tutorial/Guidance.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/GuidanceEventPenetrate.h"
#include "uikit/root/WQUIRoot.h"

namespace KV {
namespace {

// The mask of that shape on a panel, with the panel's pointer filter.
template <typename T>
T* PanelMask(engine::GameObject* panel) {
    if (!panel) return nullptr;
    // InitCommon looks the filter up but does not create it, so it has to be on the panel before
    // Init runs.
    panel->GetOrAddComponent<GuidanceEventPenetrate>();
    return panel->GetOrAddComponent<T>();
}

} // namespace

// Replaces both callbacks. A begin callback set while the panel is already active is not called:
// the next OnDisable drops it before OnEnable could raise it.
void Guidance::SetShrinkAnimEvent(Callback beginCall, Callback endCall) {
    ShrinkBeginEvent = std::move(beginCall);
    ShrinkEndEvent = std::move(endCall);
}

engine::Vector2 Guidance::WorldToCanvasPos(engine::Canvas& canvas, const engine::Vector3& position) {
    engine::Vector2 screen = canvas.WorldToScreen(position);
    engine::RectTransform* rect = canvas.rectTransform();
    return rect ? rect->ScreenToLocal(screen) : screen;
}

// Relies on the corner order: corner 3 differs from corner 0 in x, corner 1 in y. Corners 0 (2,
// 1), 1 (2, 5) and 3 (8, 1) give the world centre (5, 3).
engine::Vector2 Guidance::CenterOnCanvas(engine::Canvas& canvas, const std::array<engine::Vector3, 4>& c) {
    engine::Vector3 centre(c[0].x + (c[3].x - c[0].x) * 0.5f, c[0].y + (c[1].y - c[0].y) * 0.5f, 0.f);
    return WorldToCanvasPos(canvas, centre);
}

std::array<engine::Vector2, 4> Guidance::CanvasCorners(engine::Canvas& canvas) {
    std::array<engine::Vector2, 4> out{};
    engine::RectTransform* rect = canvas.rectTransform();
    // Four zero points would pass for real corners, so both Init methods check the rectangle
    // before using the result.
    if (!rect) return out;
    const auto world = rect->GetWorldCorners();
    for (std::size_t i = 0; i < 4; ++i) out[i] = WorldToCanvasPos(canvas, world[i]);
    return out;
}

engine::Canvas* Guidance::InitCommon(engine::Image* image, engine::Vector2& centre) {
    // The target and the filter are set before the checks below, so a null image reaches them too,
    // although null is returned.
    target = image;
    if (auto* filter = gameObject().GetComponent<GuidanceEventPenetrate>()) {
        eventPenetrate = filter;
        filter->SetTargetImage(image);
    }
    WQUIRoot* root = WQUIRoot::Instance();
    engine::Canvas* canvas = root ? root->MainCanvas.get() : nullptr;
    engine::RectTransform* rect = image ? image->rectTransform() : nullptr;
    if (!canvas || !rect) return nullptr;
    corners = rect->GetWorldCorners();
    centre = CenterOnCanvas(*canvas, corners);
    if (auto* own = gameObject().GetComponent<engine::Image>()) {
        if (!own->material()) own->SetMaterial(std::make_shared<engine::Material>(gameObject().name(), "UI/Guidance"));
        material = own->material();
    }
    if (material) material->SetVector("_Center", engine::Vector4(centre.x, centre.y, 0.f, 0.f));
    return canvas;
}

void Guidance::OnEnable() {
    // Emptied before the call, so it runs once and may itself set new callbacks without losing
    // them.
    if (Callback begin = std::exchange(ShrinkBeginEvent, nullptr)) begin();
}

void Guidance::OnDisable() {
    ShrinkBeginEvent = nullptr;
    ShrinkEndEvent = nullptr;
}

CircleGuidance* CircleGuidance::OfRoot() {
    WQUIRoot* root = WQUIRoot::Instance();
    return root ? PanelMask<CircleGuidance>(root->circleGuidance.get()) : nullptr;
}

RectGuidance* RectGuidance::OfRoot() {
    WQUIRoot* root = WQUIRoot::Instance();
    return root ? PanelMask<RectGuidance>(root->rectGuidance.get()) : nullptr;
}

void CircleGuidance::Init(engine::Image* image) {
    engine::Vector2 c;
    engine::Canvas* canvas = InitCommon(image, c);
    if (!canvas) return;
    // Corners 0 and 2 are opposite, so a target of 60 by 80 canvas units gets the radius 50.
    radius = 0.5f * glm::distance(WorldToCanvasPos(*canvas, corners[0]), WorldToCanvasPos(*canvas, corners[2]));
    engine::log::Info("CircleGuidance centre ({:.1f}, {:.1f})", c.x, c.y);
    // Grows the hole to the farthest canvas corner, so that it starts outside the screen. A centre
    // at (0, 0) on a canvas reaching 960 and 540 to each side gives about 1101. The radius is not
    // reset between targets; a larger current one is kept.
    if (canvas->rectTransform())
        for (const engine::Vector2& corner : CanvasCorners(*canvas))
            currentRadius = std::max(currentRadius, glm::distance(c, corner));
    if (material) material->SetFloat("_Slider", currentRadius);
}

void CircleGuidance::Update() {
    // SmoothDamp keeps its speed in shrinkVelocity from frame to frame, so that field must outlive
    // the call.
    float r = engine::math::SmoothDamp(currentRadius, radius, shrinkVelocity, shrinkTime, engine::Time::deltaTime());
    if (!engine::math::Approximately(r, currentRadius)) {
        currentRadius = r;
        if (material) material->SetFloat("_Slider", r);
    }
}

void RectGuidance::Init(engine::Image* image) {
    engine::Vector2 c;
    engine::Canvas* canvas = InitCommon(image, c);
    if (!canvas) return;
    const engine::Vector2 c0 = WorldToCanvasPos(*canvas, corners[0]);
    targetOffsetX = 0.5f * glm::distance(c0, WorldToCanvasPos(*canvas, corners[3]));
    targetOffsetY = 0.5f * glm::distance(c0, WorldToCanvasPos(*canvas, corners[1]));
    if (canvas->rectTransform()) {
        const auto canvasCorners = CanvasCorners(*canvas);
        for (std::size_t i = 0; i < canvasCorners.size(); ++i) {
            float d = glm::distance(canvasCorners[i], c);
            // Even corners feed the width and odd ones the height. Each pair is diagonally
            // opposite, so the larger of its distances reaches past the farther side on that axis.
            if (i % 2 == 0) currentOffsetX = std::max(currentOffsetX, d);
            else currentOffsetY = std::max(currentOffsetY, d);
        }
    }
    if (material) {
        material->SetFloat("_SliderX", currentOffsetX);
        material->SetFloat("_SliderY", currentOffsetY);
    }
}

void RectGuidance::Update() {
    const float dt = engine::Time::deltaTime();
    float x = engine::math::SmoothDamp(currentOffsetX, targetOffsetX, shrinkVelocityX, shrinkTime, dt);
    float y = engine::math::SmoothDamp(currentOffsetY, targetOffsetY, shrinkVelocityY, shrinkTime, dt);
    if (!engine::math::Approximately(x, currentOffsetX)) {
        currentOffsetX = x;
        if (material) material->SetFloat("_SliderX", x);
    }
    if (!engine::math::Approximately(y, currentOffsetY)) {
        currentOffsetY = y;
        if (material) material->SetFloat("_SliderY", y);
    }
    // Only the width is tested: with a target half width of 100 the event comes at 100.5 or less,
    // whatever the height. Init must run before the first Update that has an end callback, as
    // offsets still at 0 count as closed in.
    if (x - targetOffsetX <= EndTolerance)
        if (Callback end = std::exchange(ShrinkEndEvent, nullptr)) end();
}

// Guidance itself is left out because its Init is pure virtual and it cannot be created.
void RegisterGuidanceComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<CircleGuidance>("CircleGuidance");
    r.Register<RectGuidance>("RectGuidance");
    r.Register<GuidanceEventPenetrate>("GuidanceEventPenetrate");
}

} // namespace KV
