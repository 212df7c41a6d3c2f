/*
 * Turns a single touch into per-frame pointer flags, movement vectors and counted taps, which the
 * static functions read from the docked singleton. BeforeUpdate clears the last frame's flags,
 * reads the touch, advances the timers and then judges the tap count, in that order. Flags
 * therefore last one frame while the system is active, whereas the tap count, timers and move
 * points carry over between frames. Several queries come in two kinds, one that ignores touches
 * over the UI and one that reports them too.
 */
#include "core/media/InputSystem.h"

#include <cmath>

#include "core/hub/SingletonHub.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/UiHitTest.h"

namespace KV {
namespace {
InputSystem& Dock() { return Singleton<InputSystem>::Dock(); }
} // namespace

InputSystem::InputSystem() {
    engine::Input::setMultiTouchEnabled(false);
    OnBeforeUpdate = [this] { BeforeUpdate(); };
    Active();
}

void InputSystem::Reset() {
    pointerDown = pointerMove = pointerUp = pointerClick = pointerPress = pointerEnd = false;
    pointerOverObj = pointerDoubleClick = pointerDownSustain = false;
    touchPresent = false;
    pointerPosition = engine::Vector3(0.f);
    pointerDeltaX = pointerDeltaY = 0.f;
}

void InputSystem::BeforeUpdate() {
    if (!IsActive()) return;
    // Saved before Reset zeroes them. Began and Ended frames read no axes, so the tap tests there
    // rely on the previous frame's movement.
    lastPointerDeltaX = pointerDeltaX;
    lastPointerDeltaY = pointerDeltaY;
    Reset();
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();

    // With no finger, or more than one, the flags stay cleared while the timers below keep
    // running.
    if (engine::Input::touchCount() == 1) {
        engine::Touch touch = engine::Input::GetTouch(0);
        touchPresent = true;
        if (touch.phase == engine::TouchPhase::Ended) pointerEnd = true;
        // A finger that has just come down is not yet known to the UI's event system,
        // which reads it later in the frame: what lies under it tells instead, so that a
        // press on a control never reaches the field behind it.
        if (engine::UiHitTest* ui = engine::UiHitTest::Current();
            ui && (ui->IsPointerOverGameObject(touch.fingerId) ||
                   (touch.phase == engine::TouchPhase::Began && ui->RaycastAny(touch.position)))) {
            pointerOverObj = true;
        }
        pointerPosition = engine::Vector3(touch.position, 0.f);
        switch (touch.phase) {
        case engine::TouchPhase::Began:
            pointerDown = true;
            if (std::fabs(lastPointerDeltaX) < 0.15f && std::fabs(lastPointerDeltaY) < 0.15f) {
                // Presses and releases both count, so two quick taps make 4. Tapping on without a
                // pause reaches 5 and 6, and the next press then reports a double click at once
                // and starts again at 1.
                if (clickCount >= 5) {
                    pointerDoubleClick = true;
                    clickCount = 1;
                } else {
                    ++clickCount;
                    clickCountJudgeTimer = clickCountTimeLine - pointerUpTimer;
                }
            }
            // A press on the UI voids the count, and since a release counts only from 1 upwards,
            // that tap cannot become a click.
            if (pointerOverObj) clickCount = 0;
            lastPointerDownPoint = now;
            pointerDownTimer = 0.f;
            t_moveStartPos = pointerPosition;
            movingVector = engine::Vector3(0.f);
            break;
        case engine::TouchPhase::Moved:
            pointerDeltaX = engine::Input::GetAxis("Mouse X");
            pointerDeltaY = engine::Input::GetAxis("Mouse Y");
            pointerDownSustain = true;
            // A Moved touch with almost no axis movement counts as a press being held.
            if (std::fabs(pointerDeltaX) + std::fabs(pointerDeltaY) < 0.001f) pointerPress = true;
            pointerMove = true;
            movingVector = pointerPosition - t_moveStartPos;
            break;
        case engine::TouchPhase::Stationary:
            pointerDownSustain = true;
            break;
        case engine::TouchPhase::Ended:
            pointerUp = true;
            // The finger must have been nearly still in the previous frame, with a tighter limit
            // than for a press, so the end of a swipe does not count as a tap.
            if (std::fabs(lastPointerDeltaX) < 0.05f && std::fabs(lastPointerDeltaY) < 0.05f && clickCount >= 1) {
                ++clickCount;
                // The time the finger was down is taken off the window: with a window of 0.3 and a
                // hold of 0.1, the verdict comes 0.2 later. A hold longer than the window leaves
                // nothing to run down, so it gives no click.
                clickCountJudgeTimer = clickCountTimeLine - pointerDownTimer;
            }
            lastPointerUpPoint = now;
            pointerUpTimer = 0.f;
            t_moveEndPos = pointerPosition;
            lastMoveVector = t_moveEndPos - t_moveStartPos;
            movingVector = engine::Vector3(0.f);
            break;
        case engine::TouchPhase::Canceled:
            break;
        }
    }

    // One frame without pointerPress puts the held time back to zero.
    pointerPressTimer = pointerPress ? pointerPressTimer + dt : 0.f;
    pointerDownTimer += dt;
    pointerUpTimer += dt;

    if (clickCountJudgeTimer > 0.f) {
        clickCountJudgeTimer -= dt;
        // The verdict waits for the window to run out, so that a second tap can still join. A
        // count of 2 (down, up) is a click, 4 or more a double click; a finger still held down at
        // that moment gives neither, and the count is dropped.
        if (clickCountJudgeTimer <= 0.f) {
            if (!pointerDownSustain) {
                if (clickCount == 2) pointerClick = true;
                if (clickCount >= 4) pointerDoubleClick = true;
            }
            clickCount = 0;
        }
    }
}

// A click is usually judged some frames after the finger has lifted, when pointerPosition is
// already reset to zero; the last release point stands in for it.
engine::Vector3 InputSystem::TapPosition() const { return touchPresent ? pointerPosition : t_moveEndPos; }

bool InputSystem::IsPointerOverGameObjectInMobile(const engine::Vector3& screenPosition) {
    engine::UiHitTest* ui = engine::UiHitTest::Current();
    return ui && ui->RaycastAny(engine::Vector2(screenPosition));
}

bool InputSystem::sIsPointerDown() { return Dock().pointerDown && !Dock().pointerOverObj; }
bool InputSystem::sIsPointerDownWithOverObj() { return Dock().pointerDown; }
bool InputSystem::sIsPointerMove() { return Dock().pointerMove && !Dock().pointerOverObj; }
bool InputSystem::sIsPointerMoveWithOverObj() { return Dock().pointerMove; }
bool InputSystem::sIsPointerUp() {
    InputSystem& s = Dock();
    // Releases and clicks test the UI afresh at the tap position, because pointerOverObj is
    // cleared each frame and says nothing once the touch is gone.
    return s.pointerUp && !IsPointerOverGameObjectInMobile(s.TapPosition());
}
bool InputSystem::sIsPointerUpWithOverObj() { return Dock().pointerUp; }
bool InputSystem::sIsPointerClick() {
    InputSystem& s = Dock();
    return s.pointerClick && !IsPointerOverGameObjectInMobile(s.TapPosition());
}
bool InputSystem::sIsPointerDoubleClick() {
    InputSystem& s = Dock();
    return s.pointerDoubleClick && !IsPointerOverGameObjectInMobile(s.TapPosition());
}
bool InputSystem::sIsPointerDownSustain() { return Dock().pointerDownSustain && !Dock().pointerOverObj; }
bool InputSystem::sIsPointerPress() { return Dock().pointerPress; }
float InputSystem::sPointerPressTime() { return Dock().pointerPressTimer; }
bool InputSystem::sIsPointerEnd() { return Dock().pointerEnd && !Dock().pointerOverObj; }
bool InputSystem::sIsPointerOverObj() { return Dock().pointerOverObj; }
engine::Vector3 InputSystem::sPointerPosition() { return Dock().pointerPosition; }
float InputSystem::sPointerDeltaX() { return Dock().pointerDeltaX; }
float InputSystem::sPointerDeltaY() { return Dock().pointerDeltaY; }
float InputSystem::sLastPointerDeltaX() { return Dock().lastPointerDeltaX; }
float InputSystem::sLastPointerDeltaY() { return Dock().lastPointerDeltaY; }
engine::Vector3 InputSystem::sMoveVector() { return Dock().movingVector; }
engine::Vector3 InputSystem::sLastMoveVector() { return Dock().lastMoveVector; }
float InputSystem::sLastMoveDistance() { return Dock().lastMoveDistance; }

} // namespace KV
