/*
 * Keeps a registry of enabled cameras and converts points between world, viewport and screen
 * space. OnEnable and OnDisable maintain the registry, from which main and allCameras choose.
 * Screen conversions go through the viewport: pixelRect ties it to pixels, and the camera's
 * position, rotation and half extents tie it to the world. The point functions and the matrices
 * describe the same view by separate formulas, so a change to the lens has to be made in both.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

struct Registry {
    std::vector<Camera*> live;
    std::uint64_t order = 0;
};

Registry& Cameras() {
    static Registry r;
    return r;
}

CameraClearFlags ParseClearFlags(const std::string& text) {
    if (text == "Skybox") return CameraClearFlags::Skybox;
    if (text == "SolidColor" || text == "Color") return CameraClearFlags::SolidColor;
    if (text == "Depth") return CameraClearFlags::Depth;
    if (text == "Nothing") return CameraClearFlags::Nothing;
    throw nlohmann::json::other_error::create(501, "unknown clear flags \"" + text + "\"", nullptr);
}

constexpr float Tiny = 1e-6f;

} // namespace

// Copies the settings by hand and leaves enableOrder_ at 0, since a copy gets its own number when
// it is enabled. A new field has to be added to this list, or copies silently take its default.
Camera::Camera(const Camera& other)
    : ComponentOf<Camera>(other),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      lensShift(other.lensShift),
      fieldOfView(other.fieldOfView),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      rect(other.rect),
      depth(other.depth),
      cullingMask(other.cullingMask),
      clearFlags(other.clearFlags),
      backgroundColor(other.backgroundColor),
      depthTextureMode(other.depthTextureMode),
      allowHDR(other.allowHDR),
      allowMSAA(other.allowMSAA),
      aspect_(other.aspect_) {}

void Camera::Load(const nlohmann::json& p) {
    orthographic = json::Get(p, "orthographic", orthographic);
    orthographicSize = json::Get(p, "orthographicSize", orthographicSize);
    fieldOfView = json::Get(p, "fieldOfView", fieldOfView);
    nearClipPlane = json::Get(p, "near", nearClipPlane);
    farClipPlane = json::Get(p, "far", farClipPlane);
    depth = json::Get(p, "depth", depth);
    cullingMask = json::Get(p, "cullingMask", cullingMask);
    depthTextureMode = json::Get(p, "depthTextureMode", depthTextureMode);
    allowHDR = json::Get(p, "allowHDR", allowHDR);
    allowMSAA = json::Get(p, "allowMSAA", allowMSAA);
    if (auto it = p.find("rect"); it != p.end()) {
        Vector4 r = json::ToVector4(*it);
        rect = Rect(r.x, r.y, r.z, r.w);
    }
    if (auto it = p.find("clearFlags"); it != p.end()) clearFlags = ParseClearFlags(it->get<std::string>());
    backgroundColor = json::Get(p, "backgroundColor", backgroundColor, json::ToColor);
    if (auto it = p.find("aspect"); it != p.end()) aspect_ = it->get<float>();
}

void Camera::OnEnable() {
    auto& r = Cameras();
    // Each enabling takes a new number: with tagged cameras A at 1 and B at 2, switching A off and
    // on gives it 3, and main then prefers B.
    enableOrder_ = ++r.order;
    if (std::find(r.live.begin(), r.live.end(), this) == r.live.end()) r.live.push_back(this);
}

void Camera::OnDisable() {
    auto& r = Cameras();
    r.live.erase(std::remove(r.live.begin(), r.live.end(), this), r.live.end());
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Cameras().live) {
        if (!c->isActiveAndEnabled() || !c->CompareTag("MainCamera")) continue;
        if (!best || c->enableOrder_ < best->enableOrder_) best = c;
    }
    return best;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Cameras().live) {
        if (c->isActiveAndEnabled()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->enableOrder_ < b->enableOrder_;
    });
    return out;
}

Rect Camera::pixelRect() const {
    float sw = static_cast<float>(Screen::Width());
    float sh = static_cast<float>(Screen::Height());
    // The edges are clamped, not the size: x -0.25 with width 1 covers 0 to 0.75, which is 600
    // pixels of an 800 pixel screen. A rect wholly outside gives zero size.
    float x0 = std::clamp(rect.x, 0.f, 1.f), y0 = std::clamp(rect.y, 0.f, 1.f);
    float x1 = std::clamp(rect.xMax(), 0.f, 1.f), y1 = std::clamp(rect.yMax(), 0.f, 1.f);
    return Rect(x0 * sw, y0 * sh, (x1 - x0) * sw, (y1 - y0) * sh);
}

void Camera::SetPixelRect(const Rect& pixels) {
    // At least 1, to avoid dividing by zero. The result is stored unclamped; pixelRect clamps it
    // when read.
    float sw = static_cast<float>(std::max(1, Screen::Width()));
    float sh = static_cast<float>(std::max(1, Screen::Height()));
    rect = Rect(pixels.x / sw, pixels.y / sh, pixels.width / sw, pixels.height / sh);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    if (aspect_ > 0.f) return aspect_;
    Rect px = pixelRect();
    return px.height > 0.f ? px.width / px.height : 1.f;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    Vector3 c = glm::inverse(t.rotation()) * (world - t.position());
    // Half the view's height at the point's depth: with a 60 degree field and c.z 10 it is about
    // 5.77, so c.y 5.77 lands at viewport y 1. Behind the camera c.z is negative, which mirrors x
    // and y in perspective, so callers need to check the sign of the returned z.
    float halfH = orthographic ? orthographicSize : c.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    float halfW = halfH * aspect();
    // Keeps the divisor away from zero for a point level with the camera, without changing its
    // sign.
    if (std::fabs(halfH) < Tiny) halfH = halfH < 0.f ? -Tiny : Tiny;
    if (std::fabs(halfW) < Tiny) halfW = halfW < 0.f ? -Tiny : Tiny;
    const Vector2 shift = orthographic ? lensShift : Vector2(0.f);
    return Vector3((c.x - shift.x) / halfW * 0.5f + 0.5f, (c.y - shift.y) / halfH * 0.5f + 0.5f, c.z);
}

// The reverse of WorldToViewportPoint, with v.z as the depth. In perspective a depth of 0 gives
// the camera's own position whatever x and y are.
Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const Transform& t = transform();
    float halfH = orthographic ? orthographicSize : v.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    float halfW = halfH * aspect();
    const Vector2 shift = orthographic ? lensShift : Vector2(0.f);
    Vector3 c((v.x - 0.5f) * 2.f * halfW + shift.x, (v.y - 0.5f) * 2.f * halfH + shift.y, v.z);
    return t.position() + t.rotation() * c;
}

// Relative to the viewport, not the screen: with the viewport on the right half of 800 pixels, x
// 600 gives (600 - 400) / 400 = 0.5.
Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    Rect px = pixelRect();
    float w = px.width > 0.f ? px.width : 1.f;
    float h = px.height > 0.f ? px.height : 1.f;
    return Vector3((s.x - px.x) / w, (s.y - px.y) / h, s.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Rect px = pixelRect();
    return Vector3(px.x + v.x * px.width, px.y + v.y * px.height, v.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    Vector3 origin = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
    if (orthographic) return Ray(origin, transform().forward());
    // A second point one unit deeper at the same viewport position gives the perspective
    // direction; orthographic rays are parallel and follow forward.
    Vector3 far = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane + 1.f));
    return Ray(origin, far - origin);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The inverse of the camera's placement, leaving out the object's scale. The z flip after it
    // turns forward +z into the -z the projection looks along: a point 10 ahead ends at z -10.
    Matrix4x4 view = glm::inverse(glm::translate(Matrix4x4(1.f), t.position()) * glm::mat4_cast(t.rotation()));
    return glm::scale(Matrix4x4(1.f), Vector3(1.f, 1.f, -1.f)) * view;
}

Matrix4x4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic) {
        // The shift moves both edges alike: size 5, aspect 2 and shift x 1 give -9 to 11, whose
        // centre is viewport x 0.5 in WorldToViewportPoint.
        return glm::ortho(lensShift.x - orthographicSize * a, lensShift.x + orthographicSize * a,
                          lensShift.y - orthographicSize, lensShift.y + orthographicSize, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

void Camera::Rendered(RenderTextureFormat format) {
    if (!isActiveAndEnabled()) return;
    // Effects are told the size of this camera's viewport in pixels, not that of the whole screen.
    RenderImage image{pixelWidth(), pixelHeight(), format};
    for (ImageEffect* effect : gameObject().GetComponents<ImageEffect>()) {
        if (effect->isActiveAndEnabled()) effect->OnRenderImage(image);
    }
}

} // namespace engine
