#pragma once
#include <typeinfo>

#include "core/collections/MulticastDelegate.h"
#include "core/ecs/AEntity.h"
#include "core/ecs/ASystem.h"
#include "core/ecs/IEventHooks.h"
#include "engine/render/Camera.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace KV {

enum class ControllerType { BattleController = 0 };

// Base of the battle input controllers. While handed out it turns the input service's
// pointer state into pointer positions in screen, viewport and world space each frame,
// pans the main camera with a decaying glide along up to three axes within bounds, and
// passes pointer events to its handler lists (not while a drag moves the camera).
// The glide speed is in world units per frame.
class AController : public AEntity, public IAwake, public IUpdate, public IDormancy {
public:
    KV_FRAMEWORK_PARENT(AController, AEntity)

    using PointAction = MulticastDelegate<engine::Vector3>;
    using PressAction = MulticastDelegate<engine::Vector3, float>;

    KV::ControllerType ControllerType() const { return m_ControllerType; }

    PointAction downActions;
    PointAction downOverObjectActions;
    PointAction moveActions;
    PointAction upActions;
    PointAction clickActions;
    PointAction doubleClickActions;
    PointAction susActions;
    PressAction pressAction;

    // Stores value x 0.3.
    void SetControlSense(float value) { controlSense = value * 0.3f; }
    float ControlSense() const { return controlSense; }
    // Stores value x 3: the fraction of the glide speed lost per frame.
    void SetCameraControlDragSense(float value) { cameraControlDragSense = value * 3.f; }
    float CameraControlDragSense() const { return cameraControlDragSense; }
    void SetCameraControlFlagX(bool value) { cameraControlX = value; }
    void SetCameraControlFlagY(bool value) { cameraControlY = value; }
    void SetCameraControlFlagZ(bool value) { cameraControlZ = value; }
    bool CameraControlFlagX() const { return cameraControlX; }
    bool CameraControlFlagY() const { return cameraControlY; }
    bool CameraControlFlagZ() const { return cameraControlZ; }

    float upperBound = 0.f;
    float lowerBound = 0.f;
    float leftBound = 0.f;
    float rightBound = 0.f;
    float speed_Camera_X = 0.f;
    float speed_Camera_Y = 0.f;
    float speed_Camera_Z = 0.f;
    bool isMovingCamera = false;

    const engine::Vector3& Mouse3Dposition() const { return mouse3Dposition; }
    const engine::Vector3& MouseViewPosition() const { return mouseViewPosition; }
    const engine::Vector3& Mouse2Dposition() const { return mouse2Dposition; }
    float MouseDirX() const { return mouseDirX; }
    float MouseDirY() const { return mouseDirY; }
    engine::Camera* EffectCamera() const { return effectCamera.get(); }
    engine::Transform* CameraTF() const { return cameraTF.get(); }

    void StopCameraMove() { speed_Camera_X = speed_Camera_Y = speed_Camera_Z = 0.f; }

    void OnUpdate() override;
    void OnAwake() override;
    void OnDormancy() override;

    // Marks the controller systems (awake, update, dormancy); the start-up calls it
    // with the other registration functions.
    static void RegisterSystems();

protected:
    AController(KV::ControllerType controllerType, const std::type_info& type);

    // The camera the controller pans and converts with: the scene's main camera.
    virtual engine::Camera* MainCamera() const { return engine::Camera::main(); }

    virtual void CameraControlByX();
    virtual void CameraControlByY();
    virtual void CameraControlByZ();
    virtual void Reset();
    virtual void B_update();
    virtual void M_update();
    virtual void L_update();

    float controlSense = 0.f;
    engine::Vector3 mouse3Dposition{0.f};
    engine::Vector3 mouseViewPosition{0.f};
    engine::Vector3 mouse2Dposition{0.f};
    float mouseDirX = 0.f;
    float mouseDirY = 0.f;
    float mouseDirXAbs = 0.f;
    float mouseDirYAbs = 0.f;
    float cameraControlDragSense = 0.03f;
    bool cameraControlX = false;
    bool cameraControlY = false;
    bool cameraControlZ = false;
    engine::Ref<engine::Camera> effectCamera;
    engine::Ref<engine::Transform> cameraTF;

private:
    // One axis of the glide: `axis` 0 x, 1 y, 2 z.
    void ControlAxis(int axis, bool follows, float dir, float dirAbs, float& speed, float low, float high);

    KV::ControllerType m_ControllerType;
};

class AControllerAwakeSystem : public ASystem<AController> {
public:
    AControllerAwakeSystem() : ASystem(CEvent::Awake) {}
    void Run(AController& o, const Action&) override { o.OnAwake(); }
};

class AControllerUpdateSystem : public ASystem<AController> {
public:
    AControllerUpdateSystem() : ASystem(CEvent::Update) {}
    void Run(AController& o, const Action&) override { o.OnUpdate(); }
};

class AControllerDormancySystem : public ASystem<AController> {
public:
    AControllerDormancySystem() : ASystem(CEvent::Dormancy) {}
    void Run(AController& o, const Action&) override { o.OnDormancy(); }
};

} // namespace KV
