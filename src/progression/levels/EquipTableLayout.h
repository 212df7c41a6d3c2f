#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/store/DataBase.h"

namespace KV {

// The layout of the equipment table "Equip": IID (text), WID, QT, LV (integers) and
// PHREO (text: the wearing heroes joined by "|"). An older layout kept one integer
// hero id in PHREO.
struct EquipTableLayout {
    static inline const std::string TableName = "Equip";

    static void Create(DataBase& db);
    // Makes the table again in the current layout holding exactly `rows`, in one
    // transaction: a failure (or the process ending) on the way leaves the table as it
    // was. `afterStep` is told the name of each step done inside the transaction.
    // False, with the reason logged, when it was left as it was.
    static bool Rewrite(DataBase& db, std::vector<DataBase::Row> rows,
                        const std::function<void(const std::string& step)>& afterStep = {});
};

} // namespace KV
