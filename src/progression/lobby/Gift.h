#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/hub/ASingleton.h"
#include "progression/ProgressTable.h"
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
    // The gifts as they last reached the file; nothing is written before it was read.
    ProgressTable<std::int32_t, GiftStruct> table;
};

} // namespace KV
