#include "progression/levels/EquipTableLayout.h"

#include "engine/core/Log.h"

namespace KV {

void EquipTableLayout::Create(DataBase& db) {
    db.CreateTable(TableName, {"IID", "WID", "QT", "LV", "PHREO"}, {"string", "int", "int", "int", "string"});
}

bool EquipTableLayout::Rewrite(DataBase& db, std::vector<DataBase::Row> rows,
                               const std::function<void(const std::string&)>& afterStep) {
    auto step = [&afterStep](const char* name) {
        if (afterStep) afterStep(name);
    };
    // Every queued write reaches the file before the transaction starts, and nothing
    // else is handed to the store until it ends.
    db.Flush();
    try {
        db.ExecuteNoQuery("BEGIN IMMEDIATE");
    } catch (const std::exception& e) {
        engine::log::Error("EquipSystem: cannot start rewriting table \"Equip\": {}; it keeps its old layout",
                           e.what());
        return false;
    }
    try {
        db.DeleteTable(TableName);
        step("drop");
        Create(db);
        step("create");
        db.InsertBatchValues(TableName, rows);
        step("insert");
        db.ExecuteNoQuery("COMMIT");
    } catch (const std::exception& e) {
        try {
            db.ExecuteNoQuery("ROLLBACK");
        } catch (const std::exception&) {
            // SQLite ended the transaction itself.
        }
        engine::log::Error("EquipSystem: cannot rewrite table \"Equip\": {}; it keeps its old layout", e.what());
        return false;
    }
    return true;
}

} // namespace KV
