#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "battle/map/EvaPair.h"
#include "battle/map/IMapDataHost.h"
#include "battle/map/IntGrid.h"
#include "battle/map/Location.h"
#include "battle/map/SquareGrid.h"
#include "core/collections/MulticastDelegate.h"
#include "core/collections/TripleDictionary.h"
#include "core/hub/ASingleton.h"
#include "data/tables/map/DeployAreaItem.h"
#include "data/tables/map/MapGroundVO.h"
#include "data/tables/map/MapTileItem.h"
#include "data/tables/map/MapUnitItem.h"

namespace KV {

// The battlefield map of the current battle: the base map of free cells, the ground
// tiles, the terrain pieces with the units some of them carry, the view map in which
// the pieces are marked, the edit transaction that moves pieces and the path test
// that keeps the field passable. Every grid is indexed [x, y], 14 columns by 24 rows.
//
// View-map cells: 1 free; 9999 covered by a piece of appearance 1 laid without
// zero-combination (free for the path test); -1 covered by a piece of another
// appearance; 2..5 the anchor cell of a piece of that appearance.
class MapData : public TSingleton<MapData> {
public:
    // Called when a link ends: true once the map is complete, false when it could not
    // be made (the reason is in the log); the map then stays unlinked.
    using LinkCallback = std::function<void(bool linked)>;
    // Settable objects of one cell: (type, id) -> text.
    using SetObjs = TripleDictionary<std::int32_t, std::int32_t, std::string>;

    static constexpr int row = 14;  // columns, x 0..13
    static constexpr int col = 24;  // rows, y 0..23
    static constexpr float MapCellWidth = 1.0f;
    static constexpr float MapCellHeight = 1.5f;
    static constexpr float HalfMapCellWidth = 0.5f;
    static constexpr float HalfMapCellHeight = 0.75f;
    static constexpr int Or_Row = 18;  // cells per row of a ground record's tile list
    static constexpr int Or_Col = 30;
    static constexpr std::int32_t FreeCell = 1;
    static constexpr std::int32_t EraserCell = 9999;
    static constexpr std::int32_t CoveredCell = -1;
    static constexpr const char* BattleMapTable = "BattleMap";
    // The plus unit that walls the 2 x 2 block at its anchor in the path test.
    static constexpr std::int32_t PathBlockingPlusUnit = 20002;
    static constexpr std::int32_t FreeWeight = 1;
    static constexpr std::int32_t WallWeight = 1000;

    MapData();
    ~MapData() override;

    void OnInit() override;
    void OnDispose() override;

    // The model side of the map (save object, battle texts, running battle).
    void SetHost(std::unique_ptr<IMapDataHost> host) { host_ = std::move(host); }
    IMapDataHost* Host() const { return host_.get(); }

    // ---- Map service ----
    // Links the current battle's map and calls `callBack` (may be empty) when done;
    // may finish now or after the table loads have come in. A freshly chosen map takes
    // its monster group by `groupDraw` (a draw of the fight's stream) modulo the groups.
    void Link(LinkCallback callBack, std::uint64_t groupDraw = 0);
    // Starts empty current-piece collections.
    void PullMapData();
    // A copy of Base_Map with the tiles marked; fills CurEvaList and CurEvaPlusUnits
    // afresh.
    IntGrid CreateMapData(const std::vector<MapTileItem>& tiles);
    // Marks one piece on `map`; true when the piece counts as placed.
    bool _InitEvaObj(IntGrid& map, int i, int j, std::int32_t type, bool ZeroCombine);
    void ClearSetObjs();
    // Forgets the battle's map.
    void Release();
    // Release, then drops the table "BattleMap" when it exists.
    void Reset();
    // The appearance (1..5) of a tile type; none for a type the tile table lacks.
    std::optional<std::int32_t> Appearance(std::int32_t type) const;
    // The plus unit of a tile type; none when it has none.
    std::optional<std::int32_t> PlusUnit(std::int32_t type) const;
    // The shape of an appearance or tile type 1..5; null for any other.
    const IntGrid* Shape(std::int32_t appearance) const;
    // The shape the placement checks give a piece of that tile type: the shape at the
    // tile type, else the one of its appearance; null when neither exists.
    const IntGrid* PieceShape(std::int32_t type) const;

    // ---- Terrain edit transaction ----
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
    void RemoveEvaPlus(const EvaPairPtr& pair);
    // A piece dropped with the path test had the way across the field searched: its tile
    // type, and whether a way was left (a drop that would seal the field is refused).
    // Told once per search; a drop refused before any search (off the area, onto a piece
    // or a unit) tells nothing.
    MulticastDelegate<std::int32_t, bool> PieceDropSearched;
    // An edit is open (StartModify ran and no apply or cancel closed it since).
    bool IsModifyOpen() const { return OldEvaList.has_value() || OldEvaPlusUnits.has_value(); }

    // ---- Path test, weight grids and path queries ----
    bool TestPathAvailable(IntGrid& map, const EvaPlusMap& ePlusList, int type, const Location& start,
                          const Location& end);
    void SetPathFindMapGridWeight(const IntGrid& _weightMap, int type);
    void SetPathFindMapWeight(int type, const Location& location, int weight);
    bool ToLocation(int type, int x, int y, int& weight, Location& location) const;
    int GetWeightByLocation(int type, int x, int y) const;
    int GetWeightByLocation(int type, const Location& location) const { return GetWeightByLocation(type, location.x, location.y); }
    // The path from the goal back to the start, both included; none when the grid of
    // that type does not exist or the goal cannot be reached.
    std::optional<std::vector<Location>> GetOriginalPath(int type, const Location& start, const Location& goal);
    // The simplified path from start to goal; empty when the goal cannot be reached.
    std::vector<Location> GetPath(int type, const Location& start, const Location& goal);
    std::vector<Location> GetPath(int type, const Location& start, const Location& goal,
                                  const std::string& isContainObjType, bool& isContain);
    std::vector<Location> SimplePath(int type, const std::vector<Location>& locations) const;
    void SimplifyLocationList(int type, const std::vector<Location>& points, int x,
                            std::vector<int>& SimplifiedPathIndex) const;
    bool IsReachDirective(int type, Location a, Location b, int weight) const;
    static int GetYFromX(int x_temp, int x1, int x2, int y1, int y2);
    static int GetXFromY(int y_temp, int x1, int x2, int y1, int y2);
    void LocationIndexWithBorder(const glm::vec3& pos, int& x, int& z);
    glm::vec3 LocationPositionWithBorder(int x, int z);

    // ---- Settable objects, smoothing, the table "BattleMap" ----
    void AddSetObj(std::int32_t type, std::int32_t id, int i, int j, const std::string& value);
    void RemoveSetObj(std::int32_t type, std::int32_t id, int i, int j);
    IntGrid SmoothMapArray(const IntGrid& array) const;
    std::int32_t CheckNeighborWalls(const IntGrid& array, int i, int j, int t) const;
    void SaveMap();

    // ---- State ----
    std::int32_t CurMapTheme = 0;
    std::int32_t CurMapMonsterGroup = 0;
    std::int32_t CurMagGameTime = 0;
    bool CurMapIsFirstLoad = false;
    bool HoldEvaAvailable = false;

    // The ground tile value of every cell.
    std::optional<IntGrid> Base_Ground;

    std::vector<std::int32_t> evTypes;
    std::vector<std::int32_t> evTypePer;
    std::vector<std::int32_t> evTypeWeightSelf;
    std::vector<std::int32_t> evTypeWeightOther;
    std::vector<glm::vec4> evTypeLimit;
    // The shape of each appearance at index appearance - 1.
    std::vector<IntGrid> evTypeShapes;

    std::optional<IntGrid> Base_Map;
    std::optional<IntGrid> OldMap;
    std::optional<IntGrid> CurViewMap;
    std::optional<std::vector<EvaPairPtr>> OldEvaList;
    std::vector<EvaPairPtr> CurEvaList;
    std::optional<EvaPlusMap> OldEvaPlusUnits;
    EvaPlusMap CurEvaPlusUnits;
    TripleDictionary<std::int32_t, std::int32_t, std::shared_ptr<SetObjs>> SettableUnits;

    std::vector<EvaPairPtr> EvaModifyList;
    EvaPlusMap EvaPlusModifyLists;
    EvaPairPtr HoldEvaPair;
    std::vector<EvaPairPtr> TempModifyAllMassifs;
    std::vector<EvaPairPtr> TempModifyNewMassifs;

    std::map<std::int32_t, std::int32_t> MassifAppearancesMap;
    std::map<std::int32_t, std::int32_t> MassifPlusUnitMap;

    Location startTestPoint{5, 0};
    Location endTestPoint{5, 27};
    std::unique_ptr<SquareGrid> battleGrid01;
    std::unique_ptr<SquareGrid> battleGrid02;
    int newWeightMapBorder = 5;
    std::optional<IntGrid> newWeightMap;

private:
    struct LinkJob;
    // False for a link that was ended or overtaken by a newer one (ending it).
    bool Current(const std::shared_ptr<LinkJob>& job);
    void BuildAppearanceMaps();
    void FillGround(const MapGroundVO* ground);
    void LinkSaved(const std::shared_ptr<LinkJob>& job);
    void LinkNew(const std::shared_ptr<LinkJob>& job, std::int32_t loadId);
    void LoadPackage(const std::shared_ptr<LinkJob>& job, std::int32_t loadId, bool newMap);
    void Finish(const std::shared_ptr<LinkJob>& job, const std::vector<DeployAreaItem>& areas);
    void Complete(const std::shared_ptr<LinkJob>& job, const std::vector<MapTileItem>& tiles,
                  const std::vector<DeployAreaItem>& areas);
    void Fail(const std::shared_ptr<LinkJob>& job, const std::string& reason);
    bool CheckTiles(const std::vector<MapTileItem>& tiles, std::string& reason) const;

    bool ConflictsWithAny(const EvaPairPtr& piece, const std::vector<EvaPairPtr>& pieces) const;
    std::vector<MapUnitPlacement> LiveUnits();
    void SwapInCurEvaList(std::vector<EvaPairPtr>& from);
    // Closes an open edit as it was opened, refunding the pending pieces when asked.
    void RollBack(bool refund);
    void Refund(const std::vector<EvaPairPtr>& pieces);

    std::unique_ptr<IMapDataHost> host_;
    std::uint64_t linkGeneration_ = 0;
    // Path tests run so far (TestPathAvailable), to tell whether a drop searched.
    std::uint64_t pathTests_ = 0;
    // Dropped with the service so that loads still in flight do not call into it.
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

} // namespace KV
