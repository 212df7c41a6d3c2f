#include "battle/map/MapData.h"

#include <exception>

#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "data/tables/map/MapVODictionary.h"
#include "engine/core/Log.h"

namespace KV {

MapData::MapData()
    : evTypes{0, 1, 2, 3, 4},
      evTypePer{-1, -1, 30, 20, 10},
      evTypeWeightSelf{1, 1, 100, 100, 100},
      evTypeWeightOther{1, 1, 0, 0, 0},
      evTypeLimit{glm::vec4(0), glm::vec4(0), glm::vec4(0, 19, 11, 16), glm::vec4(0, 19, 11, 16),
                  glm::vec4(0, 19, 11, 16)},
      evTypeShapes(5, IntGrid(1, 1, 1)) {}

MapData::~MapData() = default;

void MapData::OnInit() { ASingleton::OnInit(); }

void MapData::OnDispose() {
    Release();
    CurEvaList.clear();
    CurEvaPlusUnits.clear();
    TempModifyAllMassifs.clear();
    TempModifyNewMassifs.clear();
    life_.reset();
    ASingleton::OnDispose();
}

void MapData::BuildAppearanceMaps() {
    if (!MassifAppearancesMap.empty()) return;
    for (const auto& [type, tile] : Singleton<MapVODictionary>::Dock().m_MapMapTile) {
        if (tile.Foundation != 0) {
            MassifAppearancesMap[type] = tile.Foundation;
            MassifPlusUnitMap[type] = tile.Unit;
        } else {
            MassifAppearancesMap[type] = type;
        }
    }
}

std::optional<std::int32_t> MapData::Appearance(std::int32_t type) const {
    auto it = MassifAppearancesMap.find(type);
    if (it == MassifAppearancesMap.end()) return std::nullopt;
    return it->second;
}

std::optional<std::int32_t> MapData::PlusUnit(std::int32_t type) const {
    auto it = MassifPlusUnitMap.find(type);
    if (it == MassifPlusUnitMap.end()) return std::nullopt;
    return it->second;
}

const IntGrid* MapData::Shape(std::int32_t appearance) const {
    if (appearance < 1 || appearance > static_cast<std::int32_t>(evTypeShapes.size())) return nullptr;
    return &evTypeShapes[static_cast<std::size_t>(appearance - 1)];
}

const IntGrid* MapData::PieceShape(std::int32_t type) const {
    if (const IntGrid* shape = Shape(type)) return shape;
    const auto appearance = Appearance(type);
    return appearance ? Shape(*appearance) : nullptr;
}

void MapData::PullMapData() {
    CurEvaList = {};
    CurEvaPlusUnits = {};
}

IntGrid MapData::CreateMapData(const std::vector<MapTileItem>& tiles) {
    CurEvaList.clear();
    CurEvaPlusUnits.clear();
    IntGrid map = Base_Map ? *Base_Map : IntGrid(row, col, FreeCell);
    const auto& tileTable = Singleton<MapVODictionary>::Dock();
    for (const MapTileItem& tile : tiles) {
        const MapTileVO* record = tileTable.GetMapTileVOByTileType(tile.Tile);
        if (record && record->Foundation < 0) continue;
        const auto appearance = Appearance(tile.Tile);
        if (!appearance) {
            engine::log::Error("MapData: tile type {} at ({}, {}) has no appearance; left out", tile.Tile, tile.X,
                               tile.Y);
            continue;
        }
        EvaPairPtr piece = MakeEvaPair(tile.X, tile.Y, tile.Tile);
        if (_InitEvaObj(map, tile.X, tile.Y, tile.Tile, false)) CurEvaList.push_back(piece);
        if (tile.Tile != *appearance) CurEvaPlusUnits.insert_or_assign(piece, PlusUnit(tile.Tile).value_or(0));
    }
    return map;
}

bool MapData::_InitEvaObj(IntGrid& map, int i, int j, std::int32_t type, bool ZeroCombine) {
    if (i < 0 || j < 0 || i >= map.Length(0) || j >= map.Length(1)) return false;
    const auto appearance = Appearance(type);
    const IntGrid* shape = appearance ? Shape(*appearance) : nullptr;
    if (!shape) {
        engine::log::Error("MapData: tile type {} has no piece shape; not placed", type);
        return false;
    }
    const int a = *appearance;
    const int s0 = shape->Length(0), s1 = shape->Length(1);
    if (i + s0 > map.Length(0) || j + s1 > map.Length(1)) return true;
    for (int x = 0; x < s0; ++x)
        for (int y = 0; y < s1; ++y)
            if ((*shape)(x, y) == 1 && map(i + x, j + y) != FreeCell) return false;
    for (int x = 0; x < s0; ++x)
        for (int y = 0; y < s1; ++y) {
            if (a == 1) map(i + x, j + y) = ZeroCombine ? FreeCell : EraserCell;
            else if ((*shape)(x, y) == 1) map(i + x, j + y) = CoveredCell;
        }
    if (a != 1 && type != 1) map(i, j) = a;
    return true;
}

void MapData::ClearSetObjs() {
    SettableUnits.ForeachValue([](const std::int32_t&, const std::int32_t&, std::shared_ptr<SetObjs>& objs) {
        if (objs) objs->Clear();
    });
    SettableUnits.Clear();
}

void MapData::Release() {
    CurEvaPlusUnits.clear();
    CurEvaList.clear();
    ClearSetObjs();
    newWeightMap.reset();
    OldMap.reset();
    CurViewMap.reset();
    Base_Map.reset();
    Base_Ground.reset();
    TempModifyAllMassifs.clear();
    TempModifyNewMassifs.clear();
    if (host_) host_->SetMapLinked(false);
}

void MapData::Reset() {
    Release();
    DataBase* db = SingletonHub::Instance().Find<DataBase>();
    if (!db || !db->IsConnected()) {
        engine::log::Warning("MapData: the store is not open; the table \"{}\" was not dropped", BattleMapTable);
        return;
    }
    try {
        if (db->IsExitTable(BattleMapTable)) db->DeleteTable(BattleMapTable);
    } catch (const std::exception& e) {
        engine::log::Error("MapData: dropping the table \"{}\" failed: {}", BattleMapTable, e.what());
    }
}

} // namespace KV
