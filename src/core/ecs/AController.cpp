/*
 * Turns each frame's pointer state into camera motion and handler calls. An active controller runs
 * three steps in a fixed order: B_update refreshes positions and drag deltas and moves the camera,
 * M_update passes events to the handlers, and L_update clears the deltas. The isMovingCamera flag
 * links the steps: a drag that pans sets it in the first, which silences the second until the last
 * one clears it.
 */
#include "core/ecs/AController.h"

#include <algorithm>
#include <cmath>

#include "core/ecs/EvenSystemAttribute.h"
#include "core/media/InputSystem.h"

namespace KV {

AController::AController(KV::ControllerType controllerType, const std::type_info& type)
    : AEntity(EntityType::Controller, type), m_ControllerType(controllerType) {}

void AController::RegisterSystems() {
    EvenSystemAttribute::Mark<AControllerAwakeSystem>();
    EvenSystemAttribute::Mark<AControllerUpdateSystem>();
    EvenSystemAttribute::Mark<AControllerDormancySystem>();
}

void AController::OnAwake() {
    SetEnable(true);
    engine::Camera* cam = MainCamera();
    effectCamera = cam;
    // With no main camera both references stay empty; panning then does nothing and the viewport
    // and world positions keep their former values.
    cameraTF = cam ? &cam->transform() : nullptr;
}

void AController::OnUpdate() {
    if (!Active()) return;
    B_update();
    M_update();
    L_update();
}

void AController::OnDormancy() {
    cameraTF.reset();
    // Handlers are dropped here so that those from one period of use are not called in the next;
    // owners must subscribe again after waking.
    downActions.Clear();
    downOverObjectActions.Clear();
    moveActions.Clear();
    upActions.Clear();
    clickActions.Clear();
    doubleClickActions.Clear();
    susActions.Clear();
    pressAction.Clear();
    isMovingCamera = false;
    cameraControlX = false;
}

void AController::B_update() {
    mouse2Dposition = InputSystem::sPointerPosition() + engine::Vector3(0.f, 0.f, 10.f);
    if (engine::Camera* cam = effectCamera.get()) {
        mouseViewPosition = cam->ScreenToViewportPoint(mouse2Dposition);
        mouse3Dposition = cam->ScreenToWorldPoint(mouse2Dposition) + engine::Vector3(0.f, 0.f, 1.f);
    }
    if (InputSystem::sIsPointerMove()) {
        // The sign is reversed so the camera moves against the drag. With controlSense 0.3, a
        // pointer delta of 10 gives -3.
        mouseDirX = -(InputSystem::sPointerDeltaX() * controlSense);
        mouseDirY = -(InputSystem::sPointerDeltaY() * controlSense);
        mouseDirXAbs = std::fabs(mouseDirX);
        mouseDirYAbs = std::fabs(mouseDirY);
    }
    CameraControlByX();
    CameraControlByY();
    CameraControlByZ();
}

// Moves the camera along one axis and updates that axis's speed in place. With follows off, a drag
// is ignored, but speed left over still glides until it decays or the next step would reach a
// bound.
void AController::ControlAxis(int axis, bool follows, float dir, float dirAbs, float& speed, float low, float high) {
    engine::Transform* tf = cameraTF.get();
    if (!tf) return;
    engine::Vector3 pos = tf->position();
    if (follows) {
        if (dirAbs == 0.f) {
            // A tap on the field halts the glide.
            if (speed != 0.f && InputSystem::sIsPointerDown()) {
                speed = 0.f;
                return;
            }
        } else {
            // A drag replaces the glide speed rather than adding to it, and setting the flag here
            // already holds back the handlers in this same frame.
            speed = dir;
            isMovingCamera = true;
        }
        // Snaps to the bound instead of passing it: at position 9 with speed 2 and high 10, the
        // sum 11 puts the camera at 10 and ends the glide.
        if (speed > 0.f && pos[axis] + speed >= high) {
            speed = 0.f;
            pos[axis] = high;
            tf->SetPosition(pos);
            return;
        }
        if (speed < 0.f && pos[axis] + speed <= low) {
            speed = 0.f;
            pos[axis] = low;
            tf->SetPosition(pos);
            return;
        }
    }
    if (speed == 0.f) return;
    // Tested with the speed before decay. Decay only shrinks the step, so a camera that starts
    // within the bounds stays within them.
    if (!(pos[axis] + speed > low && pos[axis] + speed < high)) return;
    // Loses a fixed fraction per frame: at 0.03 a speed of 2 becomes 1.94, then 1.8818. The clamp
    // keeps a large setting from reversing the motion; at 1 or more the speed drops straight to 0.
    speed = speed + (0.f - speed) * std::clamp(cameraControlDragSense, 0.f, 1.f);
    engine::Vector3 step(0.f);
    step[axis] = speed;
    tf->SetPosition(pos + step);
}

void AController::CameraControlByX() {
    ControlAxis(0, cameraControlX, mouseDirX, mouseDirXAbs, speed_Camera_X, leftBound, rightBound);
}

void AController::CameraControlByY() {
    ControlAxis(1, cameraControlY, mouseDirY, mouseDirYAbs, speed_Camera_Y, lowerBound, upperBound);
}

void AController::CameraControlByZ() {
    // Z shares the vertical drag and the lower and upper bounds with Y, so with both flags on one
    // drag drives both axes.
    ControlAxis(2, cameraControlZ, mouseDirY, mouseDirYAbs, speed_Camera_Z, lowerBound, upperBound);
}

void AController::M_update() {
    if (isMovingCamera) return;
    // The point is copied once, so all lists called this frame receive the same position even if a
    // handler changes the member. Several events may fire in one frame, in the order below.
    const engine::Vector3 at = mouse3Dposition;
    if (!clickActions.Empty() && InputSystem::sIsPointerClick()) clickActions.Invoke(at);
    if (!upActions.Empty() && InputSystem::sIsPointerUp()) upActions.Invoke(at);
    if (!moveActions.Empty() && InputSystem::sIsPointerMove()) moveActions.Invoke(at);
    if (!downActions.Empty() && InputSystem::sIsPointerDown()) downActions.Invoke(at);
    if (!downOverObjectActions.Empty() && InputSystem::sIsPointerDownWithOverObj()) downOverObjectActions.Invoke(at);
    if (!doubleClickActions.Empty() && InputSystem::sIsPointerDoubleClick()) doubleClickActions.Invoke(at);
    if (!pressAction.Empty() && InputSystem::sIsPointerPress()) pressAction.Invoke(at, InputSystem::sPointerPressTime());
    if (!susActions.Empty() && InputSystem::sIsPointerDownSustain()) susActions.Invoke(at);
}

void AController::L_update() { Reset(); }

void AController::Reset() {
    // Cleared after M_update has run, so the release that ends a pan does not reach the up or
    // click handlers in that frame.
    if (InputSystem::sIsPointerUpWithOverObj() && isMovingCamera) isMovingCamera = false;
    // B_update writes the deltas only when the pointer moves; without this reset an old drag would
    // keep setting the speed and the glide would not decay.
    mouseDirX = mouseDirY = mouseDirXAbs = mouseDirYAbs = 0.f;
}

} // namespace KV
