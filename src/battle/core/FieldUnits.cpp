/*
 * Builds, registers, finds and takes down the units of the battle field. A unit that stands on the
 * field is filed in ActiveUnits_ by its unique id, and the same id is kept in a list for its sort,
 * so mass removal walks a list and looks each unit up in the map. Buildings also pass through
 * SetBuilding, which blocks their cells, and UnSetBuilding has to free these before the unit is
 * recycled. Single losses are followed by a win test and a test whether a side has run out of
 * creatures.
 */
#include "battle/core/FieldUnits.h"

#include <algorithm>
#include <utility>

#include "battle/combat/skills/AssistantFactory.h"
#include "battle/combat/BattleSignals.h"
#include "battle/core/BattleGrid.h"
#include "battle/map/MapWeightModifier.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/base/UnitShape.h"
#include "battle/units/camps/Camp.h"
#include "battle/units/creatures/Troop.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/monster/MonsterObj.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "progression/run/NodeTree.h"

namespace KV {
namespace {

// The bonus stage, a node type that NodeType does not name.
constexpr std::int32_t BonusNodeType = 8;
// The fail reason of a field without the player's troops.
constexpr std::int32_t NoTroopsLeft = 5;
// Heights for spawned monsters, flying and walking: the born area supplies only x and z.
constexpr float FlyHeight = 2.3f;
constexpr float GroundHeight = 0.15f;
constexpr float RecordViewTime = 0.5f;

// Gives null for a null unit as well as for another class, so one check of the result covers both.
AUnit* AsUnit(IUnit* unit) { return dynamic_cast<AUnit*>(unit); }

// The result tells whether the id was in the list, which DestroyBuilding uses to find out what
// sort of building fell.
bool Erase(FieldUnits::IdList& list, std::uint64_t id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

bool Holds(const FieldUnits::IdList& list, std::uint64_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

glm::vec3 PivotAt(const AUnit& unit) {
    return unit.Pivot() ? unit.Pivot()->position() : unit.PivotPosition();
}

// The scene transform leads; a unit without one is located by its own position.
glm::vec3 PositionOf(const AUnit& unit) { return unit.TF() ? unit.TF()->position() : unit.Position(); }

IBattleController* Controller() {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Controller() : nullptr;
}

Node* CurrentNode() {
    IBattleModel* battle = Model::Battle();
    NodeTree* tree = battle ? battle->Tree() : nullptr;
    return tree ? tree->GetCurNode() : nullptr;
}

// A unit the factory made as another kind than the step expects goes back at once.
AUnit* ExpectKind(AUnit* unit, UnitType type) {
    if (unit && unit->UType() == type) return unit;
    UnitFactory::Recycle(unit);
    return nullptr;
}

} // namespace

FieldUnits::FieldUnits(IBattleManager& manager) : FieldUnits(manager, Hooks{}) {}

FieldUnits::FieldUnits(IBattleManager& manager, Hooks hooks) : manager_(manager), hooks_(std::move(hooks)) {}

void FieldUnits::ClearMission() {
    // Only the records go: no unit is recycled and the id lists stay. Calls that remove units must
    // run earlier, since they look them up in ActiveUnits_ and skip ids they do not find.
    BuildingPositions_.clear();
    ActiveUnits_.clear();
}

std::int32_t FieldUnits::BattleType() const {
    IBattleModel* battle = Model::Battle();
    return battle ? static_cast<std::int32_t>(battle->BattleType()) : 0;
}

// --- building ---

AUnit* FieldUnits::Prepare(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                           const std::string& save, Record record, Availability availability) {
    // The record is held as a copy, so the side set below marks this unit alone. Where a spawned
    // monster passes its born point, -1 is passed here.
    UnitVO vo = record == Record::Plain ? Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId)
                                        : manager_.GetUnitResetVO(unitId, -1);
    vo.CombaterIdentity = side;
    if (availability != Availability::None) {
        // Tested before anything is built, so a refusal leaves no unit behind to recycle.
        const UnitShape::Mask shape = UnitShape::GetShape(vo);
        const bool free = availability == Availability::WithDeny ? manager_.IsBuildAvailableWithDeny(position, shape)
                                                                 : manager_.IsBuildAvailableWithNoDeny(position, shape);
        if (!free) return nullptr;
    }
    AUnit* unit = UnitFactory::BuildUnit(manager_.Body(), vo);
    if (!unit) return nullptr;
    unit->SetActorPosition(position);
    if (!save.empty()) unit->FromSaveValue(save);
    manager_.PreSetUnitComponent(unit);
    return unit;
}

AUnit* FieldUnits::BuildBuildingNoSet(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                      const std::string& save) {
    AUnit* unit = Prepare(unitId, position, side, save, Record::Plain, Availability::None);
    // The unit comes back hidden, with no cells blocked and not filed in ActiveUnits_. The caller
    // has to hand it to SetBuilding or recycle it, because the mass removals cannot find it.
    if (unit) unit->Hide();
    return unit;
}

AUnit* FieldUnits::BuildAvailableBuildingOnMapNoSet(std::int32_t unitId, const glm::vec3& position,
                                                    std::int32_t side, const std::string& save) {
    // Null can mean that the cells are taken, not just that the factory made nothing.
    AUnit* unit = Prepare(unitId, position, side, save, Record::Plain, Availability::WithDeny);
    if (unit) unit->Hide();
    return unit;
}

AUnit* FieldUnits::BuildAvailableBuildingOnMapNoSetWithNoDeny(std::int32_t unitId, const glm::vec3& position,
                                                              std::int32_t side, const std::string& save) {
    AUnit* unit = Prepare(unitId, position, side, save, Record::Plain, Availability::WithNoDeny);
    if (unit) unit->Hide();
    return unit;
}

AUnit* FieldUnits::BuildSelfBase(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                 const std::string& save) {
    AUnit* unit = ExpectKind(BuildBuildingNoSet(unitId, position, side, save), UnitType::Camp);
    if (!unit) {
        engine::log::Error("Camp {} could not be built", unitId);
        return nullptr;
    }
    unit->Show();
    SetBuilding(unit, -1, -1);
    unit->SetObstacleFalse();
    // Membership in this list is what makes the loss count as camp damage in DestroyBuilding.
    bases_.push_back(unit->UniqueID());
    if (IBattleController* controller = Controller()) controller->CreateSetEnemyUnits(PivotAt(*unit), unit);
    return unit;
}

AUnit* FieldUnits::BuildStageBuilding(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                      const std::string& save, UnitType kind, IdList& list) {
    // The cells are not tested for preset units; the given position is used as it is.
    AUnit* unit = ExpectKind(Prepare(unitId, position, side, save, Record::StageStrength, Availability::None), kind);
    if (!unit) {
        engine::log::Error("Preset unit {} could not be built as a {}", unitId, kind == UnitType::Wall ? "wall" : "camp");
        return nullptr;
    }
    // Placed once more because the saved text and the preset components were applied after the
    // first placing, and SetBuilding works out the cell from where the unit stands.
    unit->SetActorPosition(position);
    SetBuilding(unit, -1, -1);
    unit->SetObstacleFalse();
    // The list chosen by the caller decides what the loss does later: a wall is just removed,
    // while an enemy base also consumes its record.
    list.push_back(unit->UniqueID());
    return unit;
}

AUnit* FieldUnits::BuildThirdStones(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                    const std::string& save) {
    return BuildStageBuilding(unitId, position, side, save, UnitType::Wall, walls_);
}

AUnit* FieldUnits::BuildEnemyBase(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                  const std::string& save) {
    AUnit* unit = BuildStageBuilding(unitId, position, side, save, UnitType::Camp, enemyBases_);
    if (!unit) return nullptr;
    // Counterpart of the ConsumeRecord call in DestroyBuilding, which passes the same amount and
    // tag when this base falls.
    RecordCentre::GetRecord(RecordType::BattleEnemyHp, 1, hooks_.enemyHpTag, RecordViewTime);
    if (IBattleController* controller = Controller()) controller->CreateSetEnemyUnits(PivotAt(*unit), unit);
    return unit;
}

AUnit* FieldUnits::BuildCannon(std::int32_t unitId) {
    // Only one cannon is tracked, so a standing one is taken off the field before the next is
    // built.
    if (AUnit* standing = AsUnit(Cannon())) {
        ActiveUnits_.erase(standing->UniqueID());
        UnitFactory::Recycle(standing);
    }
    // Reset before the build, so a failure below leaves no id of a recycled unit; 0 means that
    // there is no cannon.
    cannon_ = 0;
    UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
    vo.CombaterIdentity = static_cast<std::int32_t>(Combater::Player);
    // The view puts the cannon on its stand: it is not moved after it was built.
    AUnit* unit = ExpectKind(UnitFactory::BuildUnit(manager_.Body(), vo), UnitType::Camp);
    // Reporting the type Camp is not enough: the unit must also be of the Camp class, or it goes
    // back.
    if (unit && !dynamic_cast<Camp*>(unit)) {
        UnitFactory::Recycle(unit);
        unit = nullptr;
    }
    if (!unit) {
        engine::log::Warning("Unit {} builds no base cannon; the battle stands none", unitId);
        return nullptr;
    }
    manager_.PreSetUnitComponent(unit);
    unit->SetState(UnitState::Idle);
    cannon_ = unit->UniqueID();
    // Filed without SetBuilding, so the cannon blocks no cells and has no entry in
    // BuildingPositions_. Its removal therefore does without UnSetBuilding.
    ActiveUnits_[cannon_] = unit;
    return unit;
}

// Looked up by id on each call, so a cannon that has left ActiveUnits_ gives null and not an old
// pointer.
IUnit* FieldUnits::Cannon() const { return cannon_ == 0 ? nullptr : GetActiveUnitByUniqueID(cannon_); }

AUnit* FieldUnits::BuildDynamicBuilding(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                        const std::string& save, bool canBeDenied) {
    AUnit* unit = canBeDenied ? BuildAvailableBuildingOnMapNoSet(unitId, position, side, save)
                              : BuildAvailableBuildingOnMapNoSetWithNoDeny(unitId, position, side, save);
    if (!unit) return nullptr;
    unit->Show();
    SetBuilding(unit, -1, -1);
    dynamicBuildBuildings_.push_back(unit->UniqueID());
    return unit;
}

AUnit* FieldUnits::BuildStaticBuilding(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                       const std::string& save) {
    // Unlike a dynamic building, a static one has no choice of test: denied cells are always
    // considered.
    AUnit* unit = BuildAvailableBuildingOnMapNoSet(unitId, position, side, save);
    if (!unit) return nullptr;
    unit->Show();
    SetBuilding(unit, -1, -1);
    staticBuildings_.push_back(unit->UniqueID());
    return unit;
}

void FieldUnits::SetBuilding(IUnit* unit, std::int32_t x, std::int32_t z) {
    AUnit* u = AsUnit(unit);
    // A unit already set is neither moved nor blocked a second time; to move it, call
    // UnSetBuilding first.
    if (!u || BuildingPositions_.contains(u->UniqueID())) return;
    // With both at -1 the unit's position leads, and LocationIndex fills x and z for the calls
    // below. Otherwise the cell leads, and the unit is moved to it and shown.
    if (x == -1 && z == -1) {
        manager_.LocationIndex(PositionOf(*u), x, z);
    } else {
        u->SetActorPosition(manager_.LocationPosition(x, z));
        if (u->GO()) u->GO()->SetActive(true);
    }
    manager_.SetUnitBuildAvailable(false, x, z, unit);
    u->SetState(UnitState::Idle);
    MapWeightModifier::RegisterMapWeightUnit(unit);
    // Cell holds z as its second part, which is why UnSetBuilding reads it back as y.
    BuildingPositions_[u->UniqueID()] = Cell(x, z);
    ActiveUnits_[u->UniqueID()] = unit;
    if (hooks_.buildingsChanged) hooks_.buildingsChanged();
}

void FieldUnits::UnSetBuilding(IUnit* unit) {
    AUnit* u = AsUnit(unit);
    if (!u) return;
    auto it = BuildingPositions_.find(u->UniqueID());
    // A unit that was never set, or is already unset, ends here with nothing changed.
    if (it == BuildingPositions_.end()) return;
    // The footprint is freed where it was blocked, so the map and the positions agree
    // even for a building moved or stripped of its scene object since.
    manager_.SetUnitBuildAvailable(true, it->second.x, it->second.y, unit);
    MapWeightModifier::RemoveUnitMapWeight(unit);
    BuildingPositions_.erase(it);
    ActiveUnits_.erase(u->UniqueID());
    if (manager_.State() == BattleManagerMode::Buying) manager_.ReBuildMapEffectPlusValue();
    if (hooks_.buildingsChanged) hooks_.buildingsChanged();
}

AUnit* FieldUnits::BuildWarrior(std::int32_t unitId, const glm::vec3& position, std::int32_t side) {
    UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
    vo.CombaterIdentity = side;
    AUnit* unit = ExpectKind(UnitFactory::BuildUnit(manager_.Body(), vo), UnitType::Creature);
    if (!unit) {
        engine::log::Error("Warrior {} could not be made", unitId);
        return nullptr;
    }
    unit->SetActorPosition(position);
    hooks_.kinds.RegisterToUnitMap(*unit);
    manager_.PreSetUnitComponent(unit);
    warriors_.push_back(unit->UniqueID());
    ActiveUnits_[unit->UniqueID()] = unit;
    unit->SetState(UnitState::Idle);
    // The slot view is shown only for warriors built before the fight has started.
    if (!manager_.IsStartFight()) unit->ShowPlugSlotView();
    if (IsHero(vo)) HeroInstanceID_ = unit->UniqueID();
    // The counter goes up with each warrior and DestroyWarrior does not lower it, so a warrior
    // built after a loss does not repeat the priority of one still standing.
    hooks_.kinds.SetPathPriority(*unit, WarriorBuildCount_++);
    return unit;
}

void FieldUnits::BuildEnemyWarrior(const MonsterObj& monster, std::int32_t side, std::int32_t priority) {
    const std::int32_t point = monster.Point;
    // Passing this test is what allows Area(point) to be dereferenced further down; a point
    // without a born area fails it as well.
    if (!born_.OnGrid(point, BattleGrid::Columns, BattleGrid::Rows)) {
        if (born_.Area(point))
            engine::log::Warning("Monster {} not spawned: the born area of point {} lies off the grid", monster.UnitID,
                                 point);
        else
            engine::log::Warning("Monster {} not spawned: point {} has no born area", monster.UnitID, point);
        // When every spawn counts, a monster that could not be placed is reported too, so the
        // count keeps up with the monsters asked for.
        if (hooks_.countEverySpawn) {
            ++missedSpawns_;
            if (hooks_.spawnCounted) hooks_.spawnCounted(point);
        }
        return;
    }
    UnitVO vo = manager_.GetUnitResetVO(monster.UnitID, point);
    vo.CombaterIdentity = side;
    const UnitShape::Mask shape = UnitShape::GetShape(vo);
    const auto width = static_cast<std::int32_t>(shape.size());
    // The number of wait times serves as the number of spawns: three entries give 3.
    const auto spawnCount = static_cast<std::int32_t>(monster.WaitTime.size());
    glm::vec2 offset{0.f, 0.f};
    const bool countFirst = hooks_.countEverySpawn;
    // When every spawn counts, the offset is taken before the build, so a failed build still uses
    // up its place. Otherwise the same step waits until the unit exists. A monster that gets built
    // passes through exactly one of the two blocks.
    if (countFirst) {
        offset = born_.NextOffset(point, width, spawnCount);
        if (hooks_.spawnCounted) hooks_.spawnCounted(point);
    }
    AUnit* unit = ExpectKind(UnitFactory::BuildUnit(manager_.Body(), vo), UnitType::Creature);
    if (!unit) {
        // Unless every spawn counts, only monsters that stand on the field are counted
        // in the area and the plan.
        engine::log::Error("Creature {} could not be made", monster.UnitID);
        return;
    }
    const glm::vec3 base = manager_.LocationPosition(born_.Area(point)->x, born_.Area(point)->y);
    if (!countFirst) {
        offset = born_.NextOffset(point, width, spawnCount);
        if (hooks_.spawnCounted) hooks_.spawnCounted(point);
    }
    const float height = vo.isFlyCreatureUnitVO() ? FlyHeight : GroundHeight;
    // The offset is flat, so its y shifts z. A base at x 10, z 4 with offset (0.5, -1) puts a
    // walking monster at (10.5, 0.15, 3).
    const glm::vec3 at(base.x + offset.x, height, base.z + offset.y);
    unit->SetActorPosition(at);
    unit->SetAutoBornID(point);
    hooks_.kinds.SetPathPriority(*unit, priority);
    unit->SetState(UnitState::Idle);
    hooks_.kinds.RegisterToUnitMap(*unit);
    enemyWarriors_.push_back(unit->UniqueID());
    ActiveUnits_[unit->UniqueID()] = unit;
    if (IBattleController* controller = Controller()) controller->CreateSetEnemyUnits(at, unit);
}

AUnit* FieldUnits::BuildOrGetDeliver(std::int32_t unitId, const glm::vec3& position, std::int32_t side) {
    std::uint64_t known = 0;
    // One deliverer is kept per unit id: a known one is moved and set idle instead of being built
    // again. It keeps the side it was built with, as the argument is used only for a new unit.
    if (delivers_.TryGetValueByKey(unitId, known)) {
        auto it = ActiveUnits_.find(known);
        if (AUnit* unit = it == ActiveUnits_.end() ? nullptr : AsUnit(it->second)) {
            unit->SetActorPosition(position);
            unit->SetState(UnitState::Idle);
            return unit;
        }
        // The id outlived its unit, so the old pair is dropped before a new unit is added under
        // the same key.
        delivers_.RemoveByKey(unitId);
    }
    UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
    vo.CombaterIdentity = side;
    AUnit* unit = ExpectKind(UnitFactory::BuildUnit(manager_.Body(), vo), UnitType::Deliver);
    if (!unit) {
        engine::log::Error("Skill deliverer {} could not be made", unitId);
        return nullptr;
    }
    // Pairs the unit id with the unique id; DestroyDeliver later removes the pair from the other
    // end, by unique id.
    delivers_.Add(unitId, unit->UniqueID());
    ActiveUnits_[unit->UniqueID()] = unit;
    manager_.PreSetUnitComponent(unit);
    unit->SetActorPosition(position);
    unit->SetState(UnitState::Idle);
    return unit;
}

void FieldUnits::ActiveAllDeliverUnits() {
    const auto* troop = dynamic_cast<const Troop*>(manager_.PlayerTroop());
    if (!troop) return;
    for (std::int32_t id : troop->Delivers) {
        AUnit* deliver =
            BuildOrGetDeliver(id, glm::vec3(AUnit::FarParking), static_cast<std::int32_t>(Combater::Player));
        if (deliver && hooks_.armDelivers) deliver->ActiveBuffTriggers();
    }
}

bool FieldUnits::IsHero(const UnitVO& vo) const {
    // The hero is known either by the flag of its record or by the id that the line-up names. In
    // the second case a hero record that the line-up does not name counts as an ordinary warrior,
    // and -1 matches nothing.
    if (!hooks_.heroByLineUp) return vo.isHeroCreatureUnitVO();
    const auto* troop = dynamic_cast<const Troop*>(manager_.PlayerTroop());
    return troop && troop->Hero != -1 && troop->Hero == vo.ID;
}

// --- assistants ---

void FieldUnits::InitOrRefreshAllBattleAssistants() {
    // Old assistants must go first: new ones are filed under their own unique ids and would
    // otherwise stand beside them.
    ClearAllAssistants();
    auto& units = Singleton<UnitVODictionary>::Dock();
    // Only the enemy's assistants take the stage's strength.
    const std::pair<std::int32_t, bool> kinds[] = {{30000, false}, {30001, true}, {30010, false}, {30011, true}};
    for (const auto& [id, stage] : kinds) {
        UnitVO vo = stage ? manager_.GetUnitResetVO(id, -1) : units.GetUnitVOByID(id);
        IUnit* assistant = AssistantFactory::BuildAssistant(vo);
        auto* combat = dynamic_cast<ICombatUnit*>(assistant);
        // Without the combat interface there is no unique id to file the assistant under, so it
        // goes straight back.
        if (!combat) {
            AssistantFactory::Recycle(assistant);
            continue;
        }
        // Kept apart from ActiveUnits_, so assistants do not enter the creature counts of
        // FightEndTest.
        ActiveAssistants_[combat->UniqueID()] = assistant;
    }
}

void FieldUnits::ClearAllAssistants() {
    for (auto& [id, assistant] : ActiveAssistants_) AssistantFactory::Recycle(assistant);
    ActiveAssistants_.clear();
}

IUnit* FieldUnits::GetAAssistant(Combater side, AssistantType assistantType) const {
    for (const auto& [id, assistant] : ActiveAssistants_) {
        if (assistant->Side() != side) continue;
        // The kind is derived from the record id; an assistant whose id has no kind is skipped.
        const auto kind = AssistantFactory::KindOf(assistant->VO().ID);
        if (kind && kind->first == assistantType) return assistant;
    }
    return nullptr;
}

// --- destroying ---

bool FieldUnits::TryWin() {
    // Without a win condition this path never wins. A true result means that the battle has
    // already been ended.
    if (!hooks_.winCondition || !hooks_.winCondition()) return false;
    // Camp losses were only counted during the fight; a win settles them against the record in one
    // step.
    RecordCentre::ConsumeRecord(RecordType::BattleCampHP, battleSelDamage_, BattleType(), RecordViewTime);
    manager_.End(true);
    return true;
}

void FieldUnits::DestroyBuilding(IUnit* unit) {
    AUnit* u = AsUnit(unit);
    if (!u) return;
    const UnitType type = u->UType();
    if (type != UnitType::Camp && type != UnitType::Tower && type != UnitType::Wall) return;
    const std::uint64_t id = u->UniqueID();
    // The cannon is in no building list and blocks no cells, so it leaves before the list
    // handling, without a win test or an end test.
    if (id == cannon_) {
        // The cannon's loss ends the battle through the cannon itself.
        if (manager_.IsStartFight()) BattleSignals::Raise(&BattleSignals::UnitDestroyed, BattleSignals::Of(*u));
        cannon_ = 0;
        ActiveUnits_.erase(id);
        UnitFactory::Recycle(u);
        return;
    }
    // The chain stops at the first list that held the id. The camp lists are searched only if none
    // of these three did.
    const bool placed = Erase(dynamicBuildBuildings_, id) || Erase(staticBuildings_, id) || Erase(walls_, id);
    if (!placed && Erase(bases_, id)) {
        if (manager_.IsStartFight()) ++battleSelDamage_;
        // The record itself is not reduced yet, so the view gets the difference: a record of 10
        // after 2 losses shows 8.
        if (hooks_.showCampHp)
            hooks_.showCampHp(RecordCentre::CheckRecord(RecordType::BattleCampHP, BattleType()) - battleSelDamage_);
    } else if (!placed && Erase(enemyBases_, id)) {
        RecordCentre::ConsumeRecord(RecordType::BattleEnemyHp, 1, hooks_.enemyHpTag, RecordViewTime);
        manager_.ReBuildDynamicBuildAvailableWeight();
    }
    // Raised before the two calls below, while the building is still filed and its data can still
    // be read.
    if (manager_.IsStartFight()) BattleSignals::Raise(&BattleSignals::UnitDestroyed, BattleSignals::Of(*u));
    UnSetBuilding(unit);
    UnitFactory::Recycle(u);
    // A building's loss takes no creature: it never ends the fight as "no creature left".
    if (!TryWin()) FightEndTest(false);
}

void FieldUnits::DestroyCreature(IUnit* creature) {
    AUnit* u = AsUnit(creature);
    // Read now because the unit is recycled before the answer is needed.
    const bool playerCreature = u && u->Side() == Combater::Player && u->UType() == UnitType::Creature;
    // The id lists decide which way the creature goes, not its side. One that is in neither list
    // is not recycled here, but the tests below still run.
    if (u && Holds(warriors_, u->UniqueID()))
        DestroyWarrior(creature);
    else if (u && Holds(enemyWarriors_, u->UniqueID()))
        DestroyEnemyWarrior(creature);
    // Only the fall of the player's own creature can leave the player without one: a
    // monster killed by a tower on a field of buildings loses nothing.
    if (!TryWin() || hooks_.accelerateAfterWin) FightEndTest(playerCreature);
}

void FieldUnits::DestroyWarrior(IUnit* creature) {
    AUnit* u = AsUnit(creature);
    if (!u) return;
    const std::uint64_t id = u->UniqueID();
    // A warrior that is not filed skips the bookkeeping but is still recycled.
    if (ActiveUnits_.contains(id)) {
        Erase(warriors_, id);
        ActiveUnits_.erase(id);
        // Back to 0, the value for "no hero", so that HeroSkillDeliver does nothing from here on.
        if (id == HeroInstanceID_) HeroInstanceID_ = 0;
    }
    UnitFactory::Recycle(u);
}

void FieldUnits::DestroyEnemyWarrior(IUnit* creature) {
    AUnit* u = AsUnit(creature);
    if (!u) return;
    Erase(enemyWarriors_, u->UniqueID());
    ActiveUnits_.erase(u->UniqueID());
    UnitFactory::Recycle(u);
}

void FieldUnits::DestroyDeliver(IUnit* deliver) {
    AUnit* u = AsUnit(deliver);
    if (!u) return;
    if (ActiveUnits_.contains(u->UniqueID())) {
        delivers_.RemoveByValue(u->UniqueID());
        ActiveUnits_.erase(u->UniqueID());
    }
    UnitFactory::Recycle(u);
}

void FieldUnits::RecycleRegistered(const IdList& ids, std::uint64_t* hero) {
    // Ids that are no longer filed are skipped. If the hero's id is among the rest, the variable
    // behind the pointer is set to 0.
    for (std::uint64_t id : ids) {
        auto it = ActiveUnits_.find(id);
        if (it == ActiveUnits_.end()) continue;
        if (hero && id == *hero) *hero = 0;
        // The pointer is taken before the erase, which ends the iterator's validity, and the unit
        // is recycled only once the map no longer lists it.
        AUnit* u = AsUnit(it->second);
        ActiveUnits_.erase(it);
        UnitFactory::Recycle(u);
    }
}

void FieldUnits::DestroyAllMonsters() {
    // Moving the ids out empties the member first, so whatever recycling sets off cannot change
    // the list being walked.
    const IdList ids = std::exchange(enemyWarriors_, {});
    RecycleRegistered(ids, nullptr);
}

void FieldUnits::DestroyAllWarriors() {
    const IdList ids = std::exchange(warriors_, {});
    RecycleRegistered(ids, &HeroInstanceID_);
}

void FieldUnits::DestroyAllDeliver() {
    // The ids are copied before the clear, which would otherwise leave nothing to recycle.
    const IdList ids = delivers_.Values();
    delivers_.Clear();
    RecycleRegistered(ids, nullptr);
}

void FieldUnits::DestroyBuildingList(IdList& list) {
    // Each building passes through UnSetBuilding, so its cells are freed. Unlike DestroyBuilding,
    // this raises no signal, counts no camp damage and tests for no win.
    const IdList ids = std::exchange(list, {});
    for (std::uint64_t id : ids) {
        auto it = ActiveUnits_.find(id);
        if (it == ActiveUnits_.end()) continue;
        IUnit* unit = it->second;
        UnSetBuilding(unit);
        UnitFactory::Recycle(AsUnit(unit));
    }
}

void FieldUnits::DestroyAllDynamicBuildings() { DestroyBuildingList(dynamicBuildBuildings_); }

void FieldUnits::DestroyAllStaticBuildings() { DestroyBuildingList(staticBuildings_); }

void FieldUnits::DestroyAllStones() { DestroyBuildingList(walls_); }

void FieldUnits::DestroyAllCamps() {
    DestroyBuildingList(bases_);
    DestroyBuildingList(enemyBases_);
    // Handled apart from the two lists because the cannon's id is kept only in cannon_.
    if (AUnit* cannon = AsUnit(Cannon())) {
        ActiveUnits_.erase(cannon->UniqueID());
        UnitFactory::Recycle(cannon);
    }
    cannon_ = 0;
}

// Tests as if a creature of the player had fallen, so a field without one can end the battle here.
void FieldUnits::GameAccelerateTest() { FightEndTest(true); }

void FieldUnits::FightEndTest(bool playerCreatureFell) {
    // Outside a fight nothing is decided, so buildings and creatures can be removed without ending
    // a battle.
    if (!manager_.IsStartFight()) return;
    std::int32_t enemies = 0;
    std::int32_t players = 0;
    for (const auto& [id, unit] : ActiveUnits_) {
        if (unit->UType() != UnitType::Creature) continue;
        if (unit->Side() == Combater::Enemy) {
            ++enemies;
        } else if (unit->Side() == Combater::Player) {
            if (!unit->VO().isDeliverUnitVO()) {
                ++players;
            } else if (Define::Setting::StageSkillTurn) {
                // A deliverer counts as a player's creature while skill uses are left. With a
                // default of 1 and 2 added, counts of 0 to 2 keep the player in the fight and 3
                // does not.
                const SaveObject& save = Model::SaveObject();
                if (save.StateSkillDeliverCount <
                    Define::Setting::DefaultStageSkillDeliverPermission + save.StateSkillDeliverPermissionAdd)
                    ++players;
            }
        }
        // One creature on each side already means that nothing happens below, so the exact numbers
        // are not needed.
        if (enemies >= 1 && players >= 1) break;
    }
    if (players == 0) {
        // The player has no creature, but none was just lost, so the fight goes on; the speed-up
        // button is not offered either.
        if (!playerCreatureFell) return;
        Node* node = CurrentNode();
        // Running out of troops ends a bonus stage as a win. Elsewhere the fail reason is put on
        // the node before the battle is ended, so it is in place when End runs.
        if (node && node->type == BonusNodeType) {
            manager_.End(true);
            return;
        }
        if (node) node->isFinish = NoTroopsLeft;
        manager_.End(false);
    } else if (enemies == 0 && hooks_.showAccelerateButton) {
        hooks_.showAccelerateButton();
    }
}

// --- reactions to a death ---

void FieldUnits::RefreshBattleCreatureAIMemoryInclude(IUnit* dead) {
    auto* deadUnit = dynamic_cast<ICombatUnit*>(dead);
    if (!deadUnit) return;
    const std::uint64_t deadId = deadUnit->UniqueID();
    for (const IdList* list : {&enemyWarriors_, &warriors_}) {
        // A copy is walked and each id is looked up anew, so a re-plan that changes the lists or
        // the map cannot upset the loop.
        const IdList ids = *list;
        for (std::uint64_t id : ids) {
            auto it = ActiveUnits_.find(id);
            AUnit* creature = it == ActiveUnits_.end() ? nullptr : AsUnit(it->second);
            // Targets are compared by unique id; creatures aiming at something else keep their
            // plan.
            if (creature && creature->Target() && creature->Target()->UniqueID() == deadId)
                hooks_.kinds.RePlan(*creature);
        }
    }
}

void FieldUnits::ClearAllUnitBlock() {
    for (auto& [id, unit] : ActiveUnits_)
        if (AUnit* u = AsUnit(unit); u && u->IsAlive()) u->SetRoadBlockedFalse();
}

// --- lookups ---

IUnit* FieldUnits::GetActiveUnitByUnitID(std::int32_t unitId) const {
    // Several units can share a record id; the first one in the map's order is returned.
    for (const auto& [id, unit] : ActiveUnits_)
        if (unit->VO().ID == unitId) return unit;
    return nullptr;
}

IUnit* FieldUnits::GetActiveUnitByInstanceID(std::uint64_t instanceId) const {
    // The map is keyed by unique id, not by instance id, so this has to search through the units.
    for (const auto& [id, unit] : ActiveUnits_)
        if (const AUnit* u = AsUnit(unit); u && u->InstanceID() == instanceId) return unit;
    return nullptr;
}

IUnit* FieldUnits::GetActiveUnitByUniqueID(std::uint64_t uniqueId) const {
    auto it = ActiveUnits_.find(uniqueId);
    return it == ActiveUnits_.end() ? nullptr : it->second;
}

void FieldUnits::RegisterHero(IUnit* hero) {
    // A null or unsuitable argument leaves the registered hero as it was.
    if (auto* combat = dynamic_cast<ICombatUnit*>(hero)) HeroInstanceID_ = combat->UniqueID();
}

void FieldUnits::HeroSkillDeliver() {
    if (HeroInstanceID_ == 0) return;
    // An id whose unit has left the field finds null here, and no skill is delivered.
    if (AUnit* hero = AsUnit(GetActiveUnitByUniqueID(HeroInstanceID_))) hooks_.kinds.DeliverSpecialSkill(*hero, 0);
}

// --- speed-up ---

void FieldUnits::SetTimeScale(float scale) const {
    // The hook replaces the engine's time scale; the two are not both set.
    if (hooks_.setTimeScale)
        hooks_.setTimeScale(scale);
    else
        engine::Time::setTimeScale(scale);
}

void FieldUnits::ChangeGameAccelerate() {
    // The flag is turned first and then picks the scale: 2 when it has become true, 1 when it has
    // become false.
    isGameAccelerate_ = !isGameAccelerate_;
    SetTimeScale(isGameAccelerate_ ? 2.f : 1.f);
}

void FieldUnits::SetGameTimeSpeed(float speed) { SetTimeScale(speed); }

} // namespace KV
