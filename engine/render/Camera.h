#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/Ray.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Math.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// The pixel layouts a camera image can have.
enum class RenderTextureFormat { ARGB32, RGB565, ARGBHalf, Default, RGB111110Float };

// A view of the world from the camera's object: it looks along its forward (+z),
// with y up. Screen points are pixels of the screen (engine::Screen) with the origin
// at the bottom left; viewport points are 0..1 over the camera's viewport rectangle;
// in both, z is the distance in world units in front of the camera.
class Camera : public ComponentOf<Camera> {
public:
    Camera() = default;
    Camera(const Camera& other);
    void Load(const nlohmann::json& properties) override;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, by depth (lowest first, then by enabling order).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    bool orthographic = false;
    float orthographicSize = 5.f;
    // Of an orthographic camera: where the centre of the view lies from the camera's
    // axis, in world units along its right and up (a shifted lens: the view moves, the
    // camera does not).
    Vector2 lensShift{0.f, 0.f};
    // Vertical field of view in degrees.
    float fieldOfView = 60.f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    // The viewport in 0..1 of the screen.
    Rect rect{0.f, 0.f, 1.f, 1.f};
    float depth = 0.f;
    std::uint32_t cullingMask = LayerMask::Everything;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Vector4 backgroundColor{0.192f, 0.302f, 0.475f, 0.f};
    // Bits of extra textures the camera renders (1 depth, 2 depth and normals).
    int depthTextureMode = 0;
    // High dynamic range rendering and multisample anti-aliasing.
    bool allowHDR = true;
    bool allowMSAA = true;

    // Width over height: the viewport's own unless set.
    float aspect() const;
    void SetAspect(float value) { aspect_ = value; }
    void ResetAspect() { aspect_ = 0.f; }

    // The viewport in screen pixels.
    Rect pixelRect() const;
    void SetPixelRect(const Rect& pixels);
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // Rays from the near plane through the point (origin and unit direction).
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // World to camera space (camera space looks along -z, as the projection expects).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // Whether the camera draws objects of that layer.
    bool SeesLayer(int layer) const { return LayerMask{cullingMask}.Contains(layer); }

    // Called by a backend after it drew this camera's view: image effects on the
    // camera's object (components deriving from ImageEffect) see the image.
    void Rendered(RenderTextureFormat format);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float aspect_ = 0.f;
    std::uint64_t enableOrder_ = 0;
};

} // namespace engine
