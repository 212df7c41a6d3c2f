/*
 * Runs a terrain edit as a transaction over the layout's view map, piece list and plus units.
 * StartModify moves the laid-out pieces into the Old members; later steps change just the pending
 * list and the piece in the hand, and GetModifyToNewMap rebuilds the grid from the base map and
 * those sources. ApplyModify makes the rebuilt state final and drops the Old members, while
 * RollBack moves them back into the layout. Piece clashes are judged on shape cells, and the
 * optional path test asks PathGrids whether a way across the field is left.
 */
#include "battle/map/MapEdit.h"

#include <algorithm>
#include <utility>

#include "battle/map/MapCells.h"
#include "battle/map/MapLayout.h"
#include "battle/map/PathGrids.h"
#include "battle/map/TileShapes.h"
#include "core/hub/SingletonHub.h"
#include "data/store/RecordCentre.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

// Matches the handle, not the contents: another piece with the same cell and type stays. A handle
// that is not in the list changes nothing.
void Erase(std::vector<EvaPairPtr>& list, const EvaPairPtr& piece) {
    auto it = std::find(list.begin(), list.end(), piece);
    if (it != list.end()) list.erase(it);
}

bool Contains(const std::vector<EvaPairPtr>& list, const EvaPairPtr& piece) {
    return std::find(list.begin(), list.end(), piece) != list.end();
}

const std::vector<EvaPairPtr> kNoPieces;

} // namespace

MapEdit::MapEdit(const TileShapes& shapes, MapLayout& layout, PathGrids& paths)
    : shapes_(shapes), layout_(layout), paths_(paths) {}

void MapEdit::ClearTemps() {
    TempModifyAllMassifs.clear();
    TempModifyNewMassifs.clear();
}

// ---------------------------------------------------------------- placement checks

bool MapEdit::isEvaInBattleModifyArea(int x, int y, std::int32_t type) {
    const IntGrid* shape = shapes_.PieceShape(type);
    // Without a shape or a running battle there are no limits to measure against, so the answer is
    // no.
    if (!shape || !host_ || !host_->HasBattleManager()) return false;
    const MapModifyLimits limits = host_->ModifyLimits();
    if (x < 0) return false;
    if (y < limits.bottomModifyForbiddenBorder) return false;
    // The anchor is the shape's lowest corner, so its length comes off the upper bound: on a map
    // 14 cells wide, a shape 3 wide may start at x 11 at most.
    if (x > MapCells::row - shape->Length(0)) return false;
    return y <= MapCells::col - limits.upBorderCeiling - limits.upUnControlArea - shape->Length(1);
}

// Two pieces clash when some map cell is filled (1) in both shapes; overlapping bounding boxes
// alone are no clash. A null piece or an unknown shape counts as no clash, which lets callers pass
// an empty hand. A shape given by the caller replaces the lookup by tile type.
bool MapEdit::isEvaConflict(const EvaPairPtr& eva1, const EvaPairPtr& eva2, const IntGrid* _shape1,
                            const IntGrid* _shape2) const {
    if (!eva1 || !eva2) return false;
    const IntGrid* shape1 = _shape1 ? _shape1 : shapes_.PieceShape(eva1->Value);
    const IntGrid* shape2 = _shape2 ? _shape2 : shapes_.PieceShape(eva2->Value);
    if (!shape1 || !shape2) return false;
    // Ordering the pieces by x makes dx zero or more, so only the sign of dy needs two branches.
    const bool firstLeft = eva1->Key.x <= eva2->Key.x;
    const EvaPair& left = firstLeft ? *eva1 : *eva2;
    const EvaPair& right = firstLeft ? *eva2 : *eva1;
    const IntGrid& L = firstLeft ? *shape1 : *shape2;
    const IntGrid& R = firstLeft ? *shape2 : *shape1;
    const int l0 = L.Length(0), l1 = L.Length(1), r0 = R.Length(0), r1 = R.Length(1);
    const int dx = right.Key.x - left.Key.x;
    const int dy = left.Key.y - right.Key.y;
    if (dx >= l0) return false;
    // The right piece starts higher here. With the left one at (2, 5), 3 by 2, and the right one
    // at (4, 6), 2 by 2, dx is 2 and dy is -1, so L(2, 1) is compared with R(0, 0): both are map
    // cell (4, 6).
    if (dy < 0) {
        if (!(-dy < l1)) return false;
        for (int j = dx; j < l0; ++j) {
            const int i = j - dx;
            if (i >= r0) continue;
            for (int k = 0; k < r1 && k - dy < l1; ++k)
                if (L(j, k - dy) == 1 && R(i, k) == 1) return true;
        }
        return false;
    }
    if (!(dy < r1)) return false;
    for (int j = dx; j < l0; ++j) {
        const int i = j - dx;
        if (i >= r0) continue;
        for (int k = 0; k < l1 && k + dy < r1; ++k)
            if (L(j, k) == 1 && R(i, k + dy) == 1) return true;
    }
    return false;
}

std::vector<MapUnitPlacement> MapEdit::LiveUnits() {
    if (!host_ || !host_->HasBattleManager()) return {};
    return host_->ActiveUnitPlacements();
}

bool MapEdit::isEvaConflictEquippedUnits(const EvaPairPtr& EvaPair) {
    for (const MapUnitPlacement& unit : LiveUnits()) {
        // The unit is wrapped in a piece of type 0 just to carry its cell; its own shape is passed
        // along, so type 0 is not looked up.
        const EvaPairPtr at = MakeEvaPair(unit.Cell.x, unit.Cell.y, 0);
        if (isEvaConflict(EvaPair, at, nullptr, &unit.Shape)) return true;
    }
    return false;
}

bool MapEdit::isInEvaPair(const EvaPairPtr& eva, int posx, int posy) const {
    const IntGrid* shape = eva ? shapes_.PieceShape(eva->Value) : nullptr;
    if (!shape) return false;
    for (int i = 0; i < shape->Length(0); ++i)
        for (int j = 0; j < shape->Length(1); ++j)
            if ((*shape)(i, j) == 1 && eva->Key.x + i == posx && eva->Key.y + j == posy) return true;
    return false;
}

bool MapEdit::ConflictsWithAny(const EvaPairPtr& piece, const std::vector<EvaPairPtr>& pieces) const {
    for (const EvaPairPtr& other : pieces)
        if (isEvaConflict(piece, other)) return true;
    return false;
}

void MapEdit::SwapInCurEvaList(std::vector<EvaPairPtr>& from) {
    layout_.CurEvaList.clear();
    // The caller's list comes back empty, since it receives the list cleared above; read the
    // scratch list before this call, not after.
    std::swap(layout_.CurEvaList, from);
}

// ---------------------------------------------------------------- the transaction

void MapEdit::StartModify() {
    if (IsModifyOpen()) {
        engine::log::Warning("MapData: an edit is open already; it goes on");
        return;
    }
    if (!layout_.CurViewMap) engine::log::Warning("MapData: an edit starts on a map that is not linked");
    // The view map is copied, so it stays on show during the edit, whereas the lists are moved
    // out. Both Old lists hold a value from here on, even if empty, and that is what marks the
    // edit as open.
    OldMap = layout_.CurViewMap;
    OldEvaPlusUnits = std::move(layout_.CurEvaPlusUnits);
    layout_.CurEvaPlusUnits = {};
    OldEvaList = std::move(layout_.CurEvaList);
    layout_.CurEvaList = {};
}

// Rebuilds the whole grid at each call: kept pieces first, then the hand, then the pending ones.
// ZeroCombine is the applying mode, in which kept pieces give way to pending ones that overlap
// them. The output lists are cleared before the sources are read, so none of them may be
// EvaModifyList or a list held in the Old members.
IntGrid MapEdit::GetModifyToNewMap(bool NeedTest, bool ZeroCombine, bool& isAvailable,
                                   std::vector<EvaPairPtr>& OutExistsList, std::vector<EvaPairPtr>& OutNewExistsList,
                                   EvaPlusMap& OutEvaPlusUnitsList) {
    IntGrid map = layout_.Base_Map ? *layout_.Base_Map : IntGrid(MapCells::row, MapCells::col, MapCells::FreeCell);
    OutExistsList.clear();
    OutNewExistsList.clear();
    OutEvaPlusUnitsList.clear();
    const std::vector<EvaPairPtr>& kept = OldEvaList ? *OldEvaList : kNoPieces;

    for (const EvaPairPtr& piece : kept) {
        if (ZeroCombine && ConflictsWithAny(piece, EvaModifyList)) continue;
        if (shapes_._InitEvaObj(map, piece->Key.x, piece->Key.y, piece->Value, ZeroCombine)) OutExistsList.push_back(piece);
    }
    if (OldEvaPlusUnits) {
        // A kept plus unit is left out as soon as a pending piece overlaps its piece, whether or
        // not ZeroCombine is set.
        for (const auto& [piece, unit] : *OldEvaPlusUnits)
            if (!ConflictsWithAny(piece, EvaModifyList)) OutEvaPlusUnitsList.insert_or_assign(piece, unit);
    }
    if (HoldEvaPair && HoldEvaAvailable) {
        if (shapes_._InitEvaObj(map, HoldEvaPair->Key.x, HoldEvaPair->Key.y, HoldEvaPair->Value, ZeroCombine)) {
            OutNewExistsList.push_back(HoldEvaPair);
            if (const std::int32_t* unit = EvaPlusModifyLists.get(HoldEvaPair))
                OutEvaPlusUnitsList.insert_or_assign(HoldEvaPair, *unit);
        }
    }
    isAvailable = true;
    for (const EvaPairPtr& piece : EvaModifyList) {
        // One clash spoils the verdict for the whole edit, but the loop goes on so that the grid
        // and the lists are still completed.
        if (isEvaConflict(piece, HoldEvaPair) || isEvaConflictEquippedUnits(piece)) isAvailable = false;
        if (shapes_._InitEvaObj(map, piece->Key.x, piece->Key.y, piece->Value, ZeroCombine)) {
            // When applying, a pending piece of type 1 is drawn into the grid but not listed as a
            // piece.
            if (!(ZeroCombine && piece->Value == 1)) {
                OutExistsList.push_back(piece);
                OutNewExistsList.push_back(piece);
            }
            if (const std::int32_t* unit = EvaPlusModifyLists.get(piece))
                OutEvaPlusUnitsList.insert_or_assign(piece, *unit);
        }
    }
    // The path search is skipped once a clash is known, so a false verdict does not prove that a
    // search ran.
    if (isAvailable && NeedTest) {
        isAvailable = paths_.TestPathAvailable(map, OutEvaPlusUnitsList, 1, paths_.startTestPoint, paths_.endTestPoint);
        if (!isAvailable && HoldEvaPair && EvaPlusModifyLists.contains(HoldEvaPair))
            OutEvaPlusUnitsList.erase(HoldEvaPair);
    }
    return map;
}

// Creates the piece in the hand or moves it to (x, y), then redraws the map if something changed.
// The map is redrawn even when the spot is refused; isAvailable carries the verdict, and
// HoldEvaAvailable keeps it for later rebuilds.
void MapEdit::CreateOrHandleModifyEva(int x, int y, std::int32_t type, bool needTest, bool& isNeedRefresh,
                                      bool& isAvailable, bool& isCreate) {
    isNeedRefresh = false;
    isAvailable = true;
    HoldEvaAvailable = true;
    isCreate = false;
    // A type whose appearance differs from itself carries a plus unit; a type without an
    // appearance is treated as plain.
    const std::int32_t a = shapes_.Appearance(type).value_or(type);

    if (!isEvaInBattleModifyArea(x, y, type)) {
        isAvailable = false;
        HoldEvaAvailable = false;
    }
    auto check = [&] {
        if (!isAvailable) return;
        if (isEvaConflictEquippedUnits(HoldEvaPair) || ConflictsWithAny(HoldEvaPair, EvaModifyList) ||
            ConflictsWithAny(HoldEvaPair, OldEvaList ? *OldEvaList : kNoPieces)) {
            isAvailable = false;
            HoldEvaAvailable = false;
        }
    };
    if (!HoldEvaPair) {
        HoldEvaPair = MakeEvaPair(x, y, type);
        isCreate = true;
        isNeedRefresh = true;
    } else if (HoldEvaPair->Key.x == x && HoldEvaPair->Key.y == y && HoldEvaPair->Value == type) {
        // Nothing moved, so the grid stays, but the clashes are checked again because units on the
        // field may have changed.
        isNeedRefresh = false;
        check();
    } else {
        isNeedRefresh = true;
        HoldEvaPair->Key = glm::ivec2(x, y);
        HoldEvaPair->Value = type;
        check();
    }
    auto registerPlus = [&](bool keep) {
        if (!isNeedRefresh || type == a) return;
        if (keep) {
            // A unit already recorded for this piece is kept rather than reset to the type's
            // default.
            if (!EvaPlusModifyLists.contains(HoldEvaPair))
                EvaPlusModifyLists.insert_or_assign(HoldEvaPair, shapes_.PlusUnit(type).value_or(0));
        } else {
            EvaPlusModifyLists.erase(HoldEvaPair);
        }
    };
    // Registered before the rebuild, which looks the unit up for the piece in the hand, and
    // settled again afterwards, when the path test may have refused the spot.
    registerPlus(HoldEvaAvailable);
    if (isNeedRefresh) {
        bool ok = true;
        layout_.CurViewMap = GetModifyToNewMap(needTest, false, ok, TempModifyAllMassifs, TempModifyNewMassifs, layout_.CurEvaPlusUnits);
        isAvailable = isAvailable && ok;
        SwapInCurEvaList(TempModifyAllMassifs);
    }
    HoldEvaAvailable = isAvailable;
    registerPlus(isAvailable);
}

bool MapEdit::ClearHoldEvaPair() {
    if (!HoldEvaPair) return false;
    // The piece is the key of its plus unit, so the unit goes before the handle is dropped.
    EvaPlusModifyLists.erase(HoldEvaPair);
    HoldEvaPair = nullptr;
    bool ok = true;
    layout_.CurViewMap = GetModifyToNewMap(false, false, ok, TempModifyAllMassifs, TempModifyNewMassifs, layout_.CurEvaPlusUnits);
    SwapInCurEvaList(TempModifyAllMassifs);
    return true;
}

// Drops the piece from the hand into the pending list. The hand is emptied even when the drop is
// refused. False means there was no piece or the spot failed the first checks; a failed path test
// still returns true, with both flags false.
bool MapEdit::AddModifyEvaItem(bool needTest, bool& isAvailable, bool& testAvailable) {
    isAvailable = true;
    testAvailable = true;
    if (!HoldEvaPair) return false;
    EvaPairPtr p = std::move(HoldEvaPair);
    HoldEvaPair = nullptr;
    if (isEvaConflictEquippedUnits(p) || !isEvaInBattleModifyArea(p->Key.x, p->Key.y, p->Value) ||
        ConflictsWithAny(p, EvaModifyList) || ConflictsWithAny(p, OldEvaList ? *OldEvaList : kNoPieces)) {
        isAvailable = false;
        EvaPlusModifyLists.erase(p);
        layout_.CurEvaPlusUnits.erase(p);
        return false;
    }
    EvaModifyList.push_back(p);
    // Comparing the counter shows whether a search really took place, since the rebuild skips it
    // after a clash or when no test is wanted.
    const std::uint64_t testsBefore = paths_.PathTests();
    IntGrid map =
        GetModifyToNewMap(needTest, false, testAvailable, TempModifyAllMassifs, TempModifyNewMassifs, layout_.CurEvaPlusUnits);
    if (paths_.PathTests() != testsBefore) PieceDropSearched.Invoke(p->Value, testAvailable);
    if (needTest && testAvailable) {
        isAvailable = true;
        layout_.CurViewMap = std::move(map);
        SwapInCurEvaList(TempModifyAllMassifs);
    } else {
        Erase(EvaModifyList, p);
        EvaPlusModifyLists.erase(p);
        // The rebuild has already written the plus units into the layout, so the refused piece's
        // unit is taken out there too; the view map was not replaced.
        layout_.CurEvaPlusUnits.erase(p);
    }
    isAvailable = isAvailable && testAvailable;
    return true;
}

// Adds a piece without using the hand. A spot off the area or on a unit returns false with
// isAvailable still true; only an overlap with another piece clears it. Once added, the piece
// stays pending even if the rebuild finds the map unavailable.
bool MapEdit::AddModifyEva(const EvaPairPtr& EvaPair, bool mapCancuflag, bool needTest, bool& isAvailable) {
    isAvailable = true;
    if (!EvaPair || isEvaConflictEquippedUnits(EvaPair) ||
        !isEvaInBattleModifyArea(EvaPair->Key.x, EvaPair->Key.y, EvaPair->Value))
        return false;
    if (ConflictsWithAny(EvaPair, EvaModifyList) || ConflictsWithAny(EvaPair, OldEvaList ? *OldEvaList : kNoPieces)) {
        isAvailable = false;
        return false;
    }
    EvaModifyList.push_back(EvaPair);
    if (mapCancuflag) {
        bool ok = true;
        layout_.CurViewMap = GetModifyToNewMap(needTest, false, ok, TempModifyAllMassifs, TempModifyNewMassifs, layout_.CurEvaPlusUnits);
        isAvailable = isAvailable && ok;
    }
    return true;
}

// Matches the anchor alone; a cell elsewhere in the shape finds nothing.
bool MapEdit::SelectModifyEvaItem(int x, int y, EvaPairPtr& EvaPair) const {
    for (const EvaPairPtr& piece : EvaModifyList) {
        if (piece->Key.x == x && piece->Key.y == y) {
            EvaPair = piece;
            return true;
        }
    }
    EvaPair = nullptr;
    return false;
}

bool MapEdit::PullModifyEvaItem(int x, int y, EvaPairPtr& EvaPair) {
    if (!SelectModifyEvaItem(x, y, EvaPair)) return false;
    HoldEvaPair = EvaPair;
    // The plus unit stays in EvaPlusModifyLists, so it follows the piece into the hand.
    Erase(EvaModifyList, EvaPair);
    return true;
}

bool MapEdit::PullModifyEvaItem(const EvaPairPtr& EvaPair) {
    if (!EvaPair || !Contains(EvaModifyList, EvaPair)) return false;
    HoldEvaPair = EvaPair;
    Erase(EvaModifyList, EvaPair);
    return true;
}

bool MapEdit::SelectKeptEvaItem(int x, int y, EvaPairPtr& EvaPair) const {
    EvaPair = nullptr;
    if (!OldEvaList) return false;
    for (const EvaPairPtr& piece : *OldEvaList) {
        if (piece && piece->Key.x == x && piece->Key.y == y && shapes_.PieceShape(piece->Value)) {
            EvaPair = piece;
            return true;
        }
    }
    return false;
}

// The caller must pass its own handle, not a reference into OldEvaList, because the erase shifts
// that list's elements. The view map is not redrawn here.
bool MapEdit::OfferKeptEvaItem(const EvaPairPtr& EvaPair) {
    if (!EvaPair || !OldEvaList || !Contains(*OldEvaList, EvaPair)) return false;
    Erase(*OldEvaList, EvaPair);
    if (OldEvaPlusUnits) {
        if (const std::int32_t* unit = OldEvaPlusUnits->get(EvaPair)) {
            // The unit is copied before the erase, as the pointer leads into the map that loses
            // the entry.
            EvaPlusModifyLists.insert_or_assign(EvaPair, *unit);
            OldEvaPlusUnits->erase(EvaPair);
        }
    }
    EvaModifyList.push_back(EvaPair);
    return true;
}

bool MapEdit::ReturnKeptEvaItem(const EvaPairPtr& EvaPair, std::int32_t plusUnit) {
    if (!EvaPair || !IsModifyOpen()) return false;
    if (!OldEvaList) OldEvaList.emplace();
    if (Contains(*OldEvaList, EvaPair)) return false;
    Erase(EvaModifyList, EvaPair);
    if (HoldEvaPair == EvaPair) HoldEvaPair = nullptr;
    EvaPlusModifyLists.erase(EvaPair);
    OldEvaList->push_back(EvaPair);
    if (plusUnit != -1) {
        if (!OldEvaPlusUnits) OldEvaPlusUnits.emplace();
        OldEvaPlusUnits->insert_or_assign(EvaPair, plusUnit);
    }
    bool ok = true;
    layout_.CurViewMap = GetModifyToNewMap(false, false, ok, TempModifyAllMassifs, TempModifyNewMassifs, layout_.CurEvaPlusUnits);
    SwapInCurEvaList(TempModifyAllMassifs);
    return true;
}

// True means there was something to apply, not that it went through: a clash with the hand or a
// unit on the field cancels the edit and still returns true. No path test is run at this point.
bool MapEdit::ApplyModify() {
    if (EvaModifyList.empty() && !HoldEvaPair) {
        // Nothing to apply: the edit closes as it was opened, so that the kept pieces
        // are back on the map before the next edit opens.
        RollBack(false);
        return false;
    }
    bool ok = true;
    layout_.CurViewMap = GetModifyToNewMap(false, true, ok, TempModifyAllMassifs, TempModifyNewMassifs, layout_.CurEvaPlusUnits);
    if (ok) {
        SwapInCurEvaList(TempModifyAllMassifs);
        TempModifyAllMassifs.clear();
        TempModifyNewMassifs.clear();
        // Emptying the Old members closes the edit and gives up the state a cancel would need.
        OldMap.reset();
        OldEvaList.reset();
        OldEvaPlusUnits.reset();
        engine::log::Info("Map cells changed");
    } else {
        CancelModify();
    }
    HoldEvaPair = nullptr;
    EvaModifyList.clear();
    EvaPlusModifyLists.clear();
    return true;
}

void MapEdit::CancelModify() { RollBack(true); }

void MapEdit::RollBack(bool refund) {
    if (!IsModifyOpen()) return;
    // The refund reads the pending list, so it must come before the clear below. The piece in the
    // hand is not part of it.
    if (refund) Refund(EvaModifyList);
    HoldEvaPair = nullptr;
    EvaModifyList.clear();
    EvaPlusModifyLists.clear();
    layout_.CurViewMap = std::move(OldMap);
    // Moving from an optional leaves it engaged, so it is reset explicitly.
    OldMap.reset();
    layout_.CurEvaList.clear();
    if (OldEvaList) std::swap(layout_.CurEvaList, *OldEvaList);
    OldEvaList.reset();
    layout_.CurEvaPlusUnits.clear();
    if (OldEvaPlusUnits) std::swap(layout_.CurEvaPlusUnits, *OldEvaPlusUnits);
    OldEvaPlusUnits.reset();
    TempModifyAllMassifs.clear();
    TempModifyNewMassifs.clear();
}

void MapEdit::Refund(const std::vector<EvaPairPtr>& pieces) {
    if (pieces.empty()) return;
    const auto group = host_ ? host_->CurNodeRewardGroup() : std::nullopt;
    if (!group) {
        engine::log::Error("MapData: no current node; {} pending pieces are not refunded", pieces.size());
        return;
    }
    std::map<std::int32_t, const StageRewardVO*> byDrop;
    // If several records share a DropID, emplace keeps the first.
    if (const auto records = Singleton<StageRewardVODictionary>::Dock().GetStageVOsByGroup(*group))
        for (const StageRewardVO* record : *records) byDrop.emplace(record->DropID, record);
    const std::int32_t battleType = host_->CurBattleType();
    // Pieces are handled one by one, so two of the same type make two refund calls, and one
    // without a record does not stop the rest.
    for (const EvaPairPtr& piece : pieces) {
        auto it = byDrop.find(piece->Value);
        if (it == byDrop.end()) {
            engine::log::Error("MapData: reward group {} has no record of tile type {}; its refund is skipped",
                               *group, piece->Value);
            continue;
        }
        RecordCentre::GetRecord(RecordType::BattleStar, it->second->Price, battleType, 0.5f);
    }
}

} // namespace KV
