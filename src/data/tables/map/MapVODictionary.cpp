/*
 * Keeps the stage trees and tile kinds in memory, and reads packages and grounds from their files
 * on request. The two start-up loads each set their own flag, and the table counts as loaded once
 * both are set. A full map request runs in two chained loads: the package comes first because its
 * GroundGroup decides which grounds can be drawn. Results go out as shared pointers to copies, so
 * a caller can keep them independently of the loader's records.
 */
#include "data/tables/map/MapVODictionary.h"

#include <utility>

#include "data/tables/framework/WeightedDraw.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

const char* const kPackageFile = "/MapPackage.json";
const char* const kGroundFile = "/MapGround.json";

} // namespace

void MapVODictionary::OnInit() {
    ASingleton::OnInit();
    InitMap("/Map.json");
    InitMapTile("/MapTile.json");
}

void MapVODictionary::InitMap(const std::string& path) {
    LoadFile<MapVO>(path, [this](const auto&) {
        m_MapMapVO = FileOrderMap<MapVO>(ConfigLoader<MapVO>::data().Data);
        // The loop below adds to these sums, so without the clear a second load would count each
        // tree twice. Two trees of world 1 with 10 and 12 layers give 22.
        m_MapMissionNum.clear();
        for (const MapVO& vo : m_MapMapVO) m_MapMissionNum[vo.WorldID] += vo.Layers;
        isMapLoad = true;
        RefreshLoaded();
    });
}

void MapVODictionary::InitMapTile(const std::string& path) {
    LoadFile<MapTileVO>(path, [this, path](const auto&) {
        // Built aside and moved into m_MapMapTile after the last record has passed, so a repeated
        // TileType returns early without putting a half-read table in place.
        std::map<std::int32_t, MapTileVO> byType;
        const auto& records = ConfigLoader<MapTileVO>::data().Data;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (!byType.emplace(records[i].TileType, records[i]).second) {
                RefuseFile(path, "record " + std::to_string(i) + ": duplicate TileType " +
                                     std::to_string(records[i].TileType));
                return;
            }
        }
        m_MapMapTile = std::move(byType);
        isMapTileLoad = true;
        RefreshLoaded();
    });
}

const MapVO* MapVODictionary::GetMapVOByWorldID(std::int32_t id) const {
    for (const MapVO& vo : m_MapMapVO)
        if (vo.WorldID == id) return &vo;
    return nullptr;
}

const MapVO* MapVODictionary::GetMapVOByWidAndSid(std::int32_t wid, std::int32_t sid) const {
    for (const MapVO& vo : m_MapMapVO)
        if (vo.WorldID == wid && vo.StageTreeID == sid) return &vo;
    return nullptr;
}

// Asks whether the tree is absent: with trees 1 to 3 in a world, sid 3 gives false and sid 4 gives
// true. A world with no trees at all also gives true.
bool MapVODictionary::IsCurrentWorldFinish(std::int32_t wid, std::int32_t sid) const {
    return GetMapVOByWidAndSid(wid, sid) == nullptr;
}

// Looks one number ahead and does not skip gaps: with worlds 1, 2 and 4, curId 1 gives 2 but curId
// 2 gives -1.
std::int32_t MapVODictionary::GetNextMapID(std::int32_t curId) const {
    return GetMapVOByWorldID(curId + 1) ? curId + 1 : -1;
}

// Reads the sum InitMap prepared, so it costs one map lookup; a world without trees gives 0.
std::int32_t MapVODictionary::GetWorldMissionsNumByWorldID(std::int32_t wid) const {
    auto it = m_MapMissionNum.find(wid);
    return it == m_MapMissionNum.end() ? 0 : it->second;
}

// With trees 1, 2 and 3 of 10, 12 and 15 layers, level 2 gives 22; a level below the first tree
// gives 0.
std::int32_t MapVODictionary::GetWorldMissionsNumByWorldIDAndLevel(std::int32_t mapID, std::int32_t level) const {
    std::int32_t missions = 0;
    for (const MapVO& vo : m_MapMapVO)
        if (vo.WorldID == mapID && vo.StageTreeID <= level) missions += vo.Layers;
    return missions;
}

// Adds up the layers afresh from the records instead of reading m_MapMissionNum.
std::int32_t MapVODictionary::GetAllWorldMissionsNumByWorldID(std::int32_t mapID) const {
    std::int32_t missions = 0;
    for (const MapVO& vo : m_MapMapVO)
        if (vo.WorldID == mapID) missions += vo.Layers;
    return missions;
}

const MapTileVO* MapVODictionary::GetMapTileVOByTileType(std::int32_t type) const {
    auto it = m_MapMapTile.find(type);
    return it == m_MapMapTile.end() ? nullptr : &it->second;
}

// Works on whatever the MapDataVO loader currently holds, so call it from the callback of a
// package load. members and weights grow in step, which lets the drawn index name the package. The
// winner is copied because members only points into the loader's list.
MapVODictionary::Package MapVODictionary::DrawPackage(std::int32_t group) {
    std::vector<const MapDataVO*> members;
    std::vector<std::int32_t> weights;
    for (const MapDataVO& vo : ConfigLoader<MapDataVO>::data().Data) {
        if (vo.MapGroup != group) continue;
        members.push_back(&vo);
        weights.push_back(vo.Probability);
    }
    const int pick = WeightedDraw::PickFromOne(weights);
    return pick < 0 ? nullptr : std::make_shared<const MapDataVO>(*members[pick]);
}

MapVODictionary::Ground MapVODictionary::DrawGround(std::int32_t group) {
    std::vector<const MapGroundVO*> members;
    std::vector<std::int32_t> weights;
    for (const MapGroundVO& vo : ConfigLoader<MapGroundVO>::data().Data) {
        if (vo.GroundGroup != group) continue;
        members.push_back(&vo);
        weights.push_back(vo.Probability);
    }
    // A negative pick means nothing could be drawn and must be tested before it is used as an
    // index.
    const int pick = WeightedDraw::PickFromOne(weights);
    return pick < 0 ? nullptr : std::make_shared<const MapGroundVO>(*members[pick]);
}

void MapVODictionary::LoadMapData(std::int32_t loadID, mapLoadCallback mapLoaded,
                                  groundLoadCallback baseGroundLoadCallBack, tilesLoadCallback tilesLoaded,
                                  tilesUnitLoadCallback tilesUnitLoaded, tileDeployLoadCallback tileDeployLoaded) {
    // Bundles the five callbacks in one shared object, so they stay alive as long as a load
    // callback holds them and the success and failure paths reach the same set.
    struct Callbacks {
        mapLoadCallback map;
        groundLoadCallback ground;
        tilesLoadCallback tiles;
        tilesUnitLoadCallback units;
        tileDeployLoadCallback deploy;

        // The one place where results leave LoadMapData. A missing package is replaced by a
        // default record for the list callbacks, which take references and so cannot be handed a
        // null.
        void Deliver(const Package& package, const Ground& ground) const {
            static const MapDataVO none{};
            const MapDataVO& p = package ? *package : none;
            if (map) map(package);
            // The parameter hides the member of the same name, hence the explicit this.
            if (this->ground) this->ground(ground);
            if (tiles) tiles(p.MapTile);
            if (units) units(p.MapUnit);
            if (deploy) deploy(p.BirthArea);
        }
    };
    auto calls = std::make_shared<Callbacks>(Callbacks{std::move(mapLoaded), std::move(baseGroundLoadCallBack),
                                                       std::move(tilesLoaded), std::move(tilesUnitLoaded),
                                                       std::move(tileDeployLoaded)});
    auto none = [calls] { calls->Deliver(nullptr, nullptr); };
    LoadFile<MapDataVO>(
        kPackageFile,
        [this, loadID, calls, none](const auto&) {
            Package package;
            // The sign picks the mode: -7 looks up the package with ID 7, while 7 draws by weight
            // from group 7. Zero is treated as a group.
            if (loadID < 0) {
                const auto& loaded = ConfigLoader<MapDataVO>::Id_config_map();
                auto it = loaded.find(-loadID);
                if (it != loaded.end()) package = std::make_shared<const MapDataVO>(it->second);
                else engine::log::Error("MapPackage: no package {} in {}", -loadID, kPackageFile);
            } else {
                package = DrawPackage(loadID);
                if (!package) engine::log::Error("MapPackage: group {} has no package of positive weight", loadID);
            }
            if (!package) {
                none();
                return;
            }
            // Started only now because the ground group is known from the package. If the ground
            // file cannot be loaded, the package is still delivered, with a null ground.
            LoadFile<MapGroundVO>(
                kGroundFile,
                [calls, package](const auto&) {
                    Ground ground = DrawGround(package->GroundGroup);
                    if (!ground)
                        engine::log::Error("MapGround: ground group {} has no ground of positive weight",
                                           package->GroundGroup);
                    calls->Deliver(package, ground);
                },
                [calls, package] { calls->Deliver(package, nullptr); });
        },
        none);
}

void MapVODictionary::LoadReplacementMapDataByGroupId(std::int32_t Group, mapLoadCallback action) {
    // Both lambdas need the same callback, so it is moved into a shared pointer that each of them
    // holds. It may be empty and is tested before each call.
    auto shared = std::make_shared<mapLoadCallback>(std::move(action));
    LoadFile<MapDataVO>(
        kPackageFile,
        [shared, Group](const auto&) {
            Package package = DrawPackage(Group);
            if (!package) engine::log::Error("MapPackage: group {} has no package of positive weight", Group);
            if (*shared) (*shared)(std::move(package));
        },
        [shared] {
            if (*shared) (*shared)(nullptr);
        });
}

void MapVODictionary::LoadMapGroundVO(std::int32_t id, groundLoadCallback callBack) {
    auto shared = std::make_shared<groundLoadCallback>(std::move(callBack));
    LoadFile<MapGroundVO>(
        kGroundFile,
        [shared, id](const auto& loaded) {
            Ground ground;
            // Looks the ground up by id, so GroundGroup and Probability play no part here, unlike
            // in DrawGround.
            auto it = loaded.find(id);
            if (it != loaded.end()) ground = std::make_shared<const MapGroundVO>(it->second);
            else engine::log::Error("MapGround: no ground {} in {}", id, kGroundFile);
            if (*shared) (*shared)(std::move(ground));
        },
        [shared] {
            if (*shared) (*shared)(nullptr);
        });
}

} // namespace KV
