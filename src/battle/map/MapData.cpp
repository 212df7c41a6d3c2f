/*
 * Handles the map service's lifetime and the writing of the laid-out map to the store. Release
 * empties the map parts, and both Reset and disposal build on it. SaveMap flattens pieces,
 * settable objects, plus units and theme into text rows of one table. Store exceptions are caught
 * and logged in Reset and SaveMap, so callers get no failure result.
 */
#include "battle/map/MapData.h"

#include <exception>
#include <string>

#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "engine/core/Log.h"

namespace KV {

MapData::MapData() = default;

MapData::~MapData() = default;

void MapData::OnInit() { ASingleton::OnInit(); }

void MapData::OnDispose() {
    Release();
    // Expires the weak pointers held by link jobs, so a table load that answers later is dropped
    // by Current.
    life_.reset();
    ASingleton::OnDispose();
}

void MapData::SetHost(std::unique_ptr<IMapDataHost> host) {
    host_ = std::move(host);
    // The parts receive a plain pointer while host_ keeps ownership, so both must be updated
    // whenever the host changes.
    edit_.SetHost(host_.get());
    paths_.SetHost(host_.get());
}

void MapData::Release() {
    settables_.ClearSetObjs();
    paths_.newWeightMap.reset();
    edit_.OldMap.reset();
    layout_.Clear();
    ground_.Clear();
    edit_.ClearTemps();
    if (host_) host_->SetMapLinked(false);
}

void MapData::Reset() {
    // The map in memory is forgotten even when the store turns out to be closed.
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

void MapData::SaveMap() {
    // Ends an open edit first, so that unconfirmed changes do not reach the rows.
    edit_.CancelModify();
    DataBase* db = SingletonHub::Instance().Find<DataBase>();
    if (!db || !db->IsConnected()) {
        engine::log::Warning("MapData: the store is not open; the map is not saved");
        return;
    }
    try {
        if (!db->IsExitTable(BattleMapTable)) return;
        db->ClearTable(BattleMapTable);
        // The columns are record kind, id or value, x, y and text. A piece of value 3 at (4, 6)
        // becomes 1, 3, 4, 6, Null.
        std::vector<DataBase::Row> rows;
        for (const EvaPairPtr& piece : layout_.CurEvaList)
            rows.push_back({"1", std::to_string(piece->Value), std::to_string(piece->Key.x),
                            std::to_string(piece->Key.y), "Null"});
        settables_.SettableUnits.ForeachValue(
            [&](const std::int32_t& x, const std::int32_t& y, std::shared_ptr<SetObjs>& objs) {
                if (!objs) return;
                objs->ForeachValue([&](const std::int32_t& type, const std::int32_t& id, std::string& text) {
                    rows.push_back(
                        {std::to_string(type), std::to_string(id), std::to_string(x), std::to_string(y), text});
                });
            });
        for (const auto& [piece, unit] : layout_.CurEvaPlusUnits)
            rows.push_back({"3", std::to_string(unit), std::to_string(piece->Key.x), std::to_string(piece->Key.y),
                            std::to_string(piece->Value)});
        // The theme row is added only beside other rows, so an empty map leaves the table empty.
        if (!rows.empty()) rows.push_back({"4", std::to_string(choice_.CurMapTheme), "0", "0", "Null"});
        settables_.ClearSetObjs();
        if (!rows.empty()) db->InsertBatchValues(BattleMapTable, rows);
    } catch (const std::exception& e) {
        engine::log::Error("MapData: saving the map into \"{}\" failed: {}", BattleMapTable, e.what());
    }
}

} // namespace KV
