/*
 * Holds one static list of table descriptions that DbStatements consults before it writes a name
 * into SQL. Find scans the list by exact name, and the column test and the two throwing checks all
 * build on it.
 */
#include "data/store/DbSchema.h"

#include <algorithm>

#include "data/store/DbRows.h"

namespace KV {

// Column order matters: KeyedUpsert numbers its parameters by it. An empty key, as for CampBag,
// means no unique index and no keyed upsert.
const std::vector<DbSchema::Table>& DbSchema::Tables() {
    static const std::vector<Table> tables = {
        {"ikv", {"KEY", "VALUE"}, {"KEY"}},
        {"skv", {"KEY", "VALUE"}, {"KEY"}},
        {"fkv", {"KEY", "VALUE"}, {"KEY"}},
        {"Save", {"Property", "Value"}, {"Property"}},
        {"Save02", {"Property", "Value"}, {"Property"}},
        {"Record", {"recordType", "Count", "Limit"}, {"recordType"}},
        {"CampBag", {"type", "id", "value"}, {}},
        {"LevelUp", {"UnitId", "Type", "Level", "Card", "Lock"}, {"UnitId", "Type"}},
        {"Equip", {"IID", "WID", "QT", "LV", "PHREO"}, {"IID"}},
        {"Farming", {"Type", "Id", "Value"}, {"Type", "Id"}},
        {"Gift", {"Idx", "NextTime", "Count"}, {"Idx"}},
        {"BattleMap", {"kind", "id", "x", "y", "extra"}, {}},
    };
    return tables;
}

const DbSchema::Table* DbSchema::Find(std::string_view table) {
    const auto& all = Tables();
    auto it = std::find_if(all.begin(), all.end(), [&](const Table& t) { return t.name == table; });
    return it == all.end() ? nullptr : &*it;
}

bool DbSchema::HasColumn(std::string_view table, std::string_view column) {
    const Table* t = Find(table);
    if (!t) return false;
    // The row id is in no column list, so it is accepted here for every listed table.
    if (column == RowId) return true;
    return std::find(t->columns.begin(), t->columns.end(), column) != t->columns.end();
}

void DbSchema::CheckTable(std::string_view table) {
    if (!Find(table)) throw DbError("unknown table \"" + std::string(table) + "\"");
}

void DbSchema::CheckColumn(std::string_view table, std::string_view column) {
    // Checked first, so an unknown table is reported as such and not as a missing column.
    CheckTable(table);
    if (!HasColumn(table, column))
        throw DbError("unknown column \"" + std::string(column) + "\" of table \"" + std::string(table) + "\"");
}

} // namespace KV
