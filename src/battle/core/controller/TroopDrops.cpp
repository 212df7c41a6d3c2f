// Releasing a dragged troop: sold, merged, put on or swapped with a bench stage,
// placed, moved or swapped on the field, or put back where it came from. Every path
// returns one placement permission for each troop it takes off the field and takes
// one for each troop it builds, so the fight's pool counts the free field places;
// no path loses the dragged troop or the one it displaces.
#include "battle/core/controller/TroopDrops.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/core/controller/ControllerHost.h"
#include "contracts/ICallPage.h"
#include "contracts/IControllerHud.h"
#include "contracts/Services.h"
#include "battle/core/controller/ControllerWorld.h"
#include "battle/core/controller/DeployBench.h"
#include "battle/core/controller/DropFeedback.h"
#include "battle/core/controller/TroopPlacement.h"
#include "battle/units/base/AUnit.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "core/media/InputSystem.h"
#include "data/model/Model.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {

constexpr std::int32_t kTopStarTip = 940207;
constexpr std::int32_t kNoPermissionTip = 940208;
constexpr std::int32_t kTutorialMergeText = 949016;
// Merges stop at this star level.
constexpr std::int32_t kTopStar = 4;


// Gives null both for a null object and for one at the root of the scene.
engine::GameObject* ParentObject(engine::GameObject* go) {
    engine::Transform* parent = go ? go->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

glm::ivec2 CellOf(const IBattleGrid& grid, const glm::vec3& position) {
    glm::ivec2 cell{0, 0};
    grid.LocationIndex(position, cell.x, cell.y);
    return cell;
}

} // namespace

// The context's members are bound by reference, so the host, bench, placement and drag must
// outlive this object, while the context itself may be a temporary. The layer masks are looked up
// once here and reused by the casts.
TroopDrops::TroopDrops(const TroopDrag::Context& context)
    : host_(context.host), bench_(context.bench), placement_(context.placement), drag_(context.drag) {
    SelectUnitHandle = engine::LayerMask::GetMask({"SelectHandle"});
    ControllerCacheHandle = engine::LayerMask::GetMask({"ControllerCache"});
    EarthLayer = engine::LayerMask::GetMask({"Earth"});
}

// ---- pointer casts ----

engine::GameObject* TroopDrops::CastStage() {
    engine::RaycastHit pickHitUnit;
    if (!ControllerWorld::Cast(host_.PointerRay(), pickHitUnit, ControllerCacheHandle)) return nullptr;
    engine::GameObject* hit = pickHitUnit.gameObject();
    // The ray may hit a child of a stage, so the parent is tried when the hit itself is not in the
    // bench map. If neither is a stage, the raw hit is still returned; a non-null result is
    // therefore no proof of a bench place, and callers check IsBenchPlace as well.
    if (!bench_.Map() || bench_.Map()->contains(hit)) return hit;
    engine::GameObject* parent = ParentObject(hit);
    return parent && bench_.Map()->contains(parent) ? parent : hit;
}

engine::GameObject* TroopDrops::CastTroopHandle() {
    engine::RaycastHit pickHit;
    if (!ControllerWorld::Cast(host_.PointerRay(), pickHit, SelectUnitHandle)) return nullptr;
    return ParentObject(pickHit.gameObject());
}

// ---- shared steps ----

bool TroopDrops::Merges(std::int32_t unitId) const {
    return drag_.rules.mergesTroops && DropFeedback::SetTypeOf(unitId) == 0;
}

// Each star level doubles the price: level 0 gives the base setting, level 3 gives eight times it.
// The cast drops any fraction.
std::int32_t TroopDrops::TroopSaleValue(std::int32_t starLevel) {
    return static_cast<std::int32_t>(Define::Setting::DefaultCallTroopSellPriceForEveryStar *
                                     std::pow(2.0, static_cast<double>(starLevel)));
}

// The name alone is not enough: the button must also be in state 2, otherwise a release over it is
// no sale.
bool TroopDrops::PointerOnSellButton() {
    IControllerHud& hud = Services::Get<IControllerHud>();
    return hud.FirstUiHitName(InputSystem::sPointerPosition()) == "CallOrSellTroop" && hud.TroopButtonState() == 2;
}

void TroopDrops::RefreshCallPageIfShown() {
    ICallPage& page = Services::Get<ICallPage>();
    if (page.CallPageShown() && bench_.Offer()) page.RefreshCallPage(*bench_.Offer(), false);
}

void TroopDrops::ShowMergeResult(const std::string& merged, const glm::vec3& position) {
    if (const std::int32_t component = DropFeedback::RolledComponent(merged))
        Services::Get<IControllerHud>().ShowBufferTips(component, position);
}

void TroopDrops::ShowTutorialMerge() const {
    if (!DropFeedback::IsTutorialBattle(host_.Fight())) return;
    Services::Get<IControllerHud>().ShowSynthesisResult(kTutorialMergeText);
}

// Shared build step for placing, merging, moving and putting back. It reuses the current selection
// and preview when they already belong to this unit id, and makes them otherwise. An empty result
// means nothing was built and the permission count is as it was before the call, so callers can
// fall back without correcting the pool.
std::vector<IUnit*> TroopDrops::PlaceAgain(std::int32_t unitId, const glm::vec3& point, const std::string& save,
                                           bool giveBack, bool charge) {
    IBattleBody* fight = host_.Fight();
    if (!fight) return {};
    if (placement_.SelectedId() != unitId) {
        placement_.ClearSelectUnitPreview();
        placement_.SelectTroopIdToSet(unitId);
    }
    if (placement_.SetPreview().empty()) placement_.ShowSelectToSet(point, ControllerShowUnitFor::Set, save);
    // The permission has to be in the pool before PlaceSelection, because the build takes one.
    // With the pool at 0, giving back makes it 1 and the build brings it to 0 again, so a troop
    // that already holds a place can be rebuilt on a full field.
    if (giveBack) fight->Placement().PushUnitSetPermission(unitId, 1);
    auto units = placement_.PlaceSelection(point, true, save, charge);
    if (units && !units->empty()) return *units;
    // Nothing was built, so the permission just given back is taken again.
    if (giveBack) fight->Placement().GetUnitSetPermission(unitId);
    return {};
}

// ---- from the bench ----

void TroopDrops::MergeIntoStage(engine::GameObject* stage, const Entry& there) {
    // Does not touch records or permissions: a caller that drags from the field must release both
    // before this call. It also relies on the caller having checked that both troops are alike.
    IBattleBody* fight = host_.Fight();
    if (!fight || !there) return;
    const std::string merged = fight->Placement().CombineUnit(drag_.pickUnitId_, drag_.PickUnitSave.value_or(""), there->Value);
    // A new pair replaces the stage's entry instead of changing the old one, so other holders of
    // the old entry keep its value. The unit id stays the same; the outcome of the merge is in the
    // save text.
    bench_.SetEntry(stage, std::make_shared<EntryPair>(drag_.pickUnitId_, merged));
    DropFeedback::MergeEffect(DropFeedback::StageAnchor(stage));
    ShowMergeResult(merged, stage->transform().position() + glm::vec3(0.f, 4.f, 0.f));
    ShowTutorialMerge();
    bench_.ConfirmModify();
}

void TroopDrops::BackToCache() {
    // The origin may not be a bench place, for instance when the drag has no origin stage; the
    // troop is then handed to KeepOnBench so that it is not dropped.
    if (!bench_.IsBenchPlace(drag_.dragFromCachedStageGO)) {
        bench_.KeepOnBench(drag_.pickUnitId_, drag_.PickUnitSave.value_or(""));
    } else {
        bench_.SetEntry(drag_.dragFromCachedStageGO,
                        std::make_shared<EntryPair>(drag_.pickUnitId_, drag_.PickUnitSave.value_or("")));
    }
    placement_.CancelSelectTroop();
}

bool TroopDrops::TrySellTroop(bool fromField) {
    const std::int32_t id = drag_.pickUnitId_;
    // The rule, the hero test and the pointer test all come before any change, so a false result
    // leaves everything untouched and the caller can go on to try the other kinds of drop.
    if (!drag_.rules.sellsTroops || DropFeedback::IsHero(id) || !PointerOnSellButton()) return false;
    IBattleBody* fight = host_.Fight();
    if (fromField && fight) {
        const Cell from = CellOf(fight->Grid(), drag_.PickUnitSelectPosition);
        fight->Placement().RemoveTroopSetPos(id, from.x, from.y);
    }
    const std::int32_t value = TroopSaleValue(drag_.PickUnitStarLevel);
    bench_.ChangeTempBattleStar(value);
    placement_.CancelSelectTroop();
    Services::Get<IControllerHud>().SetSellable(false, value);
    DropFeedback::SummonSound();
    // Components plugged into the sold troop are not sold with it: each returns to the bench as a
    // new entry, and the run magics it granted go down by one level.
    if (const auto plugged = DeployBench::GetPluggedComponents(drag_.PickUnitSave))
        for (std::int32_t component : *plugged) {
            bench_.PushNewCachedComponent(component);
            DropFeedback::ChangeComponentMagics(host_.Fight(), component, false);
        }
    RefreshCallPageIfShown();
    // Only a field troop occupies a place, so a sale from the bench returns no permission.
    if (fromField && fight) fight->Placement().PushUnitSetPermission(id, 1);
    bench_.ConfirmModify();
    return true;
}

void TroopDrops::DropCachedTroop() {
    const std::int32_t id = drag_.pickUnitId_;
    const std::string save = drag_.PickUnitSave.value_or("");
    IBattleBody* fight = host_.Fight();
    engine::GameObject* stage = nullptr;
    // The order of the tests decides the outcome: sale first, then a release outside the field, a
    // bench stage, and last the ground. The empty branch lets a sold troop fall through to the
    // shared cleanup at the end.
    if (TrySellTroop(false)) {
    } else if (!fight || !host_.isInBattleField()) {
        BackToCache();
    } else if ((stage = CastStage()) && bench_.IsBenchPlace(stage)) {
        const Entry there = bench_.EntryOf(stage);
        const bool like = Merges(id) && there && there->Key == id &&
                          DeployBench::TranslateSaveToLevel(there->Value) == drag_.PickUnitStarLevel;
        if (like && drag_.PickUnitStarLevel < kTopStar) {
            MergeIntoStage(stage, there);
        } else {
            if (like) DropFeedback::Tip(kTopStarTip);
            // The stage's entry goes to the origin before the dragged troop is written. If both
            // are the same stage, the later write wins and the dragged troop remains there.
            if (there) bench_.SetEntry(drag_.dragFromCachedStageGO, there);
            bench_.SetEntry(stage, std::make_shared<EntryPair>(id, save));
        }
        placement_.CancelSelectTroop();
    } else {
        engine::RaycastHit pickHit;
        if (ControllerWorld::Cast(host_.PointerRay(), pickHit, EarthLayer) &&
            placement_.IsSelectTroopSettablePos(ControllerWorld::NormalizeDoubleGridSetPos(host_.Fight(), pickHit.point),
                                                placement_.SelectedType(), placement_.SelectedCount(), nullptr)) {
            const glm::vec3 point = pickHit.point;
            // The cell comes from the snapped point moved by 0.01 along x and z, so that a point
            // exactly on a cell border is not what gets looked up. DropFieldTroop computes its
            // target cell in the same way; keep the two alike. The build itself gets the unsnapped
            // point.
            const Cell cell =
                CellOf(fight->Grid(), ControllerWorld::NormalizeDoubleGridSetPos(host_.Fight(), point) + glm::vec3(0.01f, 0.f, 0.01f));
            PlaceCachedTroop(point, cell, placement_.LocationHandle(cell.x, cell.y));
        } else {
            BackToCache();
        }
    }
    // Every outcome ends here. The origin stage is cleared only now because BackToCache and
    // PlaceCachedTroop still read it, and the bench view is refreshed after all entries have been
    // written.
    placement_.CancelSelectTroop();
    bench_.RefreshCachedView(true);
    drag_.isDragUnitFromCachedStage = false;
    drag_.dragFromCachedStageGO = nullptr;
}

// The number of handles on the cell selects the case: none needs a free permission, one means a
// swap, and more than one is refused unless the dragged troop merges with the first.
// DropCachedTroop has already checked that a fight exists and that the ground is settable.
void TroopDrops::PlaceCachedTroop(const glm::vec3& point, const Cell& cell, std::deque<engine::GameObject*> handles) {
    IBattleBody* fight = host_.Fight();
    const std::int32_t id = drag_.pickUnitId_;
    const std::string save = drag_.PickUnitSave.value_or("");
    const std::size_t n = handles.size();
    const auto refuse = [&] {
        if (fight->Placement().QueryUnitSetPermission(id) == 0) DropFeedback::Tip(kNoPermissionTip);
        BackToCache();
    };
    AUnit* under = n >= 1 ? placement_.FirstUnitOf(handles.front()) : nullptr;
    if (n >= 1) {
        if (under && under->VO().isHeroCreatureUnitVO()) return refuse();
        // A building onto a like building is no merge and no swap: it stays on the bench.
        if (under && under->VO().ID == id && DropFeedback::SetTypeOf(id) == 1) return BackToCache();
        // Tested before the refusal for several handles, since a merge replaces one troop where it
        // stands and needs no extra room. At the top star level the code goes on to an ordinary
        // swap.
        if (Merges(id) && under && under->VO().ID == id && under->StarLevel == drag_.PickUnitStarLevel) {
            if (drag_.PickUnitStarLevel < kTopStar) return MergeOntoFieldTroop(handles.front(), false);
            DropFeedback::Tip(kTopStarTip);
        }
        if (n >= 2) return refuse();
    } else if (fight->Placement().QueryUnitSetPermission(id) == 0) {
        DropFeedback::Tip(kNoPermissionTip);
        return BackToCache();
    }

    // The newcomer is built before the displaced troop is touched, so a failed build can simply
    // return to the bench. The permission given back here merely covers the build; the one the
    // troop really uses is taken at the end.
    const std::vector<IUnit*> units = PlaceAgain(id, point, save, true, true);
    if (units.empty()) return BackToCache();
    fight->Placement().AddTroopSetPos(units.front(), cell.x, cell.y);
    if (n == 1) {
        engine::GameObject* handle = handles.front();
        const Cell at = placement_.CellOfHandle(handle);
        // Id, save and cell are copied before RemoveCachedTroop, because the unit must not be read
        // once its handle has been removed.
        const std::int32_t otherId = under ? under->VO().ID : placement_.TroopIdOfHandle(handle);
        const std::string otherSave = under ? under->ToSaveValue() : std::string();
        placement_.RemoveCachedTroop(handle);
        fight->Placement().PushUnitSetPermission(otherId, 1);
        fight->Placement().UnViewNewSetPosition(otherId, at.x, at.y);
        fight->Placement().RemoveTroopSetPos(otherId, at.x, at.y);
        if (otherId > 0) {
            // The displaced troop takes the stage the dragged one left, which makes it a true
            // swap; without such a stage it is kept elsewhere on the bench.
            if (bench_.IsBenchPlace(drag_.dragFromCachedStageGO))
                bench_.SetEntry(drag_.dragFromCachedStageGO, std::make_shared<EntryPair>(otherId, otherSave));
            else
                bench_.KeepOnBench(otherId, otherSave);
        }
    }
    // Takes the newcomer's real permission. On an empty cell a pool of 3 goes 4, 3 and then 2. In
    // a swap with a pool of 0 it goes 1, 0, then 1 from the displaced troop, and 0 here, which is
    // why this comes last.
    fight->Placement().GetUnitSetPermission(id);
}

// Two troops become one, so the pool depends on the origin. Starting at 2, the rebuild goes 3, 2
// and the target's return makes 3: a field merge frees one place. From the bench the final take
// brings it back to 2, as the merged troop inherits the target's place.
void TroopDrops::MergeOntoFieldTroop(engine::GameObject* target, bool fromField) {
    IBattleBody* fight = host_.Fight();
    AUnit* first = placement_.FirstUnitOf(target);
    if (!fight || !first) return fromField ? PutBackFieldTroop() : BackToCache();
    const std::int32_t id = drag_.pickUnitId_;
    const std::int32_t targetId = first->VO().ID;
    // The target's save, cell and position are read while it still stands; they are needed after
    // its removal, and the merged troop is built at that same position.
    const std::string targetSave = first->ToSaveValue();
    const Cell at = placement_.CellOfHandle(target);
    const glm::vec3 position = target->transform().position();
    const std::string merged = fight->Placement().CombineUnit(id, drag_.PickUnitSave.value_or(""), targetSave);
    // Built before either old troop is removed, so a failure can still put the dragged one back
    // and leave the target alone. Only a troop from the bench is charged.
    const std::vector<IUnit*> units = PlaceAgain(id, position, merged, true, !fromField);
    if (units.empty()) {
        // The merged troop has no place: both troops stay as they were.
        engine::log::Info("BattleControllerNew: merged unit {} could not be built; nothing merged", id);
        return fromField ? PutBackFieldTroop() : BackToCache();
    }
    AUnit* merged0 = dynamic_cast<AUnit*>(units.front());
    if (fromField) {
        const Cell from = CellOf(fight->Grid(), drag_.PickUnitSelectPosition);
        fight->Placement().RemoveTroopSetPos(id, from.x, from.y);
    }
    if (merged0) DropFeedback::MergeEffect(merged0->PivotPosition());
    placement_.RemoveCachedTroop(target);
    fight->Placement().PushUnitSetPermission(targetId, 1);
    fight->Placement().UnViewNewSetPosition(targetId, at.x, at.y);
    // Records are removed by unit id and cell, and the merged troop shares both with the target.
    // The old record therefore has to go before the new one is added, or the removal could hit the
    // new one.
    fight->Placement().RemoveTroopSetPos(targetId, at.x, at.y);
    fight->Placement().AddTroopSetPos(units.front(), at.x, at.y);
    if (merged0) {
        // The panel sits at the HUD transform when the unit has one, otherwise at its pivot.
        const glm::vec3 head = merged0->HudTF() ? merged0->HudTF()->position() : merged0->PivotPosition();
        ShowMergeResult(merged, head + glm::vec3(0.f, 0.5f, 0.f));
    }
    if (!fromField) fight->Placement().GetUnitSetPermission(id);
    bench_.ConfirmModify();
    ShowTutorialMerge();
}

// ---- from the field ----

void TroopDrops::PutBackFieldTroop() {
    IBattleBody* fight = host_.Fight();
    const std::int32_t id = drag_.pickUnitId_;
    const std::string save = drag_.PickUnitSave.value_or("");
    if (!fight) return;
    const Cell from = CellOf(fight->Grid(), drag_.PickUnitSelectPosition);
    const std::vector<IUnit*> units = PlaceAgain(id, drag_.PickUnitSelectPosition, save, true, false);
    // Some callers have already removed the troop's record, as DropFieldTroopOnStage does, while
    // others have not. Asking the grid first avoids a second record for the same troop on its
    // cell.
    std::vector<std::int32_t> recorded;
    const bool stillRecorded = fight->Placement().QueryTroopSetPos(from.x, from.y, recorded) &&
                               std::find(recorded.begin(), recorded.end(), id) != recorded.end();
    if (!units.empty()) {
        if (!stillRecorded) fight->Placement().AddTroopSetPos(units.front(), from.x, from.y);
        return;
    }
    // The troop cannot stand where it stood: it goes to the bench, freeing its place.
    engine::log::Info("BattleControllerNew: troop {} could not be put back; kept on the bench", id);
    if (stillRecorded) fight->Placement().RemoveTroopSetPos(id, from.x, from.y);
    // The failed build left the pool unchanged, with this troop still counted as holding a place.
    // That place is released now because the troop ends up on the bench.
    fight->Placement().PushUnitSetPermission(id, 1);
    bench_.KeepOnBench(id, save);
}

void TroopDrops::DropFieldTroop() {
    IBattleBody* fight = host_.Fight();
    const std::int32_t id = drag_.pickUnitId_;
    engine::GameObject* stage = nullptr;
    // Without a fight nothing can be placed or restored, so only the cleanup below runs.
    if (!fight) {
    } else if (TrySellTroop(true)) {
    } else if (!host_.isInBattleField()) {
        PutBackFieldTroop();
    } else if (!DropFeedback::IsHero(id) && (stage = CastStage()) && bench_.IsBenchPlace(stage)) {
        DropFieldTroopOnStage(stage);
    } else {
        engine::RaycastHit pickHit;
        if (ControllerWorld::Cast(host_.PointerRay(), pickHit, EarthLayer) &&
            placement_.IsSelectTroopSettablePos(ControllerWorld::NormalizeDoubleGridSetPos(host_.Fight(), pickHit.point),
                                                placement_.SelectedType(), placement_.SelectedCount(), nullptr)) {
            const glm::vec3 point = pickHit.point;
            const Cell from = CellOf(fight->Grid(), drag_.PickUnitSelectPosition);
            const Cell to =
                CellOf(fight->Grid(), ControllerWorld::NormalizeDoubleGridSetPos(host_.Fight(), point) + glm::vec3(0.01f, 0.f, 0.01f));
            std::deque<engine::GameObject*> handles = placement_.LocationHandle(to.x, to.y);
            const std::size_t n = handles.size();
            AUnit* under = n >= 1 ? placement_.FirstUnitOf(handles.front()) : nullptr;
            // A plain move onto an occupied cell needs exactly one handle there and no conflict
            // between the old and the new cell. Merging does not require this, since the target's
            // place is reused.
            const bool clear = n == 1 && !placement_.isHandleConflict(from.x, from.y, to.x, to.y);
            if (n == 0) {
                MoveFieldTroop(point, from, to, handles);
            } else if (!under) {
                clear ? MoveFieldTroop(point, from, to, handles) : PutBackFieldTroop();
            } else if (under->VO().ID == id && DropFeedback::SetTypeOf(id) == 1) {
                // A building onto a like building is no merge and no swap: it goes back.
                PutBackFieldTroop();
            } else if (Merges(id) && under->VO().ID == id && under->StarLevel == drag_.PickUnitStarLevel) {
                if (drag_.PickUnitStarLevel < kTopStar) {
                    MergeOntoFieldTroop(handles.front(), true);
                } else {
                    DropFeedback::Tip(kTopStarTip);
                    clear ? MoveFieldTroop(point, from, to, handles) : PutBackFieldTroop();
                }
            } else {
                const UnitVO& vo = under->VO();
                const std::int32_t type = DropFeedback::SetTypeOf(vo.ID);
                // A swap is decided before anything moves: the other troop must be able to stand
                // at the dragged one's old position, tested with its own type and unit count. It
                // is passed in as the last argument, where the other checks pass null.
                const bool fits = clear && placement_.IsSelectTroopSettablePos(
                                               ControllerWorld::NormalizeDoubleGridSetPos(host_.Fight(), drag_.PickUnitSelectPosition),
                                               type, fight->Placement().QueryUnitSetCount(vo.ID), under);
                fits ? MoveFieldTroop(point, from, to, handles) : PutBackFieldTroop();
            }
        } else {
            PutBackFieldTroop();
        }
    }
    placement_.CancelSelectTroop();
    bench_.RefreshCachedView(true);
    drag_.isDragUnitInBattle = false;
}

void TroopDrops::DropFieldTroopOnStage(engine::GameObject* stage) {
    IBattleBody* fight = host_.Fight();
    const std::int32_t id = drag_.pickUnitId_;
    const std::string save = drag_.PickUnitSave.value_or("");
    const Cell from = CellOf(fight->Grid(), drag_.PickUnitSelectPosition);
    const Entry there = bench_.EntryOf(stage);
    const bool like = Merges(id) && there && there->Key == id &&
                      DeployBench::TranslateSaveToLevel(there->Value) == drag_.PickUnitStarLevel;
    // Record and permission are released up front because the dragged troop leaves the field in
    // every outcome but a failed swap, which takes both back.
    fight->Placement().RemoveTroopSetPos(id, from.x, from.y);
    fight->Placement().PushUnitSetPermission(id, 1);
    if (like && drag_.PickUnitStarLevel < kTopStar) {
        MergeIntoStage(stage, there);
    } else if (there && there->Key >= 1) {
        // A like troop at the top level swaps too: the two change places.
        if (like) DropFeedback::Tip(kTopStarTip);
        // The stage's troop takes the place the dragged one gave back.
        const std::vector<IUnit*> units =
            PlaceAgain(there->Key, drag_.PickUnitSelectPosition, there->Value, false, true);
        if (!units.empty()) {
            fight->Placement().AddTroopSetPos(units.front(), from.x, from.y);
            bench_.SetEntry(stage, std::make_shared<EntryPair>(id, save));
        } else {
            // The stage's troop cannot stand there: it keeps its stage and the dragged
            // troop goes back to its place.
            fight->Placement().GetUnitSetPermission(id);
            PutBackFieldTroop();
        }
    } else if (there) {
        // A component: the troop goes to the bench beside it.
        bench_.KeepOnBench(id, save);
    } else {
        bench_.SetEntry(stage, std::make_shared<EntryPair>(id, save));
    }
    placement_.CancelSelectTroop();
}

void TroopDrops::MoveFieldTroop(const glm::vec3& point, const Cell& from, const Cell& to,
                                std::deque<engine::GameObject*> handles) {
    IBattleBody* fight = host_.Fight();
    const std::int32_t id = drag_.pickUnitId_;
    const std::string save = drag_.PickUnitSave.value_or("");
    // The dragged troop is built at its new place first; if that fails, the troop under the
    // pointer has not been touched. It already held a permission and paid its cost, so the pool is
    // unchanged and nothing is charged.
    const std::vector<IUnit*> units = PlaceAgain(id, point, save, true, false);
    if (units.empty()) return PutBackFieldTroop();
    // Removing before adding matters when the troop lands on the cell it came from: in the other
    // order the removal, which goes by id and cell, could take the new record.
    fight->Placement().RemoveTroopSetPos(id, from.x, from.y);
    fight->Placement().AddTroopSetPos(units.front(), to.x, to.y);
    if (handles.size() != 1) return;
    engine::GameObject* handle = handles.front();
    AUnit* other = placement_.FirstUnitOf(handle);
    if (!other) return;
    const std::int32_t otherId = other->VO().ID;
    const std::string otherSave = other->ToSaveValue();
    const Cell at = placement_.CellOfHandle(handle);
    placement_.RemoveCachedTroop(handle);
    fight->Placement().UnViewNewSetPosition(otherId, at.x, at.y);
    fight->Placement().RemoveTroopSetPos(otherId, at.x, at.y);
    // Both troops can have the same id in a top star swap, and PlaceAgain selects again only when
    // the id differs. Selecting explicitly and showing the preview with the other troop's save
    // prepares it for the vacated position.
    placement_.SelectTroopIdToSet(otherId);
    placement_.ShowSelectToSet(drag_.PickUnitSelectPosition, ControllerShowUnitFor::Set, otherSave);
    const std::vector<IUnit*> swapped = PlaceAgain(otherId, drag_.PickUnitSelectPosition, otherSave, true, false);
    if (!swapped.empty()) {
        fight->Placement().AddTroopSetPos(swapped.front(), from.x, from.y);
        return;
    }
    engine::log::Info("BattleControllerNew: troop {} could not take the vacated place; kept on the bench", otherId);
    // The other troop is off the field but its permission is still counted as used, so it is
    // released before the troop goes to the bench. The dragged troop keeps its new place.
    fight->Placement().PushUnitSetPermission(otherId, 1);
    bench_.KeepOnBench(otherId, otherSave);
}

} // namespace KV
