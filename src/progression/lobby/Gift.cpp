/*
 * Loads the gifts into a map when the service becomes active, hands them out by reference and
 * writes the map back through a table object that compares it with the rows it knows as stored. A
 * change made through such a reference reaches the file only with a later save: an explicit one,
 * the one that follows the making of a new gift, or the one on pause or dispose during the lobby
 * flow.
 */
#include "progression/lobby/Gift.h"


#include "core/hub/FlowProcess.h"
#include "core/hub/GameState.h"
#include "core/helpers/TimeHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "engine/core/Log.h"

namespace KV {

namespace {
ProgressTable<std::int32_t, GiftStruct>::Layout Layout() {
    return {Gift::TableName,
            {"Idx", "NextTime", "Count"},
            {"int", "string", "int"},
            [](const GiftStruct& gift) {
                // The values follow the order of the column names above; Load finds them one
                // position further on, after the row's leading integer.
                return DataBase::Row{gift.Index, gift.NextTime, gift.Count};
            },
            [](const std::int32_t& idx) { return DataBase::Row{"Idx", idx}; },
            [](const GiftStruct& a, const GiftStruct& b) { return a.IsValueEqual(b); }};
}
} // namespace

Gift::Gift() : table(Layout()) {
    OnPause = [this] { SaveInLobby(); };
}

void Gift::Active() {
    ASingleton::Active();
    Load();
}

void Gift::OnDispose() {
    SaveInLobby();
    ASingleton::OnDispose();
}

void Gift::SaveInLobby() {
    if (FlowProcess::IsIn(GameState::LobbyFlow)) Save();
}

void Gift::Load() {
    giftInfos.clear();
    // Until the read below completes, the table object writes nothing, so a load that stops
    // halfway cannot make a save delete rows it never reached.
    table.Reset();
    DataBase& db = Singleton<DataBase>::Dock();
    try {
        if (!db.IsExitTable(TableName)) {
            table.CreateIfMissing(db);
            table.Read();
            return;
        }
        for (const auto& row : db.SelectFullTableData(TableName)) {
            auto idx = row.size() > 1 ? row[1].ToInt32() : std::nullopt;
            auto next = row.size() > 2 ? row[2].ToInt64() : std::nullopt;
            auto count = row.size() > 3 ? row[3].ToInt32() : std::nullopt;
            if (!idx) {
                engine::log::Warning("Gift: table \"Gift\" row {} has no index; skipped",
                                     row.empty() ? 0 : row[0].integer);
                continue;
            }
            GiftStruct gift(*idx, next.value_or(0), count.value_or(0));
            giftInfos[*idx] = gift;
            if (next && count) {
                table.Stored(*idx, gift);
            } else {
                // Written again whole by the next save.
                engine::log::Warning("Gift: gift {} has the time \"{}\" and the count \"{}\"; read as {} and {}", *idx,
                                     row.size() > 2 ? row[2].AsText() : "", row.size() > 3 ? row[3].AsText() : "",
                                     gift.NextTime, gift.Count);
            }
        }
        table.Read();
    } catch (const std::exception& e) {
        // Gifts read before the failure stay in the map and can still be used.
        table.Reset();
        engine::log::Error("Gift: cannot read table \"Gift\": {}; the gifts are not written in this run", e.what());
    }
}

GiftStruct& Gift::GetGiftInfoByIndex(std::int32_t idx) {
    auto it = giftInfos.find(idx);
    if (it != giftInfos.end()) return it->second;
    // The map keeps references valid while other gifts are added. The start time is the current
    // second and IsAvailable compares strictly, so a gift made at 1000 is available from 1001.
    GiftStruct& made = giftInfos[idx] = GiftStruct(idx, TimeHelper::ClientNowSeconds(), 0);
    Save();
    return made;
}

void Gift::Save() { table.Save(giftInfos); }

} // namespace KV
