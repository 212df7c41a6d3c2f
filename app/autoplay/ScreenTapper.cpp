/*
 * Turns requests for taps and drags into scripted touches, fed through an input backend that the
 * tapper installs for itself. Before a gesture is sent, raycasts check that the finger would
 * really land on the target, or on open ground for a free drag. One gesture runs at a time: Busy
 * holds back the next until the last has ended. Each gesture sent is logged and its label added to
 * record_.
 */
#include "app/autoplay/ScreenTapper.h"

#include <utility>
#include <vector>

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "data/model/Model.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

constexpr float DragTime = 0.2f;
constexpr int DragSteps = 4;

// Walks up from the hit object, so a touch on a child such as a button's text counts as a touch on
// the target. A null hit gives false.
bool Within(const engine::GameObject* hit, const engine::GameObject* target) {
    for (const engine::Transform* at = hit ? &hit->transform() : nullptr; at; at = at->parent())
        if (&at->gameObject() == target) return true;
    return false;
}

} // namespace

ScreenTapper::ScreenTapper() : feed_(std::make_shared<engine::ScriptedInput>()) { engine::Input::SetBackend(feed_); }

ScreenTapper::~ScreenTapper() {
    // Takes the backend out only if it is still this tapper's own, so one installed later stays in
    // place.
    if (engine::Input::Backend() == feed_) engine::Input::SetBackend(nullptr);
}

engine::GameObject* ScreenTapper::Find(const WQUIPage& page, std::string_view path) {
    engine::Transform* root = page.transform();
    if (!root) return nullptr;
    // An empty path means the page's root object itself.
    if (path.empty()) return &root->gameObject();
    engine::Transform* child = root->Find(path);
    return child ? &child->gameObject() : nullptr;
}

bool ScreenTapper::WorldPoint(const engine::Vector3& world, engine::Vector2& out) {
    engine::Camera* camera = Model::MainCamera();
    if (!camera) return false;
    const engine::Vector3 p = camera->WorldToScreenPoint(world);
    // A point at or behind the camera's plane still projects to some x and y, but these would not
    // show where it is seen.
    if (p.z <= 0.f) return false;
    out = {p.x, p.y};
    return true;
}

bool ScreenTapper::Centre(const engine::GameObject& target, engine::Vector2& out) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&target.transform());
    if (!rect) return false;
    const auto corners = rect->GetScreenCorners();
    // The middle between two opposite corners, which also holds for a rotated rectangle.
    out = (corners[0] + corners[2]) * 0.5f;
    return true;
}

bool ScreenTapper::PivotPoint(const engine::GameObject& target, engine::Vector2& out) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&target.transform());
    if (!rect) return false;
    const auto c = rect->GetScreenCorners();
    // Goes from corner 0 along the two edges by the pivot's shares: with corners 0, 3 and 1 at
    // (100,100), (300,100) and (100,200), a pivot of (0.5, 0) gives (200,100).
    out = c[0] + (c[3] - c[0]) * rect->pivot().x + (c[1] - c[0]) * rect->pivot().y;
    return true;
}

// Tries the centre first and, with anyPart, further points inside the rectangle; the first one
// that works is written to out. On false, out is left as it was.
bool ScreenTapper::TouchPoint(const engine::GameObject& target, bool anyPart, engine::Vector2& out) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&target.transform());
    if (!rect) return false;
    const auto c = rect->GetScreenCorners();
    std::vector<engine::Vector2> points{(c[0] + c[2]) * 0.5f};
    if (anyPart)
        // Then the middles of the top and bottom edges: the strips a panel almost as tall
        // as the backdrop leaves open.
        for (const auto& [u, v] : {std::pair{0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}, {0.5f, 0.98f},
                                   {0.5f, 0.02f}})
            points.push_back(c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v);
    for (const engine::Vector2& point : points) {
        // Off the screen (still sliding in, or laid out outside it): no finger gets there.
        if (!OnScreen(point)) continue;
        const auto hits = engine::EventSystem::Instance().RaycastAll(point);
        // Only the front hit counts, since anything lying over the target would take the touch
        // instead.
        if (hits.empty() || !Within(hits.front().gameObject, &target)) continue;
        out = point;
        return true;
    }
    return false;
}

bool ScreenTapper::Reachable(const engine::GameObject* target, bool anyPart) {
    if (!target || !target->activeInHierarchy() || !engine::CanvasGroup::GroupsAllowInteraction(*target)) return false;
    engine::Vector2 point;
    return TouchPoint(*target, anyPart, point);
}

// True while a new click would come within ThroughTime of the trigger's last one: with 0.5, a
// click at 10.0 holds back a tap at 10.3 but not one at 10.5.
bool ScreenTapper::InDoubleClickWindow(const engine::GameObject* target) {
    // The click goes to the nearest trigger from the touched object up.
    const UIBaseTrigger* trigger = nullptr;
    for (const engine::Transform* at = target ? &target->transform() : nullptr; at && !trigger; at = at->parent())
        trigger = at->gameObject().GetComponent<UIBaseTrigger>();
    if (!trigger || trigger->OnClickTime == UIBaseTrigger::NeverClicked) return false;
    // The trigger times its clicks on the frame-driven real-time clock.
    const double since = engine::Time::realtimeSinceStartup() - trigger->OnClickTime;
    return since < static_cast<double>(trigger->ThroughTime);
}

bool ScreenTapper::Busy() const {
    // The small margin keeps the tapper busy through the frame in which the gesture ends, even if
    // rounding puts the clock just past lastEnd_.
    return !feed_->Finished() || lastEnd_ >= engine::Time::unscaledTime() - 1e-5f;
}

// On false nothing is sent or recorded, so the caller can simply ask again on a later frame.
bool ScreenTapper::Tap(const engine::GameObject* target, std::string label, bool anyPart) {
    if (Busy() || !Reachable(target, anyPart) || InDoubleClickWindow(target)) return false;
    engine::Vector2 centre;
    // Repeats the search that Reachable has just passed with the same anyPart, this time to keep
    // the point.
    TouchPoint(*target, anyPart, centre);
    const float now = engine::Time::unscaledTime();
    feed_->Tap(now, centre, Hold);
    lastEnd_ = now + Hold;
    engine::log::Info("AutoPlayer: tap on {} at ({:.0f}, {:.0f})", label, centre.x, centre.y);
    record_.push_back(std::move(label));
    return true;
}

bool ScreenTapper::Drag(const engine::GameObject* from, engine::Vector2 to, std::string label) {
    if (Busy() || !Reachable(from)) return false;
    engine::Vector2 centre;
    Centre(*from, centre);
    Send(centre, to, std::move(label));
    return true;
}

bool ScreenTapper::OnScreen(engine::Vector2 point) {
    const engine::Vector2 screen = engine::UiSystem::Instance().screenSize();
    // Zero is on the screen but the full width or height is not: on a screen 1080 wide, x = 1080
    // is already outside.
    return point.x >= 0.f && point.y >= 0.f && point.x < screen.x && point.y < screen.y;
}

bool ScreenTapper::OnOpenScreen(engine::Vector2 point) {
    return OnScreen(point) && engine::EventSystem::Instance().RaycastAll(point).empty();
}

// The mask is written only when a Guidance_Panel is found, not when the hit lies under the guide
// page, so the caller should set it to null beforehand.
bool ScreenTapper::UnderGuide(engine::Vector2 point, engine::GameObject** mask) {
    const auto hits = engine::EventSystem::Instance().RaycastAll(point);
    if (hits.empty() || !hits.front().gameObject) return false;
    const auto& pages = WQUIPage::allPages();
    auto guide = pages.find("UIGuide");
    const WQUIPage* guidePage =
        guide != pages.end() && guide->second && guide->second->isActivated ? guide->second.get() : nullptr;
    for (engine::Transform* at = &hits.front().gameObject->transform(); at; at = at->parent()) {
        if (at->gameObject().name().ends_with("Guidance_Panel")) {
            if (mask) *mask = &at->gameObject();
            return true;
        }
        if (guidePage && at == guidePage->transform()) return true;
    }
    return false;
}

// Builds the path from the front hit up to its root by putting each parent's name in front, as in
// Page/Panel/Button; it is empty when nothing is hit.
std::string ScreenTapper::CoverAt(engine::Vector2 point) {
    const auto hits = engine::EventSystem::Instance().RaycastAll(point);
    std::string path;
    for (const engine::Transform* at = hits.empty() || !hits.front().gameObject ? nullptr : &hits.front().gameObject->transform();
         at; at = at->parent())
        path = path.empty() ? at->gameObject().name() : at->gameObject().name() + "/" + path;
    return path;
}

bool ScreenTapper::DragBetween(engine::Vector2 from, engine::Vector2 to, std::string label) {
    // The start must be free of UI, or the UI would take the drag; the end only has to be on the
    // screen.
    if (Busy() || !OnOpenScreen(from) || !OnScreen(to)) return false;
    Send(from, to, std::move(label));
    return true;
}

void ScreenTapper::Send(engine::Vector2 from, engine::Vector2 to, std::string label) {
    const float now = engine::Time::unscaledTime();
    feed_->Drag(now, from, to, DragTime, DragSteps);
    // Adds one step's time after the drag itself: 0.2 + 0.2 / 4 = 0.25 seconds before the next
    // gesture may start.
    lastEnd_ = now + DragTime + DragTime / DragSteps;
    engine::log::Info("AutoPlayer: drag from {} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", label, from.x, from.y, to.x,
                      to.y);
    // The label is moved away here, so this must come after the log line that reads it.
    record_.push_back(std::move(label));
}

} // namespace KV
