#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/hub/ASingleton.h"
#include "progression/lobby/GiftStruct.h"

namespace KV {

// The limited lobby offers' times and counts by offer index, kept in the table
// "Gift" (one row per index). Only changed rows are written. Main thread only.
class Gift : public TSingleton<Gift> {
public:
    static inline const std::string TableName = "Gift";

    // Saves on application pause while the lobby flow is current.
    Gift();

    // Starts the service and reads the table.
    void Active() override;
    // Saves while the lobby flow is current.
    void OnDispose() override;

    // The gift of the index; a missing one is made (now, count 0) and saved.
    GiftStruct& GetGiftInfoByIndex(std::int32_t idx);
    std::map<std::int32_t, GiftStruct>& GetLevelUpList() { return giftInfos; }
    // Writes the gifts that differ from the last written ones and deletes the rows
    // of gifts that are gone. A write that fails is written again by the next save.
    void Save();

private:
    void Load();
    void SaveInLobby();

    std::map<std::int32_t, GiftStruct> giftInfos;
    // The gifts as last handed to the table.
    std::map<std::int32_t, GiftStruct> saved;
    // Rows whose deletion failed; deleted again by the next save.
    std::set<std::int32_t> undeleted;
    bool loaded = false;
    // The table could not be read: nothing is written over it in this run.
    bool unreadable = false;
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

} // namespace KV
