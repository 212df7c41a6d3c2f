#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/framework/FileOrderMap.h"
#include "data/tables/map/MapDataVO.h"
#include "data/tables/map/MapGroundVO.h"
#include "data/tables/map/MapTileVO.h"
#include "data/tables/map/MapVO.h"

namespace KV {

// The stage trees of the worlds ("/Map.json") and the tile kinds ("/MapTile.json"),
// loaded at start; the battlefield packages ("/MapPackage.json") and ground layouts
// ("/MapGround.json") are read on each request and handed to the caller, who
// holds them. Lookups hand out the shared records.
class MapVODictionary : public TConfigTable<MapVODictionary> {
public:
    using Package = std::shared_ptr<const MapDataVO>;
    using Ground = std::shared_ptr<const MapGroundVO>;
    using mapLoadCallback = std::function<void(Package)>;
    using groundLoadCallback = std::function<void(Ground)>;
    using tilesLoadCallback = std::function<void(const std::vector<MapTileItem>&)>;
    using tilesUnitLoadCallback = std::function<void(const std::vector<MapUnitItem>&)>;
    using tileDeployLoadCallback = std::function<void(const std::vector<DeployAreaItem>&)>;

    void OnInit() override;
    void InitMap(const std::string& path);
    void InitMapTile(const std::string& path);

    // The first stage tree of the world in file order, or none.
    const MapVO* GetMapVOByWorldID(std::int32_t id) const;
    // The stage tree of that world and number, or none.
    const MapVO* GetMapVOByWidAndSid(std::int32_t wid, std::int32_t sid) const;
    // True when the world has no stage tree of that number.
    bool IsCurrentWorldFinish(std::int32_t wid, std::int32_t sid) const;
    // curId + 1 when a stage tree of world curId + 1 exists, else -1.
    std::int32_t GetNextMapID(std::int32_t curId) const;
    std::int32_t GetWorldMissionsNumByWorldID(std::int32_t wid) const;
    // The layers of the world's trees numbered up to `level`.
    std::int32_t GetWorldMissionsNumByWorldIDAndLevel(std::int32_t mapID, std::int32_t level) const;
    std::int32_t GetAllWorldMissionsNumByWorldID(std::int32_t mapID) const;
    const MapTileVO* GetMapTileVOByTileType(std::int32_t type) const;

    // Reads a package (a negative id names the package -id, any other id a group
    // to draw one from by weight) and a ground of its ground group, then calls the
    // given callbacks in order: package, ground, tiles, pre-placed units, deploy
    // areas. When no package is found every given callback still runs, with none
    // and empty lists, so that the caller does not wait for ever.
    void LoadMapData(std::int32_t loadID, mapLoadCallback mapLoaded, groundLoadCallback baseGroundLoadCallBack = {},
                     tilesLoadCallback tilesLoaded = {}, tilesUnitLoadCallback tilesUnitLoaded = {},
                     tileDeployLoadCallback tileDeployLoaded = {});
    // Hands `action` one package of the group drawn by weight, or none.
    void LoadReplacementMapDataByGroupId(std::int32_t Group, mapLoadCallback action);
    // Hands `callBack` the ground of that id, or none.
    void LoadMapGroundVO(std::int32_t id, groundLoadCallback callBack);

    FileOrderMap<MapVO> m_MapMapVO;
    std::map<std::int32_t, MapTileVO> m_MapMapTile;
    std::map<std::int32_t, std::int32_t> m_MapMissionNum;
    bool isMapLoad = false;
    bool isMapTileLoad = false;

private:
    // The package of a group drawn by weight from the file just read; none when the
    // group is empty or has no positive weight.
    static Package DrawPackage(std::int32_t group);
    static Ground DrawGround(std::int32_t group);
    void RefreshLoaded() { SetIsLoad(isMapLoad && isMapTileLoad); }
};

} // namespace KV
