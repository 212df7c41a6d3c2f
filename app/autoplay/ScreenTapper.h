#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {
class GameObject;
class ScriptedInput;
} // namespace engine

namespace KV {

class WQUIPage;

// A player's finger on the screen: finds a control of a page by its path under the
// page's root, works out the screen point at its centre, checks that a touch there
// reaches it (shown, not covered, in an interactable group) and presses and releases
// there through the engine's input service. One gesture at a time; the events are
// delivered on the frames after the call, so a page sees the tap as it sees a person's.
class ScreenTapper {
public:
    // How long a finger rests on the glass for a tap (unscaled seconds).
    static constexpr float Hold = 0.05f;

    // Installs its feed as the input backend (a window's own events still arrive).
    ScreenTapper();
    ~ScreenTapper();
    ScreenTapper(const ScreenTapper&) = delete;
    ScreenTapper& operator=(const ScreenTapper&) = delete;

    // The object at `path` ("a/b/c") under the page's root; none when the page is not
    // built or has no such child. An empty path is the root.
    static engine::GameObject* Find(const WQUIPage& page, std::string_view path);
    // The centre of the object's rectangle in screen pixels (origin bottom left);
    // false for an object that is not laid out on the UI.
    static bool Centre(const engine::GameObject& target, engine::Vector2& out);
    // The screen point of the object's pivot (where a pointing hand's tip sits).
    static bool PivotPoint(const engine::GameObject& target, engine::Vector2& out);
    // A touch at the object's centre now would reach it or one of its children; with
    // `anyPart`, a touch at its centre, near one of its corners or at the middle of its
    // top or bottom edge (a backdrop whose middle a panel covers).
    static bool Reachable(const engine::GameObject* target, bool anyPart = false);
    // Where a touch reaches the object: its centre, or with `anyPart` the first corner
    // point that does; false when none does.
    static bool TouchPoint(const engine::GameObject& target, bool anyPart, engine::Vector2& out);

    // A tap on the object now would come within the double-click window of the last
    // click of its trigger: the trigger takes it for a double click, and a control
    // that only listens for clicks does nothing. A person's next tap there waits.
    static bool InDoubleClickWindow(const engine::GameObject* target);

    // Taps the object when it is reachable, outside its double-click window, and no
    // gesture is under way; `label` names the tap in the record. False when the tap
    // cannot be made now.
    bool Tap(const engine::GameObject* target, std::string label, bool anyPart = false);
    // Presses on `from`, drags in even steps to the screen point and lifts there.
    bool Drag(const engine::GameObject* from, engine::Vector2 to, std::string label);
    // Where the main camera shows a point of the world, in screen pixels; false
    // without a camera or behind it.
    static bool WorldPoint(const engine::Vector3& world, engine::Vector2& out);
    // A point inside the screen.
    static bool OnScreen(engine::Vector2 point);
    // A point of the screen where a finger touches no control of the UI (the 3-D
    // scene behind it gets the press).
    static bool OnOpenScreen(engine::Vector2 point);
    // The tutorial's guidance is what a finger at that point touches first: the guide
    // page, or the mask ("...Guidance_Panel") laid over the screen around the control
    // the tutorial points at. The mask, if that is it, in `mask`.
    static bool UnderGuide(engine::Vector2 point, engine::GameObject** mask = nullptr);
    // The control of the UI a finger at that point touches first, as its path from its
    // page's root ("UIGuide/mask/bg"); empty on the open screen.
    static std::string CoverAt(engine::Vector2 point);
    // Presses at a screen point on the open screen, drags in even steps to another
    // point of the screen (over the UI or not) and lifts there.
    bool DragBetween(engine::Vector2 from, engine::Vector2 to, std::string label);
    // A gesture is still being delivered (or its release was delivered this frame).
    bool Busy() const;

    // Every gesture made, in order, by label.
    const std::vector<std::string>& Record() const { return record_; }

private:
    void Send(engine::Vector2 from, engine::Vector2 to, std::string label);

    std::shared_ptr<engine::ScriptedInput> feed_;
    std::vector<std::string> record_;
    float lastEnd_ = -1.f;
};

} // namespace KV
