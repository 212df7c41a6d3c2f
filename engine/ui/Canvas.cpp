/*
 * Fits a root canvas to the screen or its camera's view and converts points between screen and
 * canvas. Enabling registers and fits it; afterwards FitIfChanged compares a key of the fit's
 * inputs with the one stored by FitToScreen and fits again when they differ. Nested canvases are
 * not fitted, and look upward for their root and sorting order.
 */
#include "engine/ui/Canvas.h"

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine {

void Canvas::Load(const nlohmann::json& p) {
    // The names stand in the order of the RenderMode enumerators; keep the two in step.
    static const std::string_view modes[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};
    renderMode = uijson::Enum(p, "renderMode", renderMode, modes);
    sortingOrder = p.value("sortingOrder", sortingOrder);
    overrideSorting = p.value("overrideSorting", overrideSorting);
    planeDistance = p.value("planeDistance", planeDistance);
    referencePixelsPerUnit = p.value("referencePixelsPerUnit", referencePixelsPerUnit);
    worldCameraPath_ = p.value("worldCamera", worldCameraPath_);
}

void Canvas::OnCloned(const CloneMap& map) { map.Remap(worldCamera_); }

void Canvas::Awake() {
    // A camera that is already set wins over the path from the template.
    if (worldCamera_.IsEmpty() && !worldCameraPath_.empty()) {
        if (Transform* t = uijson::Resolve(transform(), worldCameraPath_)) worldCamera_ = t->gameObject().GetComponent<Camera>();
    }
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    FitToScreen();
}

// Nested canvases get false even under a camera canvas, so ask the root to convert points. A
// ScreenSpaceCamera canvas without a camera is placed like an overlay.
bool Canvas::UsesCamera() const {
    return renderMode == RenderMode::ScreenSpaceCamera && worldCamera_.get() && isRootCanvas();
}

Canvas* Canvas::RootOf(const GameObject& go) {
    auto* c = go.GetComponentInParent<Canvas>(true);
    return c ? c->rootCanvas() : nullptr;
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    if (!UsesCamera()) return {screen.x, screen.y, 0.f};
    return worldCamera_->ScreenToWorldPoint({screen.x, screen.y, planeDistance});
}

Vector2 Canvas::WorldToScreen(const Vector3& world) const {
    if (!UsesCamera()) return {world.x, world.y};
    Vector3 s = worldCamera_->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform().parent();
    return !p || !p->gameObject().GetComponentInParent<Canvas>(true);
}

// A canvas that is not a root has a parent with a canvas on or above it, so neither pointer in the
// loop can be null.
Canvas* Canvas::rootCanvas() const {
    const Canvas* at = this;
    while (!at->isRootCanvas()) at = at->transform().parent()->gameObject().GetComponentInParent<Canvas>(true);
    return const_cast<Canvas*>(at);
}

// Stops at the nearest canvas that overrides the order, which need not be the root: under a root
// at 0 and an overriding canvas at 5, an inner one gets 5.
int Canvas::EffectiveSortingOrder() const {
    if (IsBatchRoot()) return sortingOrder;
    return transform().parent()->gameObject().GetComponentInParent<Canvas>(true)->EffectiveSortingOrder();
}

void Canvas::OnEnable() {
    serial_ = UiSystem::Instance().NextSerial();
    UiSystem::Instance().Register(this);
    FitToScreen();
    // A tree that shows again (or for the first time) is laid out whole.
    if (auto* rt = rectTransform(); rt && isRootCanvas()) UiSystem::Instance().QueueLayout(*rt);
}

void Canvas::OnDisable() { UiSystem::Instance().Unregister(this); }

Canvas::FitKey Canvas::CurrentFitKey() const {
    FitKey k;
    k.root = isRootCanvas();
    k.mode = renderMode;
    k.screen = UiSystem::Instance().screenSize();
    auto* scaler = GetComponent<CanvasScaler>();
    // Asks the scaler afresh instead of using the applied factor, so changed scaler settings show
    // up before Fit has run.
    k.scale = scaler && scaler->isActiveAndEnabled() ? scaler->ScaleFor(k.screen) : scaleFactor_;
    if (UsesCamera()) {
        const Camera& cam = *worldCamera_;
        k.camera = &cam;
        k.cameraStamp = cam.transform().worldStamp();
        k.projection = cam.projectionMatrix();
        k.pixels = cam.pixelRect();
        k.plane = planeDistance;
    }
    k.stamp = transform().worldStamp();
    return k;
}

void Canvas::FitIfChanged() {
    if (hasFit_ && CurrentFitKey() == fitted_) return;
    FitToScreen();
}

void Canvas::FitToScreen() {
    auto* rt = rectTransform();
    Vector2 size = rt ? rt->rect().size() : Vector2(0.f);
    float scale = scaleFactor_;
    Fit();
    // Taken after Fit, which moves the canvas and so can change its world stamp. An earlier key
    // would not match on the next frame and would cause another fit.
    fitted_ = CurrentFitKey();
    hasFit_ = true;
    // A mere move needs no new layout, only a new size or scale.
    if (rt && (rt->rect().size() != size || scaleFactor_ != scale)) UiSystem::Instance().QueueLayout(*rt);
}

void Canvas::Fit() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    Vector2 screen = UiSystem::Instance().screenSize();
    // Must come first: the scaler sets scaleFactor_, which the scale and size below use.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Handle(screen);
    auto* rt = rectTransform();
    if (!rt) return;
    Transform& t = *rt;
    if (UsesCamera()) {
        // In front of the camera, one pixel of the screen per scaled canvas unit. A
        // camera below the canvas keeps its place in the world while the canvas moves.
        Camera& cam = *worldCamera_;
        Transform& ct = cam.transform();
        bool below = ct.IsChildOf(t);
        Vector3 camPos = ct.position();
        Quaternion camRot = ct.rotation();
        Vector3 centre = cam.ScreenToWorldPoint({screen.x * 0.5f, screen.y * 0.5f, planeDistance});
        // Measured across the whole width, so that rounding far from the origin stays small.
        Vector3 left = cam.ScreenToWorldPoint({0.f, screen.y * 0.5f, planeDistance});
        Vector3 right = cam.ScreenToWorldPoint({screen.x, screen.y * 0.5f, planeDistance});
        // If 1920 pixels span 192 world units, a pixel is 0.1. With a scale factor of 2, k is 0.2
        // and the canvas 960 units wide, which spans 192 again.
        float unitsPerPixel = screen.x > 0.f ? glm::length(right - left) / screen.x : 1.f;
        // Written as a negation so that NaN is caught as well as zero.
        if (!(unitsPerPixel > 0.f)) unitsPerPixel = 1.f;
        t.SetPosition(centre);
        t.SetRotation(camRot);
        float k = scaleFactor_ * unitsPerPixel;
        t.SetLocalScale(Vector3(k, k, k));
        if (below) {
            ct.SetPosition(camPos);
            ct.SetRotation(camRot);
        }
    } else {
        // With the pivot in the middle, this puts the lower left corner at the origin.
        t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.f});
        t.SetRotation(math::Identity());
        t.SetLocalScale(Vector3(scaleFactor_, scaleFactor_, scaleFactor_));
    }
    if (rt->anchorMin() != Vector2(0.f) || rt->anchorMax() != Vector2(0.f)) rt->SetAnchors(Vector2(0.f), Vector2(0.f));
    if (rt->pivot() != Vector2(0.5f)) rt->SetPivot(Vector2(0.5f));
    // SetScaleFactor turns anything not above zero into 1, so this never divides by zero.
    Vector2 size = screen / scaleFactor_;
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    // The screen position was set in world space: keep the anchored position in step.
    rt->Refresh();
}

} // namespace engine
