/*
 * Answers the questions of the offers and the shop about the running battle, starting from the
 * battle that the model holds. Each step down from there tests for null, so outside a battle
 * callers get null, an empty line-up or the normal battle's tag. Units and components are built
 * and recycled through the unit factory service, and level questions go to the level entries
 * service. The list helpers at the end turn the three id lists of a line-up into counts and
 * positions to draw from.
 */
#include "progression/run/RunNeighbours.h"

#include <algorithm>

#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/ILevelEntries.h"
#include "contracts/ILineUp.h"
#include "contracts/IRewardComponent.h"
#include "contracts/IRewardUnit.h"
#include "contracts/IUnit.h"
#include "contracts/IUnitComponent.h"
#include "contracts/IUnitFactory.h"
#include "contracts/Services.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"

namespace KV {
namespace {

// Stands in for a missing line-up so that the rolls need no null test. Its hero id is -1 and its
// three lists are the same empty vector.
class EmptyLineUp : public ILineUp {
public:
    std::int32_t HeroId() const override { return -1; }
    const std::vector<std::int32_t>& MilitaryIds() const override { return none; }
    const std::vector<std::int32_t>& BuildingIds() const override { return none; }
    const std::vector<std::int32_t>& DeliverIds() const override { return none; }

private:
    std::vector<std::int32_t> none;
};

bool Contains(const std::vector<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

} // namespace

IBattleModel* RunNeighbours::Battle() { return Model::Battle(); }

IBattleManager* RunNeighbours::Manager() {
    IBattleModel* battle = Battle();
    return battle ? battle->Manager() : nullptr;
}

// The cast gives null when there is no troop or when the troop isn't a line-up.
const ILineUp* RunNeighbours::LineUp() {
    IBattleManager* manager = Manager();
    if (!manager) return nullptr;
    return dynamic_cast<const ILineUp*>(manager->PlayerTroop());
}

const ILineUp& RunNeighbours::LineUpOrEmpty() {
    // Static because the rolls keep the returned reference for as long as they run.
    static const EmptyLineUp empty;
    const ILineUp* lineUp = LineUp();
    return lineUp ? *lineUp : empty;
}

MagicObject* RunNeighbours::Magics() {
    IBattleModel* battle = Battle();
    return battle ? battle->MagicObj() : nullptr;
}

NodeTree* RunNeighbours::Tree() {
    IBattleModel* battle = Battle();
    return battle ? battle->Tree() : nullptr;
}

std::int32_t RunNeighbours::BattleTag() {
    IBattleModel* battle = Battle();
    return static_cast<std::int32_t>(battle ? battle->BattleType() : BattleType::NormalBattle);
}

// The side is set on a local copy, so the unit table keeps its own value. Whoever builds a unit
// here hands it back through RecycleUnit.
IUnit* RunNeighbours::BuildPlayerUnit(std::int32_t unitId) {
    UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
    vo.CombaterIdentity = static_cast<std::int32_t>(Combater::Player);
    // The offers measure the unit as the fight would field it.
    IBattleModel* battle = Battle();
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    // Without a manager the factory gets a null body, so a unit can be asked for outside a battle
    // too.
    return Services::Get<IUnitFactory>().BuildUnitOf(manager ? &manager->Body() : nullptr, vo);
}

// Accepts null, so the result of a failed build can be passed straight in.
void RunNeighbours::RecycleUnit(IUnit* unit) {
    if (!unit) return;
    Services::Get<IUnitFactory>().RecycleUnit(unit);
}

IUnitComponent* RunNeighbours::BuildComponent(std::int32_t componentId) {
    const ComponentVO* vo = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(componentId);
    return vo ? Services::Get<IUnitFactory>().BuildComponent(*vo) : nullptr;
}

void RunNeighbours::RecycleComponent(IUnitComponent* component) {
    if (!component) return;
    Services::Get<IUnitFactory>().RecycleComponent(component);
}

// The casts below change from one interface of an object to another. They give null for a null
// pointer or an object without the reward side; ownership doesn't change.
IRewardUnit* RunNeighbours::RewardSide(IUnit* unit) { return dynamic_cast<IRewardUnit*>(unit); }
const IRewardUnit* RunNeighbours::RewardSide(const IUnit* unit) { return dynamic_cast<const IRewardUnit*>(unit); }
IRewardComponent* RunNeighbours::RewardSide(IUnitComponent* component) {
    return dynamic_cast<IRewardComponent*>(component);
}
const IRewardComponent* RunNeighbours::RewardSide(const IUnitComponent* component) {
    return dynamic_cast<const IRewardComponent*>(component);
}

bool RunNeighbours::HasLevelEntry(std::int32_t unitId, std::int32_t type) {
    return Services::Get<ILevelEntries>().HasLevelEntry(unitId, type);
}

std::optional<std::vector<std::int32_t>> RunNeighbours::RejectionComponents(std::int32_t unitId) {
    return Services::Get<ILevelEntries>().RejectionComponents(unitId);
}

bool LineUpLists::Holds(const ILineUp& lineUp, std::int32_t unitId) {
    return lineUp.HeroId() == unitId || InLists(lineUp, unitId);
}

bool LineUpLists::InLists(const ILineUp& lineUp, std::int32_t unitId) {
    return Contains(lineUp.MilitaryIds(), unitId) || Contains(lineUp.BuildingIds(), unitId) ||
           Contains(lineUp.DeliverIds(), unitId);
}

// Counts positions and not distinct ids, so it matches the range of indexes that At can answer.
std::int32_t LineUpLists::CountAll(const ILineUp& lineUp) {
    return static_cast<std::int32_t>(lineUp.MilitaryIds().size() + lineUp.BuildingIds().size() + lineUp.DeliverIds().size());
}

// With three military ids, one of them a hero creature, two buildings and one deliver, this gives
// 2 + 2 + 1 = 5 where CountAll gives 6.
std::int32_t LineUpLists::TargetCount(const ILineUp& lineUp) {
    auto& units = Singleton<UnitVODictionary>::Dock();
    std::int32_t count = 0;
    for (std::int32_t id : lineUp.MilitaryIds())
        if (!units.GetUnitVOByID(id).isHeroCreatureUnitVO()) ++count;
    return count + static_cast<std::int32_t>(lineUp.BuildingIds().size() + lineUp.DeliverIds().size());
}

std::int32_t LineUpLists::At(const ILineUp& lineUp, std::int32_t index) {
    // Must come before the cast, which would turn a negative index into a huge one.
    if (index < 0) return -1;
    std::size_t i = static_cast<std::size_t>(index);
    // Walks the lists and takes off the length of each one passed. With two buildings and three
    // military ids, index 4 becomes 2 and gives the third military id.
    for (const auto* list : {&lineUp.BuildingIds(), &lineUp.MilitaryIds(), &lineUp.DeliverIds()}) {
        if (i < list->size()) return (*list)[i];
        i -= list->size();
    }
    return -1;
}

} // namespace KV
