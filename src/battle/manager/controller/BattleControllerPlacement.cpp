/*
 * Gives the controller's troop selection and placement calls neutral answers: the bodies ignore
 * their arguments and touch no state. Yes/no questions answer false, the call that yields a unit
 * returns null, and the optional lists come back as nullopt, which is not the same as an empty
 * list. A caller has to test the result before using it, and cannot take the return of a void call
 * as a sign that something was placed.
 */
#include "battle/manager/controller/BattleControllerNew.h"

namespace KV {

void BattleControllerNew::SelectTroopIdToSet(std::int32_t) {}

void BattleControllerNew::ShowSelectToSet(const glm::vec3&, ControllerShowUnitFor, const std::optional<std::string>&) {}

bool BattleControllerNew::IsSelectTroopSettablePos(const glm::vec3&, std::int32_t, std::int32_t, IUnit*) {
    return false;
}

std::optional<std::vector<IUnit*>> BattleControllerNew::SetSelectTroop(const glm::vec3&, bool,
                                                                       const std::optional<std::string>&) {
    return std::nullopt;
}

void BattleControllerNew::CancelSelectTroop() {}

void BattleControllerNew::HeroSkillDeliver() {}

void BattleControllerNew::StartDeliverSkill(std::int32_t, const glm::vec3&) {}

std::optional<std::vector<glm::vec3>> BattleControllerNew::UpdateToSetPoses(const glm::vec3&, std::int32_t) {
    return std::nullopt;
}

bool BattleControllerNew::ShowSelectUnitAtPos(AUnit*, const glm::vec3&, ControllerShowUnitFor) { return false; }

void BattleControllerNew::ClearSelectUnitPreview() {}

bool BattleControllerNew::IsSelectedTroopSettable(const glm::vec3&, bool, const UnitVO*, std::int32_t, std::int32_t) {
    return false;
}

AUnit* BattleControllerNew::SetSelectUnitAtPos(const glm::vec3&, bool) { return nullptr; }

void BattleControllerNew::CacheSetTroops(std::int32_t, std::int32_t, const UnitList&, const glm::vec3&) {}

} // namespace KV
