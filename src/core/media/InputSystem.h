#pragma once
#include "core/hub/ASingleton.h"
#include "engine/scene/Math.h"

namespace KV {

// Turns the touch screen into a per-frame pointer state (down, moved, held, up,
// tapped, double-tapped, press time, position, movement, over the UI) that game code
// reads through the static queries. Built in the hub's before-update pass, so the
// state is fresh for every update callback of the same frame. Only a single touch
// counts: with two or more fingers down nothing is reported.
class InputSystem : public TSingleton<InputSystem> {
public:
    static constexpr float clickCountTimeLine = 0.2f;
    static constexpr float pointerDoubleClickLimit = 0.3f;
    static constexpr float pointerSingleClickLimit = 0.2f;

    InputSystem();

    void BeforeUpdate();
    // Clears this frame's flags as the start of the pass does.
    void Reset();

    bool PointerOverObj() const { return pointerOverObj; }
    bool PointerDown() const { return pointerDown; }
    bool PointerMove() const { return pointerMove; }
    bool PointerUp() const { return pointerUp; }
    bool PointerClick() const { return pointerClick; }
    bool PointerDoubleClick() const { return pointerDoubleClick; }
    bool PointerDownSustain() const { return pointerDownSustain; }
    float PointerPressTime() const { return pointerPressTimer; }
    bool PointerPress() const { return pointerPress; }
    bool PointerEnd() const { return pointerEnd; }
    const engine::Vector3& PointerPosition() const { return pointerPosition; }
    float PointerDeltaX() const { return pointerDeltaX; }
    float LastPointerDeltaX() const { return lastPointerDeltaX; }
    float PointerDeltaY() const { return pointerDeltaY; }
    float LastPointerDeltaY() const { return lastPointerDeltaY; }
    const engine::Vector3& LastMoveVector() const { return lastMoveVector; }
    const engine::Vector3& MoveVector() const { return movingVector; }
    float LastMoveDistance() const { return lastMoveDistance; }
    int ClickCount() const { return clickCount; }

    static bool sIsPointerDown();
    static bool sIsPointerDownWithOverObj();
    static bool sIsPointerMove();
    static bool sIsPointerMoveWithOverObj();
    static bool sIsPointerUp();
    static bool sIsPointerUpWithOverObj();
    static bool sIsPointerClick();
    static bool sIsPointerDoubleClick();
    static bool sIsPointerDownSustain();
    static bool sIsPointerPress();
    static float sPointerPressTime();
    static bool sIsPointerEnd();
    static bool sIsPointerOverObj();
    static engine::Vector3 sPointerPosition();
    static float sPointerDeltaX();
    static float sPointerDeltaY();
    static float sLastPointerDeltaX();
    static float sLastPointerDeltaY();
    static engine::Vector3 sMoveVector();
    static engine::Vector3 sLastMoveVector();
    static float sLastMoveDistance();
    // A UI ray cast at the screen position hits anything.
    static bool IsPointerOverGameObjectInMobile(const engine::Vector3& screenPosition);

private:
    // Where a tap or an up of this frame happened: the touch's position, or where the
    // last touch ended when no finger is down any more.
    engine::Vector3 TapPosition() const;

    bool pointerOverObj = false;
    int clickCount = 0;
    float clickCountJudgeTimer = 0.f;
    float pointerDownTimer = 0.f;
    bool pointerDown = false;
    bool pointerMove = false;
    bool pointerUpJudge = false;
    float pointerUpTimer = 0.f;
    bool pointerUp = false;
    float lastPointerUpPoint = 0.f;
    float lastPointerDownPoint = 0.f;
    bool pointerClick = false;
    float pointerDoubleClickJudge = 0.f;
    bool pointerDoubleClick = false;
    bool pointerDownSustain = false;
    float pointerPressTimer = 0.f;
    bool pointerPress = false;
    bool pointerEnd = false;
    bool touchPresent = false;
    engine::Vector3 pointerPosition{0.f};
    float pointerDeltaX = 0.f;
    float pointerDeltaY = 0.f;
    float lastPointerDeltaX = 0.f;
    float lastPointerDeltaY = 0.f;
    engine::Vector3 t_moveStartPos{0.f};
    engine::Vector3 t_moveEndPos{0.f};
    engine::Vector3 lastMoveVector{0.f};
    engine::Vector3 movingVector{0.f};
    float lastMoveDistance = 0.f;
};

} // namespace KV
