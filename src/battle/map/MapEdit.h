#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/map/EvaPair.h"
#include "battle/map/IMapDataHost.h"
#include "battle/map/IntGrid.h"
#include "core/collections/MulticastDelegate.h"

namespace KV {

class MapLayout;
class PathGrids;
class TileShapes;

// The terrain edit transaction: opened on the laid-out map, it keeps the pieces that
// were there, takes new (pending) pieces and the one in the hand, redraws the view map
// with each step, and is applied or cancelled (refunding the pending pieces).
class MapEdit {
public:
    MapEdit(const TileShapes& shapes, MapLayout& layout, PathGrids& paths);

    // The model side: the edit's limits, the units on the field and the refunds.
    void SetHost(IMapDataHost* host) { host_ = host; }

    void StartModify();
    void CreateOrHandleModifyEva(int x, int y, std::int32_t type, bool needTest, bool& isNeedRefresh,
                                 bool& isAvailable, bool& isCreate);
    bool ClearHoldEvaPair();
    bool AddModifyEvaItem(bool needTest, bool& isAvailable, bool& testAvailable);
    bool AddModifyEva(const EvaPairPtr& EvaPair, bool mapCancuflag, bool needTest, bool& isAvailable);
    bool SelectModifyEvaItem(int x, int y, EvaPairPtr& EvaPair) const;
    bool PullModifyEvaItem(int x, int y, EvaPairPtr& EvaPair);
    bool PullModifyEvaItem(const EvaPairPtr& EvaPair);
    // The kept piece (on the map when the edit opened) anchored at (x, y) whose tile type
    // an edit may place; false, with `EvaPair` null, when there is none or no edit is open.
    bool SelectKeptEvaItem(int x, int y, EvaPairPtr& EvaPair) const;
    // Makes a kept piece a pending one, its plus unit with it, so that it can be taken
    // into the hand and moved like any pending piece; false when it is not kept.
    bool OfferKeptEvaItem(const EvaPairPtr& EvaPair);
    // Puts a piece back among the kept ones as it stood (`plusUnit` -1 for none), out of
    // the pending list and the hand, and recomputes the view map; false when no edit is
    // open or the piece is kept already.
    bool ReturnKeptEvaItem(const EvaPairPtr& EvaPair, std::int32_t plusUnit);
    IntGrid GetModifyToNewMap(bool NeedTest, bool ZeroCombine, bool& isAvailable, std::vector<EvaPairPtr>& OutExistsList,
                              std::vector<EvaPairPtr>& OutNewExistsList, EvaPlusMap& OutEvaPlusUnitsList);
    bool ApplyModify();
    void CancelModify();
    bool isEvaInBattleModifyArea(int x, int y, std::int32_t type);
    bool isEvaConflict(const EvaPairPtr& eva1, const EvaPairPtr& eva2, const IntGrid* _shape1 = nullptr,
                       const IntGrid* _shape2 = nullptr) const;
    bool isEvaConflictEquippedUnits(const EvaPairPtr& EvaPair);
    bool isInEvaPair(const EvaPairPtr& eva, int posx, int posy) const;
    // Forgets the scratch lists of an edit's steps.
    void ClearTemps();
    // A piece dropped with the path test had the way across the field searched: its tile
    // type, and whether a way was left (a drop that would seal the field is refused).
    // Told once per search; a drop refused before any search (off the area, onto a piece
    // or a unit) tells nothing.
    MulticastDelegate<std::int32_t, bool> PieceDropSearched;
    // An edit is open (StartModify ran and no apply or cancel closed it since).
    bool IsModifyOpen() const { return OldEvaList.has_value() || OldEvaPlusUnits.has_value(); }

    bool HoldEvaAvailable = false;
    std::optional<IntGrid> OldMap;
    std::optional<std::vector<EvaPairPtr>> OldEvaList;
    std::optional<EvaPlusMap> OldEvaPlusUnits;
    std::vector<EvaPairPtr> EvaModifyList;
    EvaPlusMap EvaPlusModifyLists;
    EvaPairPtr HoldEvaPair;
    std::vector<EvaPairPtr> TempModifyAllMassifs;
    std::vector<EvaPairPtr> TempModifyNewMassifs;

private:
    bool ConflictsWithAny(const EvaPairPtr& piece, const std::vector<EvaPairPtr>& pieces) const;
    std::vector<MapUnitPlacement> LiveUnits();
    void SwapInCurEvaList(std::vector<EvaPairPtr>& from);
    // Closes an open edit as it was opened, refunding the pending pieces when asked.
    void RollBack(bool refund);
    void Refund(const std::vector<EvaPairPtr>& pieces);

    const TileShapes& shapes_;
    MapLayout& layout_;
    PathGrids& paths_;
    IMapDataHost* host_ = nullptr;
};

} // namespace KV
