#include "battle/manager/controller/BattleControllerNew.h"

#include <cstdlib>

#include "battle/manager/controller/ControllerScreens.h"

namespace KV {

BattleControllerNew::BattleControllerNew()
    : AController(ControllerType::BattleController, typeid(BattleControllerNew)) {}

BattleControllerNew::~BattleControllerNew() = default;

engine::GameObject* BattleControllerNew::EvaObjDragSign() { return nullptr; }
engine::GameObject* BattleControllerNew::UnitObjDragSign() { return nullptr; }
engine::GameObject* BattleControllerNew::AssignTargetSign() { return nullptr; }
engine::GameObject* BattleControllerNew::DeployPlatformFirstGO() const { return nullptr; }
void BattleControllerNew::SetInitialPos(const glm::vec3&) {}
void BattleControllerNew::ResetToInitialPos() {}
void BattleControllerNew::ResetToAssignPos() {}
void BattleControllerNew::ResetToDeployPos() {}
void BattleControllerNew::ResetToPlayPos(std::int32_t) {}
void BattleControllerNew::SetMode(ControllerMode mode) { controllerMode_ = mode; }
bool BattleControllerNew::HasUnitsCached() const { return false; }
bool BattleControllerNew::InFinishTempBattleStar(std::int32_t) const { return false; }
void BattleControllerNew::ChangeTempBattleStar(std::int32_t changeValue) { SellUnitStarChangeCanched += changeValue; }
std::int32_t BattleControllerNew::CheckTempBattleStar() const { return 0; }
void BattleControllerNew::ClearTempBattleStar() {}
void BattleControllerNew::SaveCachedData() {}
void BattleControllerNew::ConfirmModify() {}
bool BattleControllerNew::PushNewCacheUnit(std::int32_t, bool) { return true; }
bool BattleControllerNew::PushNewCachedComponent(std::int32_t) { return true; }
void BattleControllerNew::RefreshCachedView(bool) {}
void BattleControllerNew::RefreshCallUnitCached() {}
void BattleControllerNew::ReleaseCallUnitCached() {}
glm::vec3 BattleControllerNew::NormalizeDoubleGridSetPos(const glm::vec3& position) const { return position; }
void BattleControllerNew::ReloadCachedData() {}
void BattleControllerNew::ReSortDeployCachedDataDic() {}
void BattleControllerNew::ClearCachedCanBeCombinedViewSign() {}
void BattleControllerNew::ClearCachedDataAndView() {}
std::int32_t BattleControllerNew::TranslateSaveToLevel(const std::optional<std::string>&) { return 0; }
std::optional<std::vector<std::int32_t>> BattleControllerNew::GetPlugedComponents(const std::optional<std::string>&) {
    return std::nullopt;
}
void BattleControllerNew::CreateSetEnemyUnits(const glm::vec3&, IUnit*) {}
void BattleControllerNew::ReleaseSetUnitCache() {}
bool BattleControllerNew::isInBattleField() const { return true; }
void BattleControllerNew::Clear() { isAssignPopON = false; }
void BattleControllerNew::ShowUnitProperty(engine::GameObject*) {}
std::deque<engine::GameObject*> BattleControllerNew::LocationHandle(std::int32_t, std::int32_t) const { return {}; }
bool BattleControllerNew::isHandleConflict(std::int32_t ix, std::int32_t iz, std::int32_t ix1, std::int32_t iz1) {
    return std::abs(ix - ix1) <= 1 && std::abs(iz - iz1) <= 1;
}
void BattleControllerNew::BeginAim(const glm::vec3&) {}
void BattleControllerNew::Aim(const glm::vec3&) {}
void BattleControllerNew::AimUpdate(float) {}
void BattleControllerNew::EndAim() {}
void BattleControllerNew::OnAwake() { AController::OnAwake(); }
void BattleControllerNew::OnDormancy() { AController::OnDormancy(); }
void BattleControllerNew::OnDispose() { AController::OnDispose(); }
void BattleControllerNew::M_update() { AController::M_update(); }
void BattleControllerNew::PickObject() {}
void BattleControllerNew::DragObject() {}
void BattleControllerNew::DropObject() {}
void BattleControllerNew::DragBuilding() {}
void BattleControllerNew::DragTerrainPiece() {}
void BattleControllerNew::DropBuilding() {}
void BattleControllerNew::DropTerrainPiece() {}
engine::Ray BattleControllerNew::PointerRay() const { return {}; }
bool BattleControllerNew::Cast(const engine::Ray&, engine::RaycastHit&, std::uint32_t) { return false; }
glm::vec3 BattleControllerNew::PlacePosition(engine::GameObject*) { return {}; }
bool BattleControllerNew::IsHolder(const engine::GameObject*) { return false; }
void BattleControllerNew::SetStageHighlight(engine::GameObject*, const engine::Vector4&, bool) {}
engine::GameObject* BattleControllerNew::AddHolder(const Entry&) { return nullptr; }
void BattleControllerNew::RefreshPlace(engine::GameObject*, const Entry&) {}
void BattleControllerNew::MarkCachedPlace(engine::GameObject*) {}
void BattleControllerNew::MarkPlacedTroop(engine::GameObject*) {}
engine::GameObject* BattleControllerNew::CloneAssign(const char*) { return nullptr; }
engine::GameObject* BattleControllerNew::Marker(engine::Ref<engine::GameObject>&, const char*) { return nullptr; }
std::int32_t BattleControllerNew::BattleTag() { return 1; }
std::function<void()> BattleControllerNew::WhileAlive(std::function<void()> step) { return step; }

} // namespace KV
