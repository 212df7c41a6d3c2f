// Releasing a dragged troop: sold, merged, put on or swapped with a bench stage,
// placed, moved or swapped on the field, or put back where it came from. Every path
// returns one placement permission for each troop it takes off the field and takes
// one for each troop it builds, so the manager's pool counts the free field places;
// no path loses the dragged troop or the one it displaces.
#include <cmath>
#include <algorithm>
#include <string>

#include "battle/manager/controller/BattleControllerNew.h"
#include "battle/manager/controller/ControllerScreens.h"
#include "battle/manager/controller/DropFeedback.h"
#include "battle/units/base/AUnit.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "core/media/InputSystem.h"
#include "data/model/Model.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {

constexpr std::int32_t kTopStarTip = 940207;
constexpr std::int32_t kNoPermissionTip = 940208;
constexpr std::int32_t kTutorialMergeText = 949016;
// Merges stop at this star level.
constexpr std::int32_t kTopStar = 4;

ControllerScreens& Screens() { return Singleton<ControllerScreens>::Dock(); }

// Turns a world position into its grid cell; LocationIndex writes the two halves through the
// references it is given.
glm::ivec2 CellOf(const IBattleManager& manager, const glm::vec3& position) {
    glm::ivec2 cell{0, 0};
    manager.LocationIndex(position, cell.x, cell.y);
    return cell;
}

} // namespace

// ---- shared steps ----

std::int32_t BattleControllerNew::TroopSaleValue(std::int32_t starLevel) {
    // The price doubles with each star level: level 0 sells for the base price, level 1 for twice
    // and level 3 for eight times that. A fraction is cut off by the cast.
    return static_cast<std::int32_t>(Define::Setting::DefaultCallTroopSellPriceForEveryStar *
                                     std::pow(2.0, static_cast<double>(starLevel)));
}

// Both links must be filled in and both tests must pass: the pointer is over the call-or-sell
// button and that button is in state 2. Without the pages nothing can be sold.
bool BattleControllerNew::PointerOnSellButton() const {
    const ControllerScreens& screens = Singleton<ControllerScreens>::Dock();
    if (!screens.FirstUiHitName || !screens.TroopButtonState) return false;
    return screens.FirstUiHitName(InputSystem::sPointerPosition()) == "CallOrSellTroop" &&
           screens.TroopButtonState() == 2;
}

void BattleControllerNew::RefreshCallPageIfShown() {
    ControllerScreens& screens = Screens();
    if (screens.CallPageShown && screens.CallPageShown() && screens.RefreshCallPage && deployCallUnitsCached_)
        screens.RefreshCallPage(*deployCallUnitsCached_, false);
}

void BattleControllerNew::ShowMergeResult(const std::string& merged, const glm::vec3& position) {
    // A zero means that the merged save text holds no rolled component to show.
    if (const std::int32_t component = DropFeedback::RolledComponent(merged))
        if (auto& tips = Screens().ShowBufferTips) tips(component, position);
}

void BattleControllerNew::ShowTutorialMerge() {
    if (!DropFeedback::IsTutorialBattle()) return;
    if (auto& show = Screens().ShowSynthesisResult) show(kTutorialMergeText);
}

// Finds a bench place for a troop that has lost its own. During deployment the first empty place
// that is no holder takes it, and a full bench gets an extra holder, so a lack of room does not
// lose the troop.
void BattleControllerNew::KeepOnBench(std::int32_t unitId, const std::string& save) {
    auto entry = std::make_shared<EntryPair>(unitId, save);
    if (deployCachedDataDic_) {
        for (auto& [place, held] : *deployCachedDataDic_)
            if (!held && !IsHolder(place)) {
                held = entry;
                return;
            }
        AddHolder(entry);
        return;
    }
    engine::log::Warning("BattleControllerNew: troop {} kept on the bench outside deployment", unitId);
    PushNewCacheUnit(unitId, true);
}

// Selects and previews the troop if needed, then builds it at the point. An empty result means
// nothing was built and the permission count is as before the call. With giveBack the caller's
// permission is returned first, so a troop that already holds one can be rebuilt while the pool is
// at 0: the count goes 0, 1 and back to 0.
std::vector<IUnit*> BattleControllerNew::PlaceAgain(std::int32_t unitId, const glm::vec3& point,
                                                    const std::string& save, bool giveBack, bool charge) {
    IBattleManager* manager = Manager();
    if (!manager) return {};
    if (toSetUnitID != unitId) {
        ClearSelectUnitPreview();
        SelectTroopIdToSet(unitId);
    }
    // An existing preview of the same troop is reused; one is made only when none is shown.
    if (toShowSetUnits.empty()) ShowSelectToSet(point, ControllerShowUnitFor::Set, save);
    if (giveBack) manager->PushUnitSetPermission(unitId, 1);
    // charge is true where a troop comes from the bench and false where one already on the field
    // is set again.
    auto units = charge ? SetSelectTroop(point, true, save) : SetPlacedTroop(point, true, save);
    if (units && !units->empty()) return *units;
    // Nothing was built, so the permission just given back is taken again.
    if (giveBack) manager->GetUnitSetPermission(unitId);
    return {};
}

// ---- from the bench ----

void BattleControllerNew::MergeIntoStage(engine::GameObject* stage, const Entry& there) {
    IBattleManager* manager = Manager();
    if (!manager || !there) return;
    const std::string merged = manager->CombineUnit(pickUnitId_, PickUnitSave.value_or(""), there->Value);
    SetEntry(stage, std::make_shared<EntryPair>(pickUnitId_, merged));
    DropFeedback::MergeEffect(DropFeedback::StageAnchor(stage));
    ShowMergeResult(merged, stage->transform().position() + glm::vec3(0.f, 4.f, 0.f));
    ShowTutorialMerge();
    ConfirmModify();
}

void BattleControllerNew::BackToCache() {
    // The stage the troop came from may no longer count as a bench place; then any free place will
    // do.
    if (!IsBenchPlace(dragFromCachedStageGO)) {
        KeepOnBench(pickUnitId_, PickUnitSave.value_or(""));
    } else {
        SetEntry(dragFromCachedStageGO, std::make_shared<EntryPair>(pickUnitId_, PickUnitSave.value_or("")));
    }
    CancelSelectTroop();
}

// Returns false, with nothing changed, for a hero or when the pointer is not on the sell button,
// so the caller can go on to its other drop cases. A troop from the field also gives up its
// recorded cell and its permission; a bench troop has neither.
bool BattleControllerNew::TrySellTroop(bool fromField) {
    const std::int32_t id = pickUnitId_;
    if (DropFeedback::IsHero(id) || !PointerOnSellButton()) return false;
    IBattleManager* manager = Manager();
    if (fromField && manager) {
        const Cell from = CellOf(*manager, PickUnitSelectPosition);
        manager->RemoveTroopSetPos(id, from.x, from.y);
    }
    const std::int32_t value = TroopSaleValue(PickUnitStarLevel);
    SellUnitStarChangeCached += value;
    CancelSelectTroop();
    if (auto& sellable = Screens().SetSellable) sellable(false, value);
    DropFeedback::SummonSound();
    if (const auto plugged = GetPlugedComponents(PickUnitSave))
        for (std::int32_t component : *plugged) {
            // Components plugged into the troop are not sold with it; they return to the cached
            // components one by one.
            PushNewCachedComponent(component);
            DropFeedback::ChangeComponentMagics(component, false);
        }
    RefreshCallPageIfShown();
    if (fromField && manager) manager->PushUnitSetPermission(id, 1);
    ConfirmModify();
    return true;
}

// Tries the targets in a fixed order: sell button, outside the field, bench stage, ground. The
// first that fits decides, and what fits nowhere goes back to the bench. The sold case has an
// empty branch because the sale is already complete and only the shared clean-up is left.
void BattleControllerNew::DropCachedTroop() {
    const std::int32_t id = pickUnitId_;
    const std::string save = PickUnitSave.value_or("");
    IBattleManager* manager = Manager();
    engine::GameObject* stage = nullptr;
    if (TrySellTroop(false)) {
    } else if (!manager || !isInBattleField()) {
        BackToCache();
    } else if ((stage = CastStage()) && IsBenchPlace(stage)) {
        const Entry there = EntryOf(stage);
        // Merging needs the same id, the same level and a level below 4. Two troops at level 3
        // merge; two at level 4 change places and show the top-star tip.
        if (there && there->Key == id && TranslateSaveToLevel(there->Value) == PickUnitStarLevel &&
            PickUnitStarLevel < kTopStar) {
            MergeIntoStage(stage, there);
        } else {
            if (there && there->Key == id && TranslateSaveToLevel(there->Value) == PickUnitStarLevel)
                DropFeedback::Tip(kTopStarTip);
            // there still holds the old occupant, so overwriting its stage on the next line cannot
            // lose it. An empty stage has no occupant to move.
            if (there) SetEntry(dragFromCachedStageGO, there);
            SetEntry(stage, std::make_shared<EntryPair>(id, save));
        }
        CancelSelectTroop();
    } else {
        pickRay = PointerRay();
        if (Cast(pickRay, pickHit, EarthLayer) &&
            IsSelectTroopSettablePos(NormalizeDoubleGridSetPos(pickHit.point), toSetType, toSetCount, nullptr)) {
            const glm::vec3 point = pickHit.point;
            // The small shift on x and z carries the point past a cell border it may lie on before
            // the cell is looked up. The unshifted hit point is what goes on to the placing step.
            const Cell cell = CellOf(*manager, NormalizeDoubleGridSetPos(point) + glm::vec3(0.01f, 0.f, 0.01f));
            PlaceCachedTroop(point, cell, LocationHandle(cell.x, cell.y));
        } else {
            BackToCache();
        }
    }
    CancelSelectTroop();
    RefreshCachedView(true);
    // These are cleared last because BackToCache and PlaceCachedTroop still need the stage the
    // drag began on.
    isDragUnitFromCachedStage = false;
    dragFromCachedStageGO = nullptr;
}

// Puts a bench troop on the ground according to the number of placed troops at the cell. None
// means a plain placement, a like troop below the top level means a merge, and exactly one other
// troop means a swap. A hero, or two or more troops that cannot merge, send the dragged troop
// back.
void BattleControllerNew::PlaceCachedTroop(const glm::vec3& point, const Cell& cell,
                                           std::deque<engine::GameObject*> handles) {
    IBattleManager* manager = Manager();
    const std::int32_t id = pickUnitId_;
    const std::string save = PickUnitSave.value_or("");
    const std::size_t n = handles.size();
    const auto refuse = [&] {
        // The tip appears only if the pool is empty; other refusals return the troop without a
        // message.
        if (manager->QueryUnitSetPermission(id) == 0) DropFeedback::Tip(kNoPermissionTip);
        BackToCache();
    };
    AUnit* under = n >= 1 ? FirstUnitOf(handles.front()) : nullptr;
    if (n >= 1) {
        if (under && under->VO().isHeroCreatureUnitVO()) return refuse();
        if (under && under->VO().ID == id && under->StarLevel == PickUnitStarLevel) {
            if (PickUnitStarLevel < kTopStar) return MergeOntoFieldTroop(handles.front(), false);
            DropFeedback::Tip(kTopStarTip);
        }
        // One bench place cannot take in several displaced troops, so a swap needs exactly one.
        if (n >= 2) return refuse();
    } else if (manager->QueryUnitSetPermission(id) == 0) {
        DropFeedback::Tip(kNoPermissionTip);
        return BackToCache();
    }

    // The new troop is built before the old one is touched, so a failed build leaves the field as
    // it was.
    const std::vector<IUnit*> units = PlaceAgain(id, point, save, true, true);
    if (units.empty()) return BackToCache();
    manager->AddTroopSetPos(units.front(), cell.x, cell.y);
    if (n == 1) {
        engine::GameObject* handle = handles.front();
        const Cell at = CellOfHandle(handle);
        // A placed entry can be without units; its id then comes from the history and its save
        // text is empty. Both are read before RemoveCachedTroop takes the entry away.
        const std::int32_t otherId = under ? under->VO().ID : TroopIdOfHandle(handle);
        const std::string otherSave = under ? under->ToSaveValue() : std::string();
        RemoveCachedTroop(handle);
        manager->PushUnitSetPermission(otherId, 1);
        manager->UnViewNewSetPosition(otherId, at.x, at.y);
        manager->RemoveTroopSetPos(otherId, at.x, at.y);
        // An id of 0 stands for a handle unknown to the history, and there is no troop to keep.
        if (otherId > 0) {
            if (IsBenchPlace(dragFromCachedStageGO))
                SetEntry(dragFromCachedStageGO, std::make_shared<EntryPair>(otherId, otherSave));
            else
                KeepOnBench(otherId, otherSave);
        }
    }
    // PlaceAgain returned a permission that a bench troop never held, and this call takes it. On
    // an empty cell with 3 free the count goes 4, 3 and now 2. In a swap with 0 free it goes 1, 0,
    // then 1 from the displaced troop, and 0 again.
    manager->GetUnitSetPermission(id);
}

// Joins the dragged troop with a like one on the field and leaves a single troop at the target's
// place. The merged troop is built first and the old target removed after, so on failure neither
// is lost. fromField tells where the dragged troop returns to and how permissions are settled.
void BattleControllerNew::MergeOntoFieldTroop(engine::GameObject* target, bool fromField) {
    IBattleManager* manager = Manager();
    AUnit* first = FirstUnitOf(target);
    if (!manager || !first) return fromField ? PutBackFieldTroop() : BackToCache();
    const std::int32_t id = pickUnitId_;
    // Everything needed from the target is read now, since removing it below may end the life of
    // its unit.
    const std::int32_t targetId = first->VO().ID;
    const std::string targetSave = first->ToSaveValue();
    const Cell at = CellOfHandle(target);
    const glm::vec3 position = target->transform().position();
    const std::string merged = manager->CombineUnit(id, PickUnitSave.value_or(""), targetSave);
    const std::vector<IUnit*> units = PlaceAgain(id, position, merged, true, !fromField);
    if (units.empty()) {
        // The merged troop has no place: both troops stay as they were.
        engine::log::Info("BattleControllerNew: merged unit {} could not be built; nothing merged", id);
        return fromField ? PutBackFieldTroop() : BackToCache();
    }
    AUnit* merged0 = dynamic_cast<AUnit*>(units.front());
    if (fromField) {
        const Cell from = CellOf(*manager, PickUnitSelectPosition);
        // The dragged troop's old cell must be freed too, or the grid would still count a troop
        // that has merged away.
        manager->RemoveTroopSetPos(id, from.x, from.y);
    }
    if (merged0) DropFeedback::MergeEffect(merged0->PivotPosition());
    RemoveCachedTroop(target);
    // Two field troops become one, so this permission stays free. For a troop from the bench the
    // count on the field does not change, and the call near the end takes it again.
    manager->PushUnitSetPermission(targetId, 1);
    manager->UnViewNewSetPosition(targetId, at.x, at.y);
    manager->RemoveTroopSetPos(targetId, at.x, at.y);
    manager->AddTroopSetPos(units.front(), at.x, at.y);
    if (merged0) {
        // The tip sits above the unit's HUD anchor, or above its pivot when it has no anchor.
        const glm::vec3 head = merged0->HudTF() ? merged0->HudTF()->position() : merged0->PivotPosition();
        ShowMergeResult(merged, head + glm::vec3(0.f, 0.5f, 0.f));
    }
    if (!fromField) manager->GetUnitSetPermission(id);
    ConfirmModify();
    ShowTutorialMerge();
}

// ---- from the field ----

void BattleControllerNew::PutBackFieldTroop() {
    IBattleManager* manager = Manager();
    const std::int32_t id = pickUnitId_;
    const std::string save = PickUnitSave.value_or("");
    if (!manager) return;
    const Cell from = CellOf(*manager, PickUnitSelectPosition);
    const std::vector<IUnit*> units = PlaceAgain(id, PickUnitSelectPosition, save, true, false);
    std::vector<std::int32_t> recorded;
    // The cell's record may or may not still name this troop. Adding it unchecked could list it
    // twice, and removing it is only right when it is there.
    const bool stillRecorded = manager->QueryTroopSetPos(from.x, from.y, recorded) &&
                               std::find(recorded.begin(), recorded.end(), id) != recorded.end();
    if (!units.empty()) {
        if (!stillRecorded) manager->AddTroopSetPos(units.front(), from.x, from.y);
        return;
    }
    // The troop cannot stand where it stood: it goes to the bench, freeing its place.
    engine::log::Info("BattleControllerNew: troop {} could not be put back; kept on the bench", id);
    if (stillRecorded) manager->RemoveTroopSetPos(id, from.x, from.y);
    manager->PushUnitSetPermission(id, 1);
    KeepOnBench(id, save);
}

// Handles a troop dragged from the field in the same order as a bench troop, but a failed drop
// returns it to its old cell. Without a manager only the clean-up at the end runs.
void BattleControllerNew::DropFieldTroop() {
    IBattleManager* manager = Manager();
    const std::int32_t id = pickUnitId_;
    engine::GameObject* stage = nullptr;
    if (!manager) {
    } else if (TrySellTroop(true)) {
    } else if (!isInBattleField()) {
        PutBackFieldTroop();
    } else if (!DropFeedback::IsHero(id) && (stage = CastStage()) && IsBenchPlace(stage)) {
        DropFieldTroopOnStage(stage);
    } else {
        pickRay = PointerRay();
        if (Cast(pickRay, pickHit, EarthLayer) &&
            IsSelectTroopSettablePos(NormalizeDoubleGridSetPos(pickHit.point), toSetType, toSetCount, nullptr)) {
            const glm::vec3 point = pickHit.point;
            const Cell from = CellOf(*manager, PickUnitSelectPosition);
            const Cell to = CellOf(*manager, NormalizeDoubleGridSetPos(point) + glm::vec3(0.01f, 0.f, 0.01f));
            std::deque<engine::GameObject*> handles = LocationHandle(to.x, to.y);
            const std::size_t n = handles.size();
            AUnit* under = n >= 1 ? FirstUnitOf(handles.front()) : nullptr;
            // A swap needs exactly one placed troop at the target and no conflict between the old
            // and the new cell, as both troops have to stand afterwards.
            const bool clear = n == 1 && !isHandleConflict(from.x, from.y, to.x, to.y);
            if (n == 0) {
                MoveFieldTroop(point, from, to, handles);
            } else if (!under) {
                clear ? MoveFieldTroop(point, from, to, handles) : PutBackFieldTroop();
            } else if (under->VO().ID == id && under->StarLevel == PickUnitStarLevel) {
                // Merging does not look at clear, because only one troop remains and the old cell
                // is given up.
                if (PickUnitStarLevel < kTopStar) {
                    MergeOntoFieldTroop(handles.front(), true);
                } else {
                    DropFeedback::Tip(kTopStarTip);
                    clear ? MoveFieldTroop(point, from, to, handles) : PutBackFieldTroop();
                }
            } else {
                const UnitVO& vo = under->VO();
                const std::int32_t type = DropFeedback::SetTypeOf(vo.ID);
                // A swap must work both ways. The target was checked for the dragged troop above;
                // here the other troop is checked, with its own set type and count, against the
                // place being vacated. A hero is not excluded, unlike in a drop from the bench.
                const bool fits = clear && IsSelectTroopSettablePos(NormalizeDoubleGridSetPos(PickUnitSelectPosition),
                                                                    type, manager->QueryUnitSetCount(vo.ID), under);
                fits ? MoveFieldTroop(point, from, to, handles) : PutBackFieldTroop();
            }
        } else {
            PutBackFieldTroop();
        }
    }
    CancelSelectTroop();
    RefreshCachedView(true);
    isDragUnitInBattle = false;
}

// Brings a field troop to a bench stage, where it merges, swaps with the troop there, or is
// stored. The caller has ruled out heroes and a missing manager.
void BattleControllerNew::DropFieldTroopOnStage(engine::GameObject* stage) {
    IBattleManager* manager = Manager();
    const std::int32_t id = pickUnitId_;
    const std::string save = PickUnitSave.value_or("");
    const Cell from = CellOf(*manager, PickUnitSelectPosition);
    const Entry there = EntryOf(stage);
    const bool like = there && there->Key == id && TranslateSaveToLevel(there->Value) == PickUnitStarLevel;
    // The cell and the permission are given up before the cases divide, since the dragged troop
    // leaves the field in all but one of them. The failed swap is that one, and it has to undo
    // both steps.
    manager->RemoveTroopSetPos(id, from.x, from.y);
    manager->PushUnitSetPermission(id, 1);
    if (like && PickUnitStarLevel < kTopStar) {
        MergeIntoStage(stage, there);
    } else if (there && there->Key >= 1) {
        // A like troop at the top level swaps too: the two change places.
        if (like) DropFeedback::Tip(kTopStarTip);
        // The stage's troop takes the place the dragged one gave back.
        const std::vector<IUnit*> units = PlaceAgain(there->Key, PickUnitSelectPosition, there->Value, false, true);
        if (!units.empty()) {
            manager->AddTroopSetPos(units.front(), from.x, from.y);
            SetEntry(stage, std::make_shared<EntryPair>(id, save));
        } else {
            // The stage's troop cannot stand there: it keeps its stage and the dragged
            // troop goes back to its place.
            manager->GetUnitSetPermission(id);
            PutBackFieldTroop();
        }
    } else if (there) {
        // A component: the troop goes to the bench beside it.
        KeepOnBench(id, save);
    } else {
        SetEntry(stage, std::make_shared<EntryPair>(id, save));
    }
    CancelSelectTroop();
}

// Builds the dragged troop at its new cell and, if one troop stood there, sends that one to the
// vacated cell. handles was gathered before the build, so its single entry is the troop to
// displace and not the one just moved.
void BattleControllerNew::MoveFieldTroop(const glm::vec3& point, const Cell& from, const Cell& to,
                                         std::deque<engine::GameObject*> handles) {
    IBattleManager* manager = Manager();
    const std::int32_t id = pickUnitId_;
    const std::string save = PickUnitSave.value_or("");
    const std::vector<IUnit*> units = PlaceAgain(id, point, save, true, false);
    if (units.empty()) return PutBackFieldTroop();
    // The records change only after the build has succeeded; until then PutBackFieldTroop can rely
    // on the old cell.
    manager->RemoveTroopSetPos(id, from.x, from.y);
    manager->AddTroopSetPos(units.front(), to.x, to.y);
    if (handles.size() != 1) return;
    engine::GameObject* handle = handles.front();
    AUnit* other = FirstUnitOf(handle);
    // An entry without units has nobody to resettle, so the move ends here and the entry stays in
    // place.
    if (!other) return;
    const std::int32_t otherId = other->VO().ID;
    const std::string otherSave = other->ToSaveValue();
    const Cell at = CellOfHandle(handle);
    RemoveCachedTroop(handle);
    manager->UnViewNewSetPosition(otherId, at.x, at.y);
    manager->RemoveTroopSetPos(otherId, at.x, at.y);
    SelectTroopIdToSet(otherId);
    ShowSelectToSet(PickUnitSelectPosition, ControllerShowUnitFor::Set, otherSave);
    // Both troops keep the permissions they held, so a full swap leaves the pool unchanged.
    const std::vector<IUnit*> swapped = PlaceAgain(otherId, PickUnitSelectPosition, otherSave, true, false);
    if (!swapped.empty()) {
        manager->AddTroopSetPos(swapped.front(), from.x, from.y);
        return;
    }
    engine::log::Info("BattleControllerNew: troop {} could not take the vacated place; kept on the bench", otherId);
    // The displaced troop ends on the bench, so its field place becomes free. The dragged troop
    // keeps its new cell.
    manager->PushUnitSetPermission(otherId, 1);
    KeepOnBench(otherId, otherSave);
}

// ---- the placed-troop history ----

AUnit* BattleControllerNew::FirstUnitOf(engine::GameObject* handle) const {
    const PlacedTroop* troop = handle ? SetedTroopsHistory.get(handle) : nullptr;
    return troop && !troop->Units.empty() ? troop->Units.front() : nullptr;
}

BattleControllerNew::Cell BattleControllerNew::CellOfHandle(engine::GameObject* handle) const {
    const PlacedTroop* troop = handle ? SetedTroopsHistory.get(handle) : nullptr;
    // A handle without an entry gives this fixed pair instead of a real cell.
    return troop ? troop->Cell : Cell{-1000, -1000};
}

std::int32_t BattleControllerNew::TroopIdOfHandle(engine::GameObject* handle) const {
    const PlacedTroop* troop = handle ? SetedTroopsHistory.get(handle) : nullptr;
    // 0 means no entry; PlaceCachedTroop relies on this when it tests for an id above 0 before
    // keeping a displaced troop.
    return troop ? troop->UnitId : 0;
}

} // namespace KV
