#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/map/EvaPair.h"
#include "battle/map/IMapDataHost.h"
#include "battle/map/IntGrid.h"
#include "battle/map/MapCells.h"
#include "battle/map/MapEdit.h"
#include "battle/map/MapGround.h"
#include "battle/map/MapLayout.h"
#include "battle/map/PathGrids.h"
#include "battle/map/SettableObjects.h"
#include "battle/map/TerrainKinds.h"
#include "battle/map/TileShapes.h"
#include "core/hub/ASingleton.h"
#include "data/tables/map/DeployAreaItem.h"
#include "data/tables/map/MapTileItem.h"

namespace KV {

// The map chosen for the current battle: its theme, its monster group and its game
// time, and whether it was chosen afresh (the battle then draws a new monster plan).
struct MapChoice {
    std::int32_t CurMapTheme = 0;
    std::int32_t CurMapMonsterGroup = 0;
    std::int32_t CurMagGameTime = 0;
    bool CurMapIsFirstLoad = false;
};

// The battlefield map service of the current battle. It links the battle's map (the
// chosen package, its ground and its tiles) and holds it in parts, one per concern:
// the tile types' piece shapes (TileShapes), the ground tiles (MapGround), the laid-out
// map with its pieces and view map (MapLayout), the terrain edit transaction
// (MapEdit), the path test's grids and queries (PathGrids), the cells' settable
// objects (SettableObjects) and the terrain kinds' smoothing (TerrainKinds). Callers
// use the operations below or reach the part they need.
class MapData : public TSingleton<MapData> {
public:
    // Called when a link ends: true once the map is complete, false when it could not
    // be made (the reason is in the log); the map then stays unlinked.
    using LinkCallback = std::function<void(bool linked)>;
    using SetObjs = SettableObjects::SetObjs;

    static constexpr int row = MapCells::row;  // columns, x 0..13
    static constexpr int col = MapCells::col;  // rows, y 0..23
    static constexpr float MapCellWidth = 1.0f;
    static constexpr float MapCellHeight = 1.5f;
    static constexpr float HalfMapCellWidth = 0.5f;
    static constexpr float HalfMapCellHeight = 0.75f;
    static constexpr std::int32_t FreeCell = MapCells::FreeCell;
    static constexpr std::int32_t EraserCell = MapCells::EraserCell;
    static constexpr std::int32_t CoveredCell = MapCells::CoveredCell;
    static constexpr const char* BattleMapTable = "BattleMap";
    static constexpr std::int32_t PathBlockingPlusUnit = PathGrids::PathBlockingPlusUnit;
    static constexpr std::int32_t FreeWeight = PathGrids::FreeWeight;
    static constexpr std::int32_t WallWeight = PathGrids::WallWeight;

    MapData();
    ~MapData() override;

    void OnInit() override;
    void OnDispose() override;

    // The model side of the map (save object, battle texts, running battle).
    void SetHost(std::unique_ptr<IMapDataHost> host);
    IMapDataHost* Host() const { return host_.get(); }

    // ---- The parts ----
    TileShapes& Tiles() { return tiles_; }
    const TileShapes& Tiles() const { return tiles_; }
    MapGround& Ground() { return ground_; }
    const MapGround& Ground() const { return ground_; }
    MapLayout& Layout() { return layout_; }
    const MapLayout& Layout() const { return layout_; }
    MapEdit& Edit() { return edit_; }
    const MapEdit& Edit() const { return edit_; }
    PathGrids& Paths() { return paths_; }
    const PathGrids& Paths() const { return paths_; }
    SettableObjects& Settables() { return settables_; }
    const SettableObjects& Settables() const { return settables_; }
    TerrainKinds& Kinds() { return kinds_; }
    const TerrainKinds& Kinds() const { return kinds_; }
    MapChoice& Choice() { return choice_; }
    const MapChoice& Choice() const { return choice_; }

    // ---- Map service ----
    // Links the current battle's map and calls `callBack` (may be empty) when done;
    // may finish now or after the table loads have come in. A freshly chosen map takes
    // its monster group by `groupDraw` (a draw of the fight's stream) modulo the groups.
    void Link(LinkCallback callBack, std::uint64_t groupDraw = 0);
    // Forgets the battle's map.
    void Release();
    // Release, then drops the table "BattleMap" when it exists.
    void Reset();
    // Cancels an open edit and writes the pieces, the settable objects, the plus units
    // and the theme into the table "BattleMap" when it exists.
    void SaveMap();
    void ClearSetObjs() { settables_.ClearSetObjs(); }
    std::optional<std::int32_t> Appearance(std::int32_t type) const { return tiles_.Appearance(type); }
    const IntGrid* Shape(std::int32_t appearance) const { return tiles_.Shape(appearance); }
    const IntGrid* PieceShape(std::int32_t type) const { return tiles_.PieceShape(type); }

    // ---- Terrain edit transaction (MapEdit) ----
    void StartModify() { edit_.StartModify(); }
    void CreateOrHandleModifyEva(int x, int y, std::int32_t type, bool needTest, bool& isNeedRefresh,
                                 bool& isAvailable, bool& isCreate) {
        edit_.CreateOrHandleModifyEva(x, y, type, needTest, isNeedRefresh, isAvailable, isCreate);
    }
    bool ClearHoldEvaPair() { return edit_.ClearHoldEvaPair(); }
    bool AddModifyEvaItem(bool needTest, bool& isAvailable, bool& testAvailable) {
        return edit_.AddModifyEvaItem(needTest, isAvailable, testAvailable);
    }
    bool AddModifyEva(const EvaPairPtr& EvaPair, bool mapCancuflag, bool needTest, bool& isAvailable) {
        return edit_.AddModifyEva(EvaPair, mapCancuflag, needTest, isAvailable);
    }
    bool SelectModifyEvaItem(int x, int y, EvaPairPtr& EvaPair) const { return edit_.SelectModifyEvaItem(x, y, EvaPair); }
    bool PullModifyEvaItem(const EvaPairPtr& EvaPair) { return edit_.PullModifyEvaItem(EvaPair); }
    bool SelectKeptEvaItem(int x, int y, EvaPairPtr& EvaPair) const { return edit_.SelectKeptEvaItem(x, y, EvaPair); }
    bool OfferKeptEvaItem(const EvaPairPtr& EvaPair) { return edit_.OfferKeptEvaItem(EvaPair); }
    bool ReturnKeptEvaItem(const EvaPairPtr& EvaPair, std::int32_t plusUnit) {
        return edit_.ReturnKeptEvaItem(EvaPair, plusUnit);
    }
    bool ApplyModify() { return edit_.ApplyModify(); }
    void CancelModify() { edit_.CancelModify(); }
    bool isEvaInBattleModifyArea(int x, int y, std::int32_t type) { return edit_.isEvaInBattleModifyArea(x, y, type); }
    bool isEvaConflictEquippedUnits(const EvaPairPtr& EvaPair) { return edit_.isEvaConflictEquippedUnits(EvaPair); }
    bool IsModifyOpen() const { return edit_.IsModifyOpen(); }

private:
    struct LinkJob;
    // False for a link that was ended or overtaken by a newer one (ending it).
    bool Current(const std::shared_ptr<LinkJob>& job);
    void LinkSaved(const std::shared_ptr<LinkJob>& job);
    void LinkNew(const std::shared_ptr<LinkJob>& job, std::int32_t loadId);
    void LoadPackage(const std::shared_ptr<LinkJob>& job, std::int32_t loadId, bool newMap);
    void Finish(const std::shared_ptr<LinkJob>& job, const std::vector<DeployAreaItem>& areas);
    void Complete(const std::shared_ptr<LinkJob>& job, const std::vector<MapTileItem>& tiles,
                  const std::vector<DeployAreaItem>& areas);
    void Fail(const std::shared_ptr<LinkJob>& job, const std::string& reason);
    bool CheckTiles(const std::vector<MapTileItem>& tiles, std::string& reason) const;

    TileShapes tiles_;
    TerrainKinds kinds_;
    MapGround ground_;
    MapLayout layout_;
    PathGrids paths_;
    MapEdit edit_{tiles_, layout_, paths_};
    SettableObjects settables_;
    MapChoice choice_;

    std::unique_ptr<IMapDataHost> host_;
    std::uint64_t linkGeneration_ = 0;
    // Dropped with the service so that loads still in flight do not call into it.
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

} // namespace KV
