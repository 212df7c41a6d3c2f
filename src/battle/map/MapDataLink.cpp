/*
 * Links the battle's map through a chain of table loads. Link creates a shared job and chooses
 * between the saved map and a new one; LoadPackage then collects package, ground, tiles, units and
 * areas. Finish may swap in tiles from a replacement group, and Complete checks them, builds the
 * view map and informs the host. Load callbacks first ask Current whether their job still counts,
 * since a newer link or disposal may have come in between. Complete or Fail ends the job and
 * reports the result.
 */
#include "battle/map/MapData.h"

#include <fmt/format.h>

#include "battle/map/MapSaveStrings.h"
#include "core/helpers/RandomHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/store/SaveObject.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"

namespace KV {

// The state of one link: kept by the table callbacks of that link only.
struct MapData::LinkJob {
    LinkCallback callBack;
    // Observes life_ without prolonging it, so disposal is visible to callbacks still waiting.
    std::weak_ptr<char> alive;
    // Holds the package's tiles until the deploy areas arrive and Finish can combine both.
    std::vector<MapTileItem> tiles;
    // The map choice before this link changed it, put back when the link fails
    // before a package was found.
    std::int32_t mapGroupBefore = 0;
    // Tells Fail whether the save's MapGroup still has to be put back.
    bool packageFound = false;
    // Guards against calling callBack a second time.
    bool ended = false;
    // Only the newest link may complete or fail the map.
    std::uint64_t generation = 0;
};

bool MapData::Current(const std::shared_ptr<LinkJob>& job) {
    // The expiry test reads only the job and comes before linkGeneration_, a member of the
    // service. A job whose service was disposed ends here without its callback being called.
    if (job->alive.expired() || job->ended) return false;
    if (job->generation == linkGeneration_) return true;
    // A newer link took over: this one ends without touching the map or the save.
    job->ended = true;
    engine::log::Info("MapData: a link was overtaken by a newer one");
    if (job->callBack) job->callBack(false);
    return false;
}

void MapData::Link(LinkCallback callBack) {
    auto job = std::make_shared<LinkJob>();
    job->callBack = std::move(callBack);
    job->alive = life_;
    // Raising the counter makes every earlier job outdated; those notice it at their next Current
    // call.
    job->generation = ++linkGeneration_;

    // An existing view map means the link was already completed, so the callback is answered at
    // once and nothing is loaded.
    if (layout_.CurViewMap) {
        if (host_) host_->SetMapLinked(true);
        job->ended = true;
        if (job->callBack) job->callBack(true);
        return;
    }
    SaveObject* save = host_ ? host_->CurSaveObject() : nullptr;
    if (!save) {
        Fail(job, "no save object of a run");
        return;
    }
    tiles_.Build();
    if (!layout_.Base_Map) layout_.Base_Map = IntGrid(row, col, FreeCell);
    layout_.CurEvaList.clear();
    layout_.PullMapData();
    layout_.CurViewMap.reset();

    // Remembered before the branches below overwrite it, because Fail may need the old value.
    job->mapGroupBefore = save->MapGroup;
    // A negative group marks a map that was already taken. Group 7 is stored as -7 and loaded as
    // 7; group 0 with MapNodeID 12 is stored as -1 and loaded as package -12. The next link then
    // finds a negative value and goes to LinkSaved.
    if (save->MapGroup < 0) {
        LinkSaved(job);
    } else if (save->MapGroup > 0) {
        const std::int32_t group = save->MapGroup;
        save->MapGroup = -group;
        LinkNew(job, group);
    } else {
        save->MapGroup = -1;
        LinkNew(job, -save->MapNodeID);
    }
}

void MapData::LinkSaved(const std::shared_ptr<LinkJob>& job) {
    // Link has already checked that the host and its save object exist.
    SaveObject& save = *host_->CurSaveObject();
    const auto theme = MapSaveStrings::ReadTheme(save.MapTheme);
    if (!theme) {
        // The saved map cannot be told apart from its text: take its package afresh.
        engine::log::Warning("MapData: the saved map is taken again from package {}", save.MapNodeID);
        save.MapGroup = -1;
        LinkNew(job, -save.MapNodeID);
        return;
    }
    choice_.CurMapTheme = theme->theme;
    choice_.CurMagGameTime = theme->gameTime;
    choice_.CurMapMonsterGroup = theme->monsterGroup;
    choice_.CurMapIsFirstLoad = false;

    const std::int32_t groundId = save.MapGroupVoID;
    const std::int32_t packageId = save.MapNodeID;
    if (groundId < 0) {
        // The map was made without a ground record: its ground was the default one.
        ground_.FillGround(nullptr);
        LoadPackage(job, -packageId, false);
        return;
    }
    // The package is requested from inside the ground callback, so the ground is filled before any
    // tiles are handled.
    Singleton<MapVODictionary>::Dock().LoadMapGroundVO(groundId, [this, job, groundId, packageId](
                                                                    MapVODictionary::Ground ground) {
        if (!Current(job)) return;
        if (!ground) {
            Fail(job, fmt::format("the saved ground {} is not in the ground table", groundId));
            return;
        }
        ground_.FillGround(ground.get());
        LoadPackage(job, -packageId, false);
    });
}

void MapData::LinkNew(const std::shared_ptr<LinkJob>& job, std::int32_t loadId) { LoadPackage(job, loadId, true); }

// The sign of loadId selects the lookup: a positive number is a map group, a negative one is a
// package, so -12 means package 12. With newMap false, the choice and the save's theme text stay
// as LinkSaved found them.
void MapData::LoadPackage(const std::shared_ptr<LinkJob>& job, std::int32_t loadId, bool newMap) {
    auto live = [this, job] { return Current(job); };
    auto onPackage = [this, job, live, loadId, newMap](MapVODictionary::Package package) {
        if (!live()) return;
        if (!package) {
            // Fail marks the job as ended, so live() turns away the remaining handlers of this
            // load.
            Fail(job, loadId < 0 ? fmt::format("there is no map package {}", -loadId)
                                 : fmt::format("map group {} has no package", loadId));
            return;
        }
        // Set for saved maps too, hence before the newMap test. Later failures leave MapGroup
        // negative.
        job->packageFound = true;
        if (!newMap) return;
        SaveObject* save = host_ ? host_->CurSaveObject() : nullptr;
        if (!save) {
            Fail(job, "the save object went away");
            return;
        }
        // The pick below indexes this list, so it must hold at least one entry.
        if (package->MonsterGroup.empty()) {
            Fail(job, fmt::format("map package {} names no monster group", package->ID));
            return;
        }
        // A group load is pinned to the package it produced, so later links of this save load the
        // same package by id.
        save->MapNodeID = package->ID;
        choice_.CurMapTheme = package->Theme;
        choice_.CurMagGameTime = package->GameTime;
        const int pick = RandomHelper::RandomNumber(0, static_cast<int>(package->MonsterGroup.size()));
        choice_.CurMapMonsterGroup = package->MonsterGroup[static_cast<std::size_t>(pick)];
        // A freshly chosen map: the battle draws a new monster plan for it.
        choice_.CurMapIsFirstLoad = true;
        save->MapTheme = MapSaveStrings::WriteTheme({choice_.CurMapTheme, choice_.CurMagGameTime, choice_.CurMapMonsterGroup});
    };
    // Stays empty for a saved map, whose ground LinkSaved has already filled.
    MapVODictionary::groundLoadCallback onGround;
    if (newMap) {
        onGround = [this, job, live](MapVODictionary::Ground ground) {
            if (!live()) return;
            // A missing record passes null, the same call LinkSaved makes for a map without a
            // ground record.
            ground_.FillGround(ground.get());
            // Without a record the id of an earlier map's ground must not stay behind.
            if (SaveObject* save = host_ ? host_->CurSaveObject() : nullptr)
                save->MapGroupVoID = ground ? ground->ID : -1;
        };
    }
    auto onTiles = [job, live](const std::vector<MapTileItem>& tiles) {
        if (live()) job->tiles = tiles;
    };
    auto onUnits = [this, live](const std::vector<MapUnitItem>& units) {
        if (live() && host_) host_->SetMapPreUnits(MapSaveStrings::WritePreUnits(units));
    };
    // Finish reads job->tiles, so the areas have to be delivered after the tiles.
    auto onAreas = [this, job, live](const std::vector<DeployAreaItem>& areas) {
        if (live()) Finish(job, areas);
    };
    Singleton<MapVODictionary>::Dock().LoadMapData(loadId, std::move(onPackage), std::move(onGround),
                                                  std::move(onTiles), std::move(onUnits), std::move(onAreas));
}

void MapData::Finish(const std::shared_ptr<LinkJob>& job, const std::vector<DeployAreaItem>& areas) {
    // If several areas name a replacement group, the last one in the list decides.
    const DeployAreaItem* replaced = nullptr;
    for (const DeployAreaItem& area : areas)
        if (area.MapGroupID != 0) replaced = &area;
    if (!replaced) {
        Complete(job, job->tiles, areas);
        return;
    }
    const std::int32_t group = replaced->MapGroupID;
    // The areas are captured by copy because the answer may come after this call has returned.
    Singleton<MapVODictionary>::Dock().LoadReplacementMapDataByGroupId(
        group, [this, job, areas, group](MapVODictionary::Package package) {
            if (!Current(job)) return;
            if (!package) {
                Fail(job, fmt::format("replacement map group {} has no package", group));
                return;
            }
            // The far edges are exclusive: X 3 with Width 4 covers columns 3 to 6.
            auto inside = [](const MapTileItem& t, const DeployAreaItem& a) {
                return a.X <= t.X && t.X < a.X + a.Width && a.Y <= t.Y && t.Y < a.Y + a.Length;
            };
            // Areas with group 0 take their tiles from the replacement package; everything outside
            // them keeps the original tiles.
            auto inOpenArea = [&](const MapTileItem& t) {
                for (const DeployAreaItem& a : areas)
                    if (a.MapGroupID == 0 && inside(t, a)) return true;
                return false;
            };
            std::vector<MapTileItem> tiles;
            for (const MapTileItem& t : package->MapTile)
                if (inOpenArea(t)) tiles.push_back(t);
            // The opposite test to the loop above, so no position receives tiles from both
            // packages.
            for (const MapTileItem& t : job->tiles)
                if (!inOpenArea(t)) tiles.push_back(t);
            Complete(job, tiles, areas);
        });
}

// Stops at the first bad tile and describes it in reason. Complete calls this before building
// anything, so a rejected list leaves no half-made view map.
bool MapData::CheckTiles(const std::vector<MapTileItem>& tiles, std::string& reason) const {
    const auto& tileTable = Singleton<MapVODictionary>::Dock();
    const auto& units = Singleton<UnitVODictionary>::Dock();
    for (const MapTileItem& t : tiles) {
        const MapTileVO* record = tileTable.GetMapTileVOByTileType(t.Tile);
        if (!record) {
            reason = fmt::format("tile type {} at ({}, {}) is not in the tile table", t.Tile, t.X, t.Y);
            return false;
        }
        // True for any nonzero Foundation. Together with the check below, a negative value needs a
        // unit, zero needs a piece shape, and a positive value needs both.
        if (record->Foundation < 0 || record->Foundation > 0) {
            // A record with ID 0 is taken to mean that the unit was not found.
            if (units.GetUnitVOByID(record->Unit).ID == 0) {
                reason = fmt::format("unit {} of tile type {} is not in the unit table", record->Unit, t.Tile);
                return false;
            }
        }
        if (record->Foundation >= 0) {
            const auto appearance = tiles_.Appearance(t.Tile);
            if (!appearance || !tiles_.Shape(*appearance)) {
                reason = fmt::format("tile type {} has no piece appearance 1..5", t.Tile);
                return false;
            }
        }
    }
    return true;
}

void MapData::Complete(const std::shared_ptr<LinkJob>& job, const std::vector<MapTileItem>& tiles,
                       const std::vector<DeployAreaItem>& areas) {
    if (!Current(job)) return;
    tiles_.Build();  // the tile table may have come in after the link started
    std::string reason;
    if (!CheckTiles(tiles, reason)) {
        Fail(job, reason);
        return;
    }
    // From here on Link treats the map as linked, because it tests this field.
    layout_.CurViewMap = layout_.CreateMapData(tiles_, tiles);

    const auto& tileTable = Singleton<MapVODictionary>::Dock();
    const auto& unitTable = Singleton<UnitVODictionary>::Dock();
    std::vector<MapSaveStrings::TileUnit> units;
    for (const MapTileItem& t : tiles) {
        const MapTileVO* record = tileTable.GetMapTileVOByTileType(t.Tile);
        // CheckTiles has proved that the record exists. Only tiles with a negative Foundation are
        // listed as units.
        if (record->Foundation >= 0) continue;
        const std::int32_t hp = unitTable.GetUnitVOByID(record->Unit).HP;
        units.push_back({record->Unit, MapSaveStrings::TileSaveValue(hp, t.X, t.Y)});
    }
    // Set before calling out, so a later Fail or Current on this job has no effect.
    job->ended = true;
    if (host_) {
        // The count covers all tiles, while the list holds just the units gathered above.
        host_->SetTileList(MapSaveStrings::WriteTiles(tiles.size(), units));
        host_->SetPlayerDeployArea(MapSaveStrings::WriteDeployAreas(areas));
        // Comes after the tile and area texts, so they are in place when the host learns that the
        // map is linked.
        host_->SetMapLinked(true);
    }
    if (job->callBack) job->callBack(true);
}

// Can be called more than once for a job; after the first time it returns at once.
void MapData::Fail(const std::shared_ptr<LinkJob>& job, const std::string& reason) {
    if (job->ended) return;
    if (job->generation != linkGeneration_) {
        // Current ends the outdated job and answers its callback with false, leaving the newer
        // link's map and the save untouched.
        Current(job);
        return;
    }
    job->ended = true;
    engine::log::Error("MapData: the map cannot be linked: {}", reason);
    // With no package found, a group stored as -7 goes back to 7, so the next link draws from the
    // group again instead of looking for a saved map.
    if (!job->packageFound && host_) {
        if (SaveObject* save = host_->CurSaveObject()) save->MapGroup = job->mapGroupBefore;
    }
    layout_.CurViewMap.reset();
    if (job->callBack) job->callBack(false);
}

} // namespace KV
