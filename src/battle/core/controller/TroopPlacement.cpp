// Troop selection, the placement preview at the pointer, the settable tests and the
// placement itself with its payment and its record in the placed-troop history, and
// the tap handles of placed troops and enemy units.
#include "battle/core/controller/TroopPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "battle/combat/BattleSignals.h"
#include "battle/combat/buffs/BuffType.h"
#include "battle/core/controller/ControllerWorld.h"
#include "contracts/IControllerHud.h"
#include "contracts/Services.h"
#include "battle/core/controller/DropFeedback.h"
#include "battle/map/UnitTileMapManager.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/base/UnitShape.h"
#include "battle/units/camps/ADeliverUnit.h"
#include "battle/units/creatures/ACreature.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "data/store/RecordCentre.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {

constexpr std::int32_t kPlayer = static_cast<std::int32_t>(Combater::Player);
constexpr float kFlyHeight = 2.3f;
constexpr float kGroundHeight = 0.12f;
// Hit radius from which one passing corner of a pair is enough.
constexpr float kLargeRadius = 0.51f;
// Shown when PlaceSelection finds that the selection does not fit at the chosen position.
constexpr std::int32_t kUnsettableTip = 910007;
// "That would block the monsters' path".
constexpr std::int32_t kSealsTheWayTip = 910006;
const glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
const glm::vec4 kRed{1.f, 0.f, 0.f, 1.f};
const glm::vec4 kMagenta{1.f, 0.f, 1.f, 1.f};

using Offsets = std::vector<glm::vec2>;

// Unit offsets (x, z) of one placement by count 1 to 9, for a one-column footprint
// and for a wider one.
const std::array<Offsets, 9>& SingleOffsets() {
    // Row count - 1 holds exactly count offsets, which PlacementPositions relies on when it
    // indexes the table. Built on first use and shared after that.
    static const std::array<Offsets, 9> table = {{
        {{0.f, 0.f}},
        {{-0.5f, 0.f}, {0.5f, 0.f}},
        {{-0.5f, 0.75f}, {0.5f, 0.75f}, {-0.5f, -0.75f}},
        {{-0.5f, 0.75f}, {0.5f, 0.75f}, {-0.5f, -0.75f}, {0.5f, -0.75f}},
        {{-1.f, 0.75f}, {0.f, 0.75f}, {-1.f, -0.75f}, {0.f, -0.75f}, {1.f, 0.75f}},
        {{-1.f, 0.75f}, {0.f, 0.75f}, {-1.f, -0.75f}, {0.f, -0.75f}, {1.f, 0.75f}, {1.f, -0.75f}},
        {{-1.f, 1.f}, {0.f, 1.f}, {1.f, 1.f}, {-1.f, 0.f}, {0.f, 0.f}, {1.f, 0.f}, {-1.f, -1.f}},
        {{-1.f, 1.f}, {0.f, 1.f}, {1.f, 1.f}, {-1.f, 0.f}, {0.f, 0.f}, {1.f, 0.f}, {-1.f, -1.f}, {0.f, -1.f}},
        {{-1.f, 1.f}, {0.f, 1.f}, {1.f, 1.f}, {-1.f, 0.f}, {0.f, 0.f}, {1.f, 0.f}, {-1.f, -1.f}, {0.f, -1.f},
         {1.f, -1.f}},
    }};
    return table;
}
// The same patterns spread for wider units: x is doubled throughout, z is doubled up to six units
// and tripled from seven on. Both tables must keep nine rows.
const std::array<Offsets, 9>& DoubleOffsets() {
    static const std::array<Offsets, 9> table = {{
        {{0.f, 0.f}},
        {{-1.f, 0.f}, {1.f, 0.f}},
        {{-1.f, 1.5f}, {1.f, 1.5f}, {-1.f, -1.5f}},
        {{-1.f, 1.5f}, {1.f, 1.5f}, {-1.f, -1.5f}, {1.f, -1.5f}},
        {{-2.f, 1.5f}, {0.f, 1.5f}, {-2.f, -1.5f}, {0.f, -1.5f}, {2.f, 1.5f}},
        {{-2.f, 1.5f}, {0.f, 1.5f}, {-2.f, -1.5f}, {0.f, -1.5f}, {2.f, 1.5f}, {2.f, -1.5f}},
        {{-2.f, 3.f}, {0.f, 3.f}, {2.f, 3.f}, {-2.f, 0.f}, {0.f, 0.f}, {2.f, 0.f}, {-2.f, -3.f}},
        {{-2.f, 3.f}, {0.f, 3.f}, {2.f, 3.f}, {-2.f, 0.f}, {0.f, 0.f}, {2.f, 0.f}, {-2.f, -3.f}, {0.f, -3.f}},
        {{-2.f, 3.f}, {0.f, 3.f}, {2.f, 3.f}, {-2.f, 0.f}, {0.f, 0.f}, {2.f, 0.f}, {-2.f, -3.f}, {0.f, -3.f},
         {2.f, -3.f}},
    }};
    return table;
}

// The positions of one placement of `count` units of a record at `pos`; empty for a
// count outside 1 to 9.
std::vector<glm::vec3> PlacementPositions(const UnitVO& vo, const glm::vec3& pos, std::int32_t count) {
    std::vector<glm::vec3> positions;
    // Guards the table index below; the callers treat the empty result as a refusal.
    if (count < 1 || count > 9) return positions;
    const bool single = UnitShape::GetShape(vo).size() == 1;
    // The offset's y is a distance along z. Two narrow units at (4, 0, 6) go to (3.5, 0, 6) and
    // (4.5, 0, 6); two wide ones go to (3, 0, 6) and (5, 0, 6).
    for (const glm::vec2& offset : (single ? SingleOffsets() : DoubleOffsets())[count - 1])
        positions.push_back(pos + glm::vec3(offset.x, 0.f, offset.y));
    return positions;
}

// True when the deny areas apply to the unit. Only the DeployWithNoDeploy state lifts them, and a
// missing unit counts as deniable.
bool Deniable(const AUnit* unit) { return !unit || !unit->HasPreState(PreStateType::DeployWithNoDeploy); }

// The build-availability tests of one record at corner points of a position.
struct CornerTests {
    // Held by reference, so an instance is meant for use within one call and must not outlive the
    // grid.
    const IBattleGrid& grid;
    IBattleManager::Shape shape;
    bool deniable;
    float r;

    bool T(float x, float y, float z) const {
        const glm::vec3 q{x, y, z};
        // A deniable unit must pass both the deny test and the enemy base area test; any other
        // unit is asked a single, looser question.
        if (deniable)
            return grid.IsBuildAvailableWithDeny(q, shape) &&
                   grid.IsBuildAvailableInEnemyBaseDelayAreaWeightMap(q, shape);
        return grid.IsBuildAvailableWithNoDeny(q, shape);
    }
    bool TAir(const glm::vec3& q) const {
        // Flyers are never asked about the deny map, only about the enemy base area.
        return deniable ? grid.IsBuildAvailableInEnemyBaseDelayAreaWeightMap(q, shape)
                        : grid.IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(q, shape);
    }
    // The single point a flying unit is tested at, moved inwards when it lies off the grid.
    glm::vec3 AirPoint(const glm::vec3& p) const {
        // With r = 0.4, the point (5, 0, 5) becomes (4.5, 2.3, 4.4). If that is off the grid, x
        // moves up to 4.6.
        glm::vec3 q = p - glm::vec3(r + 0.1f, 0.f, 1.5f * r);
        q.y = kFlyHeight;
        if (!grid.InInBattle(q)) q.x += 0.1f;
        return q;
    }
    bool PairA(const glm::vec3& p) const {
        // Small units need both points, left and right of the centre: with r = 0.4 these are x +
        // 0.3 and x - 0.3, at z - 0.15. For large units one of two points beyond the lower z edge
        // will do: with r = 1, x - 0.1 or x - 0.9 at z - 1.65.
        if (r < kLargeRadius)
            return T(p.x + r - 0.1f, p.y, p.z - 0.15f) && T(p.x - r + 0.1f, p.y, p.z - 0.15f);
        return T(p.x - 0.1f, p.y, p.z - 1.5f * r - 0.15f) || T(p.x - r + 0.1f, p.y, p.z - 1.5f * r - 0.15f);
    }
    bool PairB(const glm::vec3& p) const {
        // The companion of PairA along z. With r = 0.4 both z + 0.45 and z - 0.45 must pass at x -
        // 0.1. With r = 1 one of z - 0.15 and z - 1.35 is enough, at x - 1.1. A ground unit fits
        // when either pair passes.
        if (r < kLargeRadius)
            return T(p.x - 0.1f, p.y, p.z + 1.5f * r - 0.15f) && T(p.x - 0.1f, p.y, p.z - 1.5f * r + 0.15f);
        return T(p.x - r - 0.1f, p.y, p.z - 0.15f) || T(p.x - r - 0.1f, p.y, p.z - 1.5f * r + 0.15f);
    }
    // Where a building of the record stands for a placement point.
    glm::vec3 BuildingPoint(const glm::vec3& p) const { return grid.SnapMapGrid(p - glm::vec3(0.5f, 0.f, 0.75f)); }
};

// Bundles the record's footprint and hit radius with the deny choice, so the preview, the check
// and the building step use the same corner points.
CornerTests TestsFor(const IBattleGrid& grid, const UnitVO& vo, bool deniable) {
    return {grid, UnitShape::GetShape(vo), deniable, vo.HitRadius};
}

void FaceForward(AUnit& unit) {
    // Turns the unit towards +z; one without a transform is left alone.
    if (unit.TF()) unit.TF()->SetRotation(engine::math::LookRotation(glm::vec3(0.f, 0.f, 1.f)));
}

} // namespace

void TroopPlacement::SelectTroopIdToSet(std::int32_t set) {
    // A copy, so marking the record as the player's below changes the selection and not the
    // dictionary.
    const UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(set);
    // ID 0 means there is no record. The selection is ended rather than kept, so an earlier troop
    // cannot be placed in the place of this one.
    if (vo.ID == 0) {
        engine::log::Warning("BattleControllerNew: unit {} has no record; nothing selected", set);
        EndSelection();
        return;
    }
    toSetUnitID = set;
    toSetUnitVO = vo;
    toSetUnitVO->CombaterIdentity = kPlayer;
    IBattleBody* fight = Fight();
    // Without a fight there is nobody to ask for the count, and one unit is assumed.
    toSetCount = fight ? fight->Placement().QueryUnitSetCount(set) : 1;
    // The type steers all later steps: 0 builds a creature, 1 a building, and 2 runs a deliver
    // skill that leaves no unit behind.
    toSetType = DropFeedback::SetTypeOf(set);
}

std::optional<std::vector<glm::vec3>> TroopPlacement::UpdateToSetPoses(const glm::vec3& pos, std::int32_t count) {
    // No value means that nothing is selected; an empty list means that the count is outside 1 to
    // 9. Callers treat the two differently.
    if (toSetUnitID == -1 || !toSetUnitVO) return std::nullopt;
    return PlacementPositions(*toSetUnitVO, pos, count);
}

void TroopPlacement::ShowSelectToSet(const glm::vec3& position, ControllerShowUnitFor showUnitFor,
                                     const std::optional<std::string>& UnitSaveValue) {
    const bool set = showUnitFor == ControllerShowUnitFor::Set;
    // The Set preview stands where the troop would really land, on the normalized grid position,
    // while the Move preview follows the pointer's raw point.
    const glm::vec3 pos = set ? ControllerWorld::NormalizeDoubleGridSetPos(Fight(), position) : position;
    const auto positions = UpdateToSetPoses(pos, toSetCount);
    if (!positions) return;
    if (positions->empty()) {
        engine::log::Warning("BattleControllerNew: unit {} places {} at once; only 1 to 9 can be shown", toSetUnitID,
                             toSetCount);
        return;
    }
    UnitList& preview = set ? toShowSetUnits : toShowMovedUnits;
    IBattleBody* fight = Fight();
    // Builds only the units still lacking, so later calls move the existing ones. A preview left
    // from another selection would be reused, so ClearSelectUnitPreview has to run between
    // selections. The empty test above has ruled out counts below 1, so the cast cannot turn a
    // negative count into a huge size.
    while (preview.size() < static_cast<std::size_t>(toSetCount)) {
        AUnit* unit = UnitFactory::BuildUnit(fight, *toSetUnitVO);
        if (!unit) {
            engine::log::Warning("BattleControllerNew: no preview unit could be built for unit {}", toSetUnitID);
            // Leaves the loop but not the method, so the units already built are still moved.
            break;
        }
        // Applied only when the unit is built; a save value passed on a later call does not reach
        // units already in the preview.
        if (UnitSaveValue) unit->FromSaveValue(*UnitSaveValue);
        if (toSetType == 0) FaceForward(*unit);
        if (set) unit->Hide();
        unit->SetObstacleFalse();
        if (fight) fight->Placement().PreSetUnitComponent(unit);
        preview.push_back(unit);
    }
    bool allOnGrid = true;
    // The call stands before the && so that every unit is moved; the other way round, the first
    // one off the grid would stop the rest from following.
    for (std::size_t i = 0; i < preview.size() && i < positions->size(); ++i)
        allOnGrid = ShowSelectUnitAtPos(preview[i], (*positions)[i], showUnitFor) && allOnGrid;
    // The marker belongs to the Set preview alone. It stands at the snapped centre only while all
    // shown units are on the grid.
    if (!set) return;
    if (allOnGrid) {
        if (engine::GameObject* marker = ControllerWorld::Marker(toShowMovedUnitsSign, "SelectMassifHandle"))
            marker->transform().SetPosition(pos);
    } else if (toShowMovedUnitsSign) {
        GameObjectExtension::Destroy(toShowMovedUnitsSign.get());
        // Emptied after the destroy, so that the next call does not use a marker that is gone.
        toShowMovedUnitsSign = {};
    }
}

bool TroopPlacement::ShowSelectUnitAtPos(AUnit* unit, const glm::vec3& pos, ControllerShowUnitFor showUnitFor) {
    IBattleBody* fight = Fight();
    if (!unit || !fight || !toSetUnitVO) return false;
    const bool set = showUnitFor == ControllerShowUnitFor::Set;
    // This is also the return value: it tells whether the position is on the grid, not whether the
    // unit may be placed there. The latter shows only in the colours below.
    const bool onGrid = fight->Grid().InInBattle(pos);
    // Set units stay hidden and serve for their range circles; Move units are shown. Off the grid
    // the visibility is left as it was.
    if (onGrid) set ? unit->Hide() : unit->Show();

    glm::vec3 at = pos;
    at.y = toSetUnitVO->isFlyCreatureUnitVO() ? kFlyHeight : kGroundHeight;
    if (toSetType == 1) {
        // Must match CornerTests::BuildingPoint, or the preview would stand on another cell than
        // the finished building. A position of (4, 0, 6) hands (3.5, 0, 5.25) to the snap.
        at = fight->Grid().SnapMapGrid(pos - glm::vec3(0.5f, 0.f, 0.75f));
        at.y = pos.y;
    }
    unit->SetActorPosition(at);

    AttributeCurVO& attr = unit->CurAttr();
    // Circles and colours are for Set units that reach further than 1.5; a maximum range of
    // exactly 1.5 still ends here.
    if (!set || attr.RangeMax() <= 1.5f) return onGrid;
    bool valid = true;
    // A deliver skill can go anywhere, so it skips the tests and stays valid, as in
    // IsSelectedTroopSettable.
    if (toSetType != 2) {
        const CornerTests tests = TestsFor(fight->Grid(), *toSetUnitVO, Deniable(unit));
        UnitTileMapManager* tiles = fight->Grid().UnitEffectMapManager();
        // Without a tile map manager no conflict is assumed.
        const bool conflict = tiles && tiles->IsConflictExistUnit(unit);
        if (toSetUnitVO->isFlyCreatureUnitVO())
            valid = tests.TAir(tests.AirPoint(at)) && !conflict;
        else
            valid = tests.PairA(at) || (tests.PairB(at) && !conflict);
    }
    if (valid) {
        unit->SetAttackCircleColor(kWhite);
        if (toSetType == 2)
            unit->TurnColor(kMagenta);
        else
            unit->ResetToDefaultColor();
        // The circles take a diameter, hence the doubling: a range of 3 gives 6. The pivot is read
        // after SetActorPosition, so the circles follow the new place.
        unit->SetInnerAttackCircle(unit->PivotPosition(), 2.f * attr.RangeMin());
        unit->SetOuterAttackCircle(unit->PivotPosition(), 2.f * attr.RangeMax());
    } else {
        unit->SetAttackCircleColor(kRed);
        unit->TurnColor(kMagenta);
        // An invalid place shows no range at all, so circles left from a valid place must be
        // switched off.
        unit->SetInnerAttackCircleFalse();
        unit->SetOuterAttackCircleFalse();
    }
    return onGrid;
}

// Removes the previews and the marker but keeps the selected id, record, type and count;
// PlaceSelection relies on this, as it clears first and places afterwards.
void TroopPlacement::ClearSelectUnitPreview() {
    CloseDragCard();
    for (UnitList* preview : {&toShowSetUnits, &toShowMovedUnits}) {
        // The units go back to the factory, so the list has to be emptied with them, or the next
        // preview would move recycled units.
        for (AUnit* unit : *preview) UnitFactory::Recycle(unit);
        preview->clear();
    }
    if (toShowMovedUnitsSign) {
        GameObjectExtension::Destroy(toShowMovedUnitsSign.get());
        toShowMovedUnitsSign = {};
    }
}

bool TroopPlacement::IsSelectTroopSettablePos(const glm::vec3& pos, std::int32_t typeToSet, std::int32_t countToSet,
                                              IUnit* aUnit) {
    // The cast yields null for a null or foreign unit. The Set preview, then the Move preview and
    // at last the selected record stand in for it.
    AUnit* unit = dynamic_cast<AUnit*>(aUnit);
    if (!unit && !toShowSetUnits.empty()) unit = toShowSetUnits.front();
    if (!unit && !toShowMovedUnits.empty()) unit = toShowMovedUnits.front();
    // Without a unit to ask, the selection is taken as deniable: the stricter test.
    const UnitVO* vo = unit ? &unit->VO() : (toSetUnitVO ? &*toSetUnitVO : nullptr);
    if (!vo) return false;
    return IsSelectedTroopSettable(pos, Deniable(unit), vo, typeToSet, countToSet);
}

bool TroopPlacement::IsSelectedTroopSettable(const glm::vec3& pos, bool CanBeDenied, const UnitVO* unitVOToSet,
                                             std::int32_t typeToSet, std::int32_t countToSet) {
    // The caller's record goes first and the selected one is the fallback; with neither, or
    // without a fight, nothing is settable.
    const UnitVO* vo = unitVOToSet ? unitVOToSet : (toSetUnitVO ? &*toSetUnitVO : nullptr);
    IBattleBody* fight = Fight();
    if (!vo || !fight) return false;
    // Deliver skills are not bound to the grid tests, and this also comes before the count check.
    if (typeToSet == 2) return true;
    const std::vector<glm::vec3> positions = PlacementPositions(*vo, pos, countToSet);
    if (positions.empty()) return false;
    const CornerTests tests = TestsFor(fight->Grid(), *vo, CanBeDenied);
    // Taken by value because the ground branch changes q.y. One failing position refuses the whole
    // group, so a troop of four is never accepted as three.
    for (glm::vec3 q : positions) {
        bool ok = false;
        if (typeToSet == 1) {
            // A building is tested at the snapped point where it will stand, not at the placement
            // point.
            const glm::vec3 s = tests.BuildingPoint(q);
            ok = CanBeDenied ? fight->Grid().IsBuildAvailableWithDeny(s, tests.shape) &&
                                   fight->Grid().IsBuildAvailableInEnemyBaseDelayAreaWeightMap(s, tests.shape)
                             : fight->Grid().IsBuildAvailableWithNoDeny(s, tests.shape);
        } else if (vo->isFlyCreatureUnitVO()) {
            ok = tests.TAir(tests.AirPoint(q));
        } else {
            // PairA and PairB pass the height on to the grid, so it is set to the level that the
            // preview and SetSelectUnitAtPos test at too.
            q.y = kGroundHeight;
            ok = tests.PairA(q) || tests.PairB(q);
        }
        if (!ok) return false;
    }
    return true;
}

// Gives no value when the placement is refused, and otherwise the units built, which is an empty
// list for a deliver skill. Each return ends the selection, so the caller must select again before
// another attempt. The checks run first, then the building, then the payment.
std::optional<std::vector<IUnit*>> TroopPlacement::PlaceSelection(const glm::vec3& position, bool needPermission,
                                                                  const std::optional<std::string>& UnitSaveValue,
                                                                  bool charge) {
    const glm::vec3 pos = ControllerWorld::NormalizeDoubleGridSetPos(Fight(), position);
    // Only the placement preview tells whether the selection ignores the deny areas;
    // without one it is taken as deniable.
    const bool deniable = toShowSetUnits.empty() || Deniable(toShowSetUnits.front());
    // Has to come after the deny state is read, since it recycles the unit that was asked.
    ClearSelectUnitPreview();
    IBattleBody* fight = Fight();
    const std::int32_t id = toSetUnitID;
    const auto positions = UpdateToSetPoses(pos, toSetCount);
    // Permission is only requested here; GetUnitSetPermission follows at the end, once something
    // has been built, so a refusal in between does not reach it.
    if (!fight || !positions || (needPermission && !fight->Placement().RequestUnitSetPermission(id))) {
        EndSelection();
        return std::nullopt;
    }
    if (positions->empty()) {
        engine::log::Warning("BattleControllerNew: unit {} places {} at once; refused (1 to 9)", id, toSetCount);
        EndSelection();
        return std::nullopt;
    }
    // The record can be dereferenced because UpdateToSetPoses gives positions only when one is
    // selected.
    if (!IsSelectedTroopSettable(pos, deniable, &*toSetUnitVO, toSetType, toSetCount)) {
        DropFeedback::Tip(kUnsettableTip);
        EndSelection();
        return std::nullopt;
    }
    // A building that would leave the monsters no way across the field would make the
    // battle one that cannot be won: it is refused.
    if (toSetType == 1) {
        const CornerTests tests = TestsFor(fight->Grid(), *toSetUnitVO, deniable);
        const bool seals = std::any_of(positions->begin(), positions->end(), [&](const glm::vec3& at) {
            // Asks about the same snapped point that SetSelectUnitAtPos builds on. One building
            // that closes the way refuses the whole placement.
            return !fight->Grid().LeavesMonstersAWay(tests.BuildingPoint(at), tests.shape);
        });
        if (seals) {
            DropFeedback::Tip(kSealsTheWayTip);
            EndSelection();
            return std::nullopt;
        }
    }
    // A new placement is checked before anything is built and paid once; a troop that
    // already stood on the field is placed again without paying.
    const std::int32_t cost = charge ? fight->Placement().QueryUnitSetCost(id) : 0;
    // Having exactly the cost is enough: 30 Qi pays for a cost of 30, while 29 is refused.
    if (cost > 0 && RecordCentre::CheckRecord(RecordType::BattleQi, ControllerWorld::BattleTag(Fight())) < cost) {
        engine::log::Info("BattleControllerNew: unit {} costs {} Qi, more than there is; not placed", id, cost);
        EndSelection();
        return std::nullopt;
    }

    std::vector<IUnit*> units;
    for (const glm::vec3& at : *positions) {
        // Tests each position once more while building, so one may yield null even after the group
        // has passed. Such a position is skipped and the others still stand.
        AUnit* unit = SetSelectUnitAtPos(at, deniable);
        if (!unit) continue;
        // Restores the saved state on each unit, so a dragged troop comes back as it was picked
        // up.
        if (UnitSaveValue) unit->FromSaveValue(*UnitSaveValue);
        units.push_back(unit);
    }
    // A deliverer leaves no unit behind; its skill is what was paid for.
    const bool built = toSetType == 2 || !units.empty();
    // Only troops placed before the fight starts get a handle and a record; later ones cannot be
    // picked up through the history.
    if (!units.empty() && toSetType != 2 && !fight->Life().IsStartFight()) {
        UnitList placed;
        for (IUnit* unit : units) placed.push_back(dynamic_cast<AUnit*>(unit));
        // Kind 1 marks creatures and 0 everything else; RemoveCachedTroop chooses its way of
        // destroying by it.
        CacheSetTroops(units.front()->UType() == UnitType::Creature ? 1 : 0, toSetUnitVO->ID, placed, pos);
    }
    if (built) {
        // Paid after building and once for the whole group, not per unit, so a placement that
        // built nothing costs nothing.
        if (cost > 0) RecordCentre::ConsumeRecord(RecordType::BattleQi, cost, ControllerWorld::BattleTag(Fight()), 0.5f);
        if (needPermission) fight->Placement().GetUnitSetPermission(id);
        // The signal is for new placements. A troop put back after a drag is not charged and
        // raises none, so it is not counted twice.
        if (charge)
            for (IUnit* unit : units)
                if (auto* placed = dynamic_cast<AUnit*>(unit))
                    BattleSignals::Raise(&BattleSignals::UnitPlaced, BattleSignals::Of(*placed));
    }
    // Must stay last, as it resets the type and record read above.
    EndSelection();
    return units;
}

AUnit* TroopPlacement::SetSelectUnitAtPos(const glm::vec3& p, bool HasDenyPreState) {
    IBattleBody* fight = Fight();
    if (!fight || !toSetUnitVO) return nullptr;
    const CornerTests tests = TestsFor(fight->Grid(), *toSetUnitVO, HasDenyPreState);
    // The skill starts at once and null is the normal result, which is why PlaceSelection counts
    // type 2 as built without any unit.
    if (toSetType == 2) {
        StartDeliverSkill(toSetUnitID, {p.x, kGroundHeight, p.z});
        return nullptr;
    }
    if (toSetType == 0) {
        ACreature* creature = nullptr;
        if (toSetUnitVO->isFlyCreatureUnitVO()) {
            // The flyer is tested at the shifted air point but built above the placement point
            // itself: p.y = 0 gives a height of 2.3.
            const glm::vec3 q = tests.AirPoint(p);
            if (HasDenyPreState && !fight->Grid().IsBuildAvailableInEnemyBaseDelayAreaWeightMap(q, tests.shape))
                return nullptr;
            creature = fight->Units().BuildWarrior(toSetUnitID, {p.x, p.y + kFlyHeight, p.z}, kPlayer);
        } else {
            // Two heights are in use: the corners are tested at 0.12, while the creature is built
            // 0.01 above the placement point.
            const glm::vec3 corner{p.x, kGroundHeight, p.z};
            if (!tests.PairA(corner) && !tests.PairB(corner)) return nullptr;
            creature = fight->Units().BuildWarrior(toSetUnitID, {p.x, p.y + 0.01f, p.z}, kPlayer);
        }
        if (creature) FaceForward(*creature);
        return creature;
    }
    const glm::vec3 s = tests.BuildingPoint(p);
    // The rule picks the point for the deny test: the snapped point s, or the placement point p.
    // The building stands at s in both cases.
    if (rules.testsBuildingWhereItStands) {
        if (!tests.T(s.x, s.y, s.z)) return nullptr;
    } else {
        const bool available = HasDenyPreState
                                   ? fight->Grid().IsBuildAvailableWithDeny(p, tests.shape) &&
                                         fight->Grid().IsBuildAvailableInEnemyBaseDelayAreaWeightMap(s, tests.shape)
                                   : fight->Grid().IsBuildAvailableWithNoDeny(p, tests.shape);
        if (!available) return nullptr;
    }
    // The cast also passes on a null result, which PlaceSelection skips.
    return dynamic_cast<AUnit*>(fight->Units().BuildDynamicBuilding(toSetUnitID, s, kPlayer, "", HasDenyPreState));
}

void TroopPlacement::CacheSetTroops(std::int32_t type, std::int32_t uid, const UnitList& aUnits, const glm::vec3& pos) {
    IBattleBody* fight = Fight();
    // The handle is both what the pointer hits and the key of the troop's record, so each
    // placement gets its own.
    engine::GameObject* handle = ControllerWorld::CloneAssign("SelectUnitHandle");
    if (!handle) {
        // Told once a deployment: without the template placed troops cannot be picked.
        if (setTroopsHistory.empty())
            engine::log::Warning(
                "BattleControllerNew: template SelectUnitHandle missing; placed troops get bare handles");
        // The bare handle still keys the record, so the history stays complete and LocationHandle
        // can find the troop.
        handle = engine::GameObject::Create("SelectUnitHandle");
    }
    handle->transform().SetPosition(pos);
    // Without a fight the cell stays at -1000, far from any real cell, so isHandleConflict matches
    // no place on the field. CellOfHandle gives the same value for an unknown handle.
    std::int32_t x = -1000, z = -1000;
    if (fight) fight->Grid().LocationIndex(pos, x, z);
    setTroopsHistory.try_emplace(handle, PlacedTroop{type, uid, {x, z}, aUnits});
}

void TroopPlacement::StartDeliverSkill(std::int32_t unitId, const glm::vec3& setpos) {
    IBattleBody* fight = Fight();
    if (!fight) return;
    // When no deliverer is available, nothing happens.
    if (ADeliverUnit* deliver = fight->Units().BuildOrGetDeliver(unitId, setpos, kPlayer)) deliver->Deliver();
}

// Drops the previews and the selection together; troops already placed and their handles stay.
void TroopPlacement::CancelSelectTroop() {
    ClearSelectUnitPreview();
    EndSelection();
}

void TroopPlacement::EndSelection() {
    // With id -1 and no record, UpdateToSetPoses gives no value, so the preview and the placement
    // stop early. The count is left alone, as the next selection sets it.
    toSetUnitID = -1;
    toSetType = -1;
    toSetUnitVO.reset();
}

void TroopPlacement::ResetSelection() {
    // Only forgets the pointers; ClearSelectUnitPreview is the method that hands the units back to
    // the factory. The selected id and record are not touched either.
    toShowSetUnits.clear();
    toShowMovedUnits.clear();
    toSetCount = Define::Setting::DefaultTroopSetCount;
}

void TroopPlacement::CloseDragCard() {
    // Doubles as the flag for an open card, so the HUD is told once even though the release and
    // the preview clearing both come through here.
    if (!toSetUnitUIDrag) return;
    Services::Get<IControllerHud>().CloseDragCard();
    toSetUnitUIDrag = nullptr;
}

// ---- Tap handles ----

void TroopPlacement::CreateSetEnemyUnits(const glm::vec3& position, IUnit* unit) {
    engine::GameObject* handle = ControllerWorld::CloneAssign("SelectEnemyHandle");
    // Without the template there is no handle, so this enemy cannot be tapped for its sheet.
    if (!handle) return;
    handle->transform().SetPosition(position);
    setEnemyUnits.insert_or_assign(handle, EnemyHandle{position, dynamic_cast<AUnit*>(unit)});
}

void TroopPlacement::ReleaseSetUnitCache() {
    // Destroys the handles only; the units they stand for are left alone. The tables are emptied
    // along with them, since they are keyed by the destroyed objects.
    for (auto& [handle, troop] : setTroopsHistory) GameObjectExtension::Destroy(handle, 0.f);
    setTroopsHistory.clear();
    for (auto& [handle, enemy] : setEnemyUnits) GameObjectExtension::Destroy(handle, 0.f);
    setEnemyUnits.clear();
}

// Takes the whole troop off the field: record, units and handle. Pointers into its record are dead
// afterwards, so callers copy what they need first. An unknown or null handle is ignored.
void TroopPlacement::RemoveCachedTroop(engine::GameObject* handle) {
    const PlacedTroop* placed = handle ? setTroopsHistory.get(handle) : nullptr;
    if (!placed) return;
    // Taken out first: destroying a unit may call back into the history.
    const PlacedTroop troop = *placed;
    setTroopsHistory.erase(handle);
    if (IBattleBody* fight = Fight())
        for (AUnit* unit : troop.Units) {
            if (!unit) continue;
            // The kind was stored by CacheSetTroops; buildings and creatures have to go through
            // different calls.
            if (troop.Kind == 0)
                fight->Units().DestroyBuilding(unit);
            else
                fight->Units().DestroyCreature(dynamic_cast<ACreature*>(unit));
        }
    // The handle goes last, and also when there is no fight to destroy the units.
    GameObjectExtension::Destroy(handle);
}

std::deque<engine::GameObject*> TroopPlacement::LocationHandle(std::int32_t ix, std::int32_t iz) const {
    std::deque<engine::GameObject*> handles;
    // Cell.y holds the z index. The result covers the 3 by 3 block around the given cell, so it
    // can hold several handles; they still belong to the history.
    for (const auto& [handle, troop] : setTroopsHistory)
        if (isHandleConflict(troop.Cell.x, troop.Cell.y, ix, iz)) handles.push_back(handle);
    return handles;
}

bool TroopPlacement::isHandleConflict(std::int32_t ix, std::int32_t iz, std::int32_t ix1, std::int32_t iz1) {
    // Neighbours count as a conflict, diagonals too: (4, 7) meets (5, 6) but not (6, 7).
    return std::abs(ix - ix1) <= 1 && std::abs(iz - iz1) <= 1;
}

AUnit* TroopPlacement::FirstUnitOf(engine::GameObject* handle) const {
    const PlacedTroop* troop = handle ? setTroopsHistory.get(handle) : nullptr;
    // Null stands for no handle, an unknown handle or a troop without units.
    return troop && !troop->Units.empty() ? troop->Units.front() : nullptr;
}

TroopPlacement::Cell TroopPlacement::CellOfHandle(engine::GameObject* handle) const {
    const PlacedTroop* troop = handle ? setTroopsHistory.get(handle) : nullptr;
    // -1000 lies more than one step from every real cell, so an unknown handle conflicts with none
    // of them.
    return troop ? troop->Cell : Cell{-1000, -1000};
}

std::int32_t TroopPlacement::TroopIdOfHandle(engine::GameObject* handle) const {
    const PlacedTroop* troop = handle ? setTroopsHistory.get(handle) : nullptr;
    // 0 is no valid unit id: SelectTroopIdToSet treats a record with ID 0 as missing.
    return troop ? troop->UnitId : 0;
}

} // namespace KV
