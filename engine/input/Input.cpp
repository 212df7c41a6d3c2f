/*
 * Turns queued pointer events into the touches, mouse position, buttons and axes of one frame.
 * Push and the backend's Poll feed one queue, Update drains it through Apply, and the getters read
 * the result. An event that would hide a phase from the game is held back for the next frame.
 * SetBackend and Push install the frame hook that runs Update; Reset removes it.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct State {
    std::vector<Touch> touches;
    // Events not yet applied, including those held over from an earlier frame.
    std::deque<PointerEvent> pending;
    std::shared_ptr<InputBackend> backend;
    bool multiTouch = true;
    Vector2 mouse{0.f};
    Vector2 lastMouse{0.f};
    Vector2 axes{0.f};
    bool button = false;
    bool buttonDown = false;
    bool buttonUp = false;
    // 0 means no hook is installed.
    Application::HookId hook = 0;
    // Kept between frames so that polling reuses its memory.
    std::vector<PointerEvent> scratch;
};

State& S() {
    static State state;
    return state;
}

void EnsureHook() {
    State& s = S();
    if (s.hook != 0) return;
    s.hook = Application::Instance().AddUpdate(FrameOrder::Input, [] { Input::Update(); });
}

Touch* Find(std::vector<Touch>& touches, int finger) {
    for (auto& t : touches) {
        if (t.fingerId == finger) return &t;
    }
    return nullptr;
}

// Applies one event; false when it must wait for the next frame (the finger went
// down in this frame already and ends in it too).
bool Apply(State& s, const PointerEvent& e, float dt) {
    // Points into the touch vector, so it must not be used after the push_back below, which may
    // move the elements.
    Touch* t = Find(s.touches, e.fingerId);
    switch (e.kind) {
    case PointerEvent::Kind::Hover:
        if (e.fingerId == 0) s.mouse = e.position;
        return true;
    case PointerEvent::Kind::Down:
        if (t) {
            // The same finger is down again in the frame it ended. The ended touch has to be seen
            // first, so the new one waits until Update has erased it.
            if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
            return true;  // already down
        }
        // The ignored finger gets no entry, so its later Up or Cancel finds nothing to end.
        if (!s.multiTouch && !s.touches.empty()) return true;  // a second finger is ignored
        s.touches.push_back(Touch{e.fingerId, e.position, e.position, Vector2(0.f), dt, 1, TouchPhase::Began});
        if (e.fingerId == 0) s.mouse = e.position;
        return true;
    case PointerEvent::Kind::Move:
        if (!t) {
            if (e.fingerId == 0) s.mouse = e.position;
            return true;
        }
        if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
        // Several moves in one frame add up: x going 10, 14, 20 gives a delta of 10, not 6.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->rawPosition = e.position;
        // A touch that moves in its first frame stays Began, or the game would never see it start.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        if (e.fingerId == 0) s.mouse = e.position;
        return true;
    case PointerEvent::Kind::Up:
    case PointerEvent::Kind::Cancel:
        if (!t) return true;
        // Began must last a whole frame before the touch can end.
        if (t->phase == TouchPhase::Began || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
            return false;
        }
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = e.kind == PointerEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        if (e.fingerId == 0) s.mouse = e.position;
        return true;
    }
    return true;
}

} // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<std::size_t>(index)];
}

// A view of the live list, which the next Update changes.
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::setMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
Vector3 Input::mousePosition() { return Vector3(S().mouse, 0.f); }
bool Input::GetMouseButton(int button) { return button == 0 && S().button; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().buttonDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().buttonUp; }

float Input::GetAxis(std::string_view name) {
    if (name == "Mouse X") return S().axes.x;
    if (name == "Mouse Y") return S().axes.y;
    return 0.f;
}

void Input::SetBackend(std::shared_ptr<InputBackend> backend) {
    State& s = S();
    if (backend != s.backend) {
        // The old source will never lift the fingers it holds down: they are taken
        // away, so whatever they press sees a cancel before the new source's events.
        for (const Touch& t : s.touches)
            if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
                s.pending.push_back(PointerEvent{PointerEvent::Kind::Cancel, t.fingerId, t.position});
    }
    s.backend = std::move(backend);
    EnsureHook();
}

const std::shared_ptr<InputBackend>& Input::Backend() { return S().backend; }

void Input::Push(const PointerEvent& event) {
    S().pending.push_back(event);
    EnsureHook();
}

void Input::Update() {
    State& s = S();
    float dt = Time::unscaledDeltaTime();
    // Last frame's ended touches go; the held ones start the frame still.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0.f);
        // Grows while the touch is still and restarts when it changes: with frames of 0.02, a move
        // followed by two still frames reads 0.02, 0.04, 0.06.
        t.deltaTime += dt;
    }
    if (s.backend) {
        s.scratch.clear();
        s.backend->Poll(s.scratch);
        // Polled events go behind those held over or pushed, which keeps each finger's events in
        // order.
        for (const auto& e : s.scratch) s.pending.push_back(e);
    }
    s.lastMouse = s.mouse;
    bool wasDown = s.button;
    std::deque<PointerEvent> later;
    std::vector<int> waiting;  // fingers whose later events keep their order
    while (!s.pending.empty()) {
        PointerEvent e = s.pending.front();
        s.pending.pop_front();
        // Once one event of a finger is held back, the rest of that finger's events wait too,
        // while other fingers carry on. Down, Up, Down in a single frame becomes Began now, Ended
        // in the next frame and Began again in the one after.
        bool blocked = std::find(waiting.begin(), waiting.end(), e.fingerId) != waiting.end();
        if (blocked || !Apply(s, e, dt)) {
            later.push_back(e);
            if (!blocked) waiting.push_back(e.fingerId);
        }
    }
    s.pending = std::move(later);
    for (auto& t : s.touches) {
        if (t.phase != TouchPhase::Stationary) t.deltaTime = dt;
    }
    // Axes follow the primary pointer: the first touch, or else the mouse.
    if (!s.touches.empty()) {
        // Touches stay in the order they went down, so the front one is the oldest still listed.
        s.axes = s.touches.front().deltaPosition * MouseAxisScale;
    } else {
        s.axes = (s.mouse - s.lastMouse) * MouseAxisScale;
    }
    const Touch* mouse = Find(s.touches, 0);
    s.button = mouse && mouse->phase != TouchPhase::Ended && mouse->phase != TouchPhase::Canceled;
    s.buttonDown = mouse && mouse->phase == TouchPhase::Began;
    // Comparing with the previous frame shows the release for one frame, and a canceled touch
    // releases the button as well.
    s.buttonUp = wasDown && !s.button;
}

void Input::Reset() {
    State& s = S();
    // The hook goes first, because the fresh state below forgets its id. The next Push or
    // SetBackend installs a new one.
    if (s.hook != 0) Application::Instance().Remove(s.hook);
    s = State{};
}

} // namespace engine
