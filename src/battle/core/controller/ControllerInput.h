#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/map/IntGrid.h"
#include "contracts/IBattleManager.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Ray.h"

namespace KV {

class AController;
class AUnit;
class CannonAim;
class MapData;
class ControllerHost;
class TroopPicking;
class WQUIPage;

// The battle input controller's per-frame pointer loop, following the manager's state:
// in the fight it hands presses, moves and releases to the troop picking or, when a
// press picks nothing of the field, to the cannon's aim; in the Set state it picks,
// drags and drops placed buildings and terrain pieces (a new piece, or one of the map's
// own pieces taken out of its place, is paid once per touch and refunded when the drop
// is refused). Owned by the controller. Main thread
// only.
class ControllerInput {
public:
    // `camera`: the controller whose camera moves are stopped and released by the touches.
    ControllerInput(AController& camera, ControllerHost& host, TroopPicking& picking, CannonAim& aim);
    ControllerInput(const ControllerInput&) = delete;
    ControllerInput& operator=(const ControllerInput&) = delete;
    ~ControllerInput();

    // One frame of the pointer loop.
    void Update();
    // Nothing picked, as at the controller's dormancy.
    void Reset();
    void Dispose();

    AUnit* PickUnit() const { return pickUnit; }
    bool IsAssignPopOn() const { return isAssignPopON; }
    void ClearAssignPop() { isAssignPopON = false; }
    bool IsSelectEvaObj() const { return isSelectEvaObj; }
    std::int32_t EvaObjPrice() const { return EvaObjBoxOperatePrice; }

    // Set state: pick, drag and drop of placed buildings and terrain pieces.
    void PickObject();
    void DragObject();
    void DropObject();

private:
    void DragBuilding();
    void DragTerrainPiece();
    void DropBuilding();
    void DropTerrainPiece();
    // Brings the picked kept piece into the edit, paying its price; false when the stars
    // fall short.
    bool TakeKeptPiece(MapData& map);

    AController& camera_;
    ControllerHost& host_;
    TroopPicking& picking_;
    CannonAim& aim_;

    AUnit* pickUnit = nullptr;
    engine::Ray pickRay;
    engine::RaycastHit pickHit;
    std::uint32_t PickLayer = 0;
    std::uint32_t EarthLayer = 0;
    std::optional<std::string> curPickLayer;
    glm::vec3 pickObjOriginPos{0.f};
    IBattleManager::EvaPairPtr SelectEvaPair;
    std::int32_t EvaObjBoxOperateOX = 0;
    std::int32_t EvaObjBoxOperateOY = 0;
    std::int32_t EvaObjBoxOperateOType = 0;
    std::int32_t EvaObjBoxOperatePlusType = -1;
    bool isSelectEvaObj = false;
    std::optional<IntGrid> EvaObjBoxOperateOMap;
    std::unique_ptr<std::vector<IBattleManager::EvaPairPtr>> EvaObjBoxOperateOEvaList;
    std::int32_t EvaObjBoxOperatePrice = 0;
    // Battle stars charged for the held terrain piece during the current touch, refunded
    // when the drop is refused.
    std::int32_t evaObjChargedStars_ = 0;
    // The picked piece is one the map had when the edit opened: the first drag step
    // takes it into the edit and pays for it.
    bool pickedKeptEva_ = false;
    glm::vec3 unitObjDragSignScale{1.f, 1.f, 1.f};
    bool isPickObjectDrag = false;
    WQUIPage* uIBattle = nullptr;
    bool isAssignPopON = false;
};

} // namespace KV
