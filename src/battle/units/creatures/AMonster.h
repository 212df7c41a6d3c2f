#pragma once
#include <string>

#include "battle/units/creatures/ACreature.h"

namespace KV {

// The monster side the game declares but never fills: no concrete kind exists and its
// factory builds nothing. Death and hand-back work as for warriors.
class AMonster : public ACreature {
public:
    KV_FRAMEWORK_PARENT(AMonster, ACreature)

    MonsterType GetMonsterType() const { return monsterType_; }
    void SetMonsterType(MonsterType type) { monsterType_ = type; }
    bool IsRangeMonster() const { return false; }
    void SetGoal(AUnit* /*unit*/, const glm::vec3& /*targetPoint*/, bool /*v*/) {}
    void Dead() override;
    void OnDormancy() override;

protected:
    explicit AMonster(std::string objType) : ACreature(CreatureType::Monster, std::move(objType)) {}

private:
    MonsterType monsterType_ = MonsterType::None;
    qo_Timer::Handle deadHandle;
};

} // namespace KV
