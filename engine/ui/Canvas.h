#pragma once
#include <cstdint>
#include <string>

#include "engine/render/Rect.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;

// The root of a UI tree drawn over the world view. A root canvas in a screen-space mode
// covers the screen, its rectangle the screen divided by the scale factor. Without a
// camera (overlay) UI space is screen pixels, y up, origin at the lower left. With a
// camera (ScreenSpaceCamera and a world camera) the canvas lies in that camera's world,
// planeDistance in front of it and scaled so that it fills the view: UI positions are
// then world units of that camera, and screen points go through it. A canvas below
// another one draws with its parent unless it overrides the sorting order.
class Canvas : public ComponentOf<Canvas, UIBehaviour> {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    void Load(const nlohmann::json& properties) override;
    void OnCloned(const CloneMap& map) override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Draw order among canvases: higher draws later (on top).
    int sortingOrder = 0;
    // A nested canvas with this set draws at its own sorting order.
    bool overrideSorting = false;
    float planeDistance = 100.f;
    float referencePixelsPerUnit = 100.f;

    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f > 0.f ? f : 1.f; }
    bool isRootCanvas() const;
    // The root canvas of this tree (itself for a root).
    Canvas* rootCanvas() const;
    // Draws as a batch of its own (a root, or a nested canvas overriding the order).
    bool IsBatchRoot() const { return isRootCanvas() || overrideSorting; }
    // The order its batch draws at (a nested canvas without override: its root's).
    int EffectiveSortingOrder() const;
    // Order of registration, for stable sorting of equal orders.
    unsigned long long serial() const { return serial_; }

    // Template setting "worldCamera": a path to the camera's object ("UICamera").
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera);
    // True for a root canvas that lies in its camera's world.
    bool UsesCamera() const;
    // A screen point (pixels, y up) on the canvas plane in world space, and back.
    Vector3 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToScreen(const Vector3& world) const;
    // The root canvas above `go` (or on it), or null.
    static Canvas* RootOf(const GameObject& go);

    // Fits a root screen-space canvas to the screen; a new size or scale lays the whole
    // tree out again at the end of the frame.
    void FitToScreen();
    // Fits again when what the fit rests on changed since the last one: the screen, the
    // scale, the render mode, the camera (its place or projection) or the canvas's own
    // place. UiSystem calls it each frame.
    void FitIfChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // What a fit rests on.
    struct FitKey {
        Vector2 screen{0.f};
        float scale = 0.f;
        RenderMode mode = RenderMode::WorldSpace;
        bool root = false;
        const Camera* camera = nullptr;
        std::uint64_t cameraStamp = 0;
        Matrix4x4 projection{0.f};
        Rect pixels;
        float plane = 0.f;
        std::uint64_t stamp = 0;
        bool operator==(const FitKey&) const = default;
    };
    FitKey CurrentFitKey() const;
    void Fit();

    FitKey fitted_;
    bool hasFit_ = false;
    Ref<Camera> worldCamera_;
    std::string worldCameraPath_;
    float scaleFactor_ = 1.f;
    unsigned long long serial_ = 0;
};

} // namespace engine
