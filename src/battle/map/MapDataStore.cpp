/*
 * Keeps settable objects per cell, smooths a grid of kinds by a weighted neighbourhood vote, and
 * writes the laid-out map to the battle map table. Settable objects sit under their cell, then
 * under type and id. SaveMap flattens them, with the current pieces, plus units and theme, into
 * rows of five strings. It also cancels a pending edit and empties the settable objects, so saving
 * changes the live state as well as the store.
 */
#include "battle/map/MapData.h"

#include <exception>
#include <string>

#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "engine/core/Log.h"

namespace KV {

void MapData::AddSetObj(std::int32_t type, std::int32_t id, int i, int j, const std::string& value) {
    std::shared_ptr<SetObjs> objs;
    // An entry holding null counts as missing; it is removed first so that the fresh container can
    // take its key.
    if (!SettableUnits.TryGetByTKey(i, j, objs) || !objs) {
        objs = std::make_shared<SetObjs>();
        SettableUnits.TryRemove(i, j);
        SettableUnits.TryAdd(i, j, objs);
    }
    objs->TryAdd(type, id, value);
}

void MapData::RemoveSetObj(std::int32_t type, std::int32_t id, int i, int j) {
    std::shared_ptr<SetObjs> objs;
    if (SettableUnits.TryGetByTKey(i, j, objs) && objs) objs->TryRemove(type, id);
    SettableUnits.TryRemove(i, j);
}

IntGrid MapData::SmoothMapArray(const IntGrid& array) const {
    IntGrid smoothed(row, col, 0);
    // Votes are read from the input and written to a separate grid, so cells already smoothed do
    // not sway their neighbours.
    for (int i = 0; i < row; ++i)
        for (int j = 0; j < col; ++j) smoothed(i, j) = CheckNeighborWalls(array, i, j, 2);
    return smoothed;
}

std::int32_t MapData::CheckNeighborWalls(const IntGrid& array, int i, int j, int t) const {
    std::vector<std::int32_t> order;
    std::map<std::int32_t, std::int32_t> totals;
    // This size bounds the index into both weight tables, so evTypeWeightOther needs at least as
    // many entries as evTypeWeightSelf.
    const auto kinds = static_cast<std::int32_t>(evTypeWeightSelf.size());
    for (int x = i - t; x <= i + t; ++x)
        for (int y = j - t; y <= j + t; ++y) {
            if (x < 0 || y < 0 || x >= row || y >= col || !array.InBounds(x, y)) continue;
            const std::int32_t value = array(x, y);
            if (value < 0 || value >= kinds) {
                engine::log::Error("MapData: kind {} at ({}, {}) is not a kind 0..{}; it does not vote", value, x, y,
                                   kinds - 1);
                continue;
            }
            const bool centre = x == i && y == j;
            const std::int32_t weight = centre ? evTypeWeightSelf[static_cast<std::size_t>(value)]
                                               : evTypeWeightOther[static_cast<std::size_t>(value)];
            if (centre) engine::log::Info("{}  {}", weight, weight);
            if (!totals.count(value)) order.push_back(value);
            totals[value] += weight;
        }
    std::int32_t result = 0;
    // The last kind in first-seen order with a total of at least 1 wins, not the heaviest: if kind
    // 2 comes first with 5 and kind 3 later with 1, the result is 3. Without such a kind it is 0.
    for (std::int32_t value : order)
        if (totals[value] >= 1) result = value;
    return result;
}

void MapData::SaveMap() {
    CancelModify();
    DataBase* db = SingletonHub::Instance().Find<DataBase>();
    if (!db || !db->IsConnected()) {
        engine::log::Warning("MapData: the store is not open; the map is not saved");
        return;
    }
    try {
        if (!db->IsExitTable(BattleMapTable)) return;
        db->ClearTable(BattleMapTable);
        std::vector<DataBase::Row> rows;
        for (const EvaPairPtr& piece : CurEvaList)
            rows.push_back({"1", std::to_string(piece->Value), std::to_string(piece->Key.x),
                            std::to_string(piece->Key.y), "Null"});
        SettableUnits.ForeachValue([&](const std::int32_t& x, const std::int32_t& y, std::shared_ptr<SetObjs>& objs) {
            if (!objs) return;
            objs->ForeachValue([&](const std::int32_t& type, const std::int32_t& id, std::string& text) {
                rows.push_back({std::to_string(type), std::to_string(id), std::to_string(x), std::to_string(y), text});
            });
        });
        for (const auto& [piece, unit] : CurEvaPlusUnits)
            rows.push_back({"3", std::to_string(unit), std::to_string(piece->Key.x), std::to_string(piece->Key.y),
                            std::to_string(piece->Value)});
        // The theme row is written only beside other rows, so an empty map leaves the table empty.
        if (!rows.empty()) rows.push_back({"4", std::to_string(CurMapTheme), "0", "0", "Null"});
        // The rows hold their own copies of the texts by now, so the objects can be dropped before
        // the insert.
        ClearSetObjs();
        if (!rows.empty()) db->InsertBatchValues(BattleMapTable, rows);
    } catch (const std::exception& e) {
        engine::log::Error("MapData: saving the map into \"{}\" failed: {}", BattleMapTable, e.what());
    }
}

} // namespace KV
