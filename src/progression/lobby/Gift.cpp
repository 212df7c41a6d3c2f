#include "progression/lobby/Gift.h"

#include <vector>

#include "core/hub/FlowProcess.h"
#include "core/hub/GameState.h"
#include "core/helpers/TimeHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "engine/core/Log.h"

namespace KV {

Gift::Gift() {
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
    saved.clear();
    undeleted.clear();
    unreadable = false;
    loaded = true;
    DataBase& db = Singleton<DataBase>::Dock();
    try {
        if (!db.IsExitTable(TableName)) {
            db.CreateTable(TableName, {"Idx", "NextTime", "Count"}, {"int", "string", "int"});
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
                saved[*idx] = gift;
            } else {
                // Written again whole by the next save.
                engine::log::Warning("Gift: gift {} has the time \"{}\" and the count \"{}\"; read as {} and {}", *idx,
                                     row.size() > 2 ? row[2].AsText() : "", row.size() > 3 ? row[3].AsText() : "",
                                     gift.NextTime, gift.Count);
            }
        }
    } catch (const std::exception& e) {
        unreadable = true;
        engine::log::Error("Gift: cannot read table \"Gift\": {}; the gifts are not written in this run", e.what());
    }
}

GiftStruct& Gift::GetGiftInfoByIndex(std::int32_t idx) {
    auto it = giftInfos.find(idx);
    if (it != giftInfos.end()) return it->second;
    GiftStruct& made = giftInfos[idx] = GiftStruct(idx, TimeHelper::ClientNowSeconds(), 0);
    Save();
    return made;
}

void Gift::Save() {
    if (!loaded || unreadable) return;
    DataBase::Queue values, conditions, deletes;
    std::vector<GiftStruct> queued;
    std::map<std::int32_t, GiftStruct> fresh;
    for (const auto& [idx, gift] : giftInfos) {
        fresh[idx] = gift;
        auto old = saved.find(idx);
        if (old != saved.end() && old->second.IsValueEqual(gift)) continue;
        values.push_back({std::to_string(gift.Index), std::to_string(gift.NextTime), std::to_string(gift.Count)});
        conditions.push_back({"Idx", std::to_string(gift.Index)});
        queued.push_back(gift);
    }
    std::vector<std::int32_t> gone;
    for (const auto& [idx, gift] : saved)
        if (!fresh.count(idx)) gone.push_back(idx);
    for (std::int32_t idx : undeleted)
        if (!fresh.count(idx) && !saved.count(idx)) gone.push_back(idx);
    undeleted.clear();
    for (std::int32_t idx : gone) deletes.push_back({"Idx", std::to_string(idx)});
    saved = std::move(fresh);

    std::weak_ptr<int> alive = life;
    // A failed write leaves its gifts unsaved, so that the next save writes them.
    auto forget = [this, alive, queued](bool ok) {
        if (ok || alive.expired()) return;
        for (const GiftStruct& gift : queued) {
            auto it = saved.find(gift.Index);
            if (it != saved.end() && it->second.IsValueEqual(gift)) saved.erase(it);
        }
    };
    auto undelete = [this, alive, gone](bool ok) {
        if (ok || alive.expired()) return;
        undeleted.insert(gone.begin(), gone.end());
    };
    DataBase& db = Singleton<DataBase>::Dock();
    try {
        if (!values.empty()) {
            if (!db.IsExitTable(TableName))
                db.CreateTable(TableName, {"Idx", "NextTime", "Count"}, {"int", "string", "int"});
            db.InsertOrUpdateDataBatches(TableName, values, conditions, forget);
        }
        if (!deletes.empty() && db.IsExitTable(TableName)) db.DeleteBatchDatas(TableName, deletes, undelete);
    } catch (const std::exception& e) {
        engine::log::Error("Gift: cannot save the gifts: {}", e.what());
        forget(false);
        undelete(false);
    }
}

} // namespace KV
