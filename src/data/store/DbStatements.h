#pragma once
#include <string>
#include <vector>

#include "data/store/DbParam.h"

namespace KV {

// A statement text and the values bound to its parameters, in order.
struct DbSql {
    std::string text;
    std::vector<std::string> params;
};

// The text of a statement kept prepared by the connection, and the table whose
// columns its parameters fill (in order; none: the table's columns after TableID).
struct DbKeptSql {
    std::string text;
    std::string table;
    std::vector<std::string> columns;
};

// Composes the statements of the table operations. Table and column names are
// checked against DbSchema (DbError otherwise); values are never part of the text.
// Condition lists are flat name/value pairs; an odd last element is ignored.
struct DbStatements {
    // The column type word of a type name: "int" Int, "string" Text, "float" Float,
    // "bool" Bool (compared in lower case), anything else Text.
    static std::string stringType2DBtype(const std::string& typeName);

    static DbSql CreateTable(const std::string& table, const std::vector<std::string>& colNames,
                             const std::vector<std::string>& colTypes);
    static DbSql IsExitTable(const std::string& table);
    // A unique index over the table's key columns (none when it has no key): one row
    // per key, found without reading the whole table.
    static DbSql CreateKeyIndex(const std::string& table);
    // Drops the plain key index that earlier versions made (none when no key).
    static DbSql DropOldKeyIndex(const std::string& table);
    // Counts, and deletes, the rows whose key another row with a higher TableID also
    // holds (none when the table has no key).
    static DbSql CountDuplicateKeys(const std::string& table);
    static DbSql DeleteDuplicateKeys(const std::string& table);
    static DbSql DeleteTable(const std::string& table);
    static DbSql ClearRows(const std::string& table);
    static DbSql ResetSequence(const std::string& table);
    static DbSql SelectFullTableData(const std::string& table);
    static DbSql SelectData(const std::string& table, const std::vector<std::string>& columns,
                            const std::vector<std::string>& conditions);
    static DbSql GetDataBySqlQuery(const std::string& table, const std::vector<std::string>& columns);
    static DbSql IsExitData(const std::string& table, const std::vector<std::string>& conditions);
    static DbSql DeleteData(const std::string& table, const std::vector<DbParam>& conditions);
    static DbSql InsertValue(const std::string& table, const std::vector<DbParam>& values);
    // Replaces the row that matches the conditions, keeping its TableID, or adds one.
    static DbSql InsertOrUpdateValue(const std::string& table, const std::vector<DbParam>& values,
                                     const std::vector<DbParam>& conditions);
    static DbSql UpdateData(const std::string& table, const std::vector<DbParam>& values,
                            const std::vector<DbParam>& conditions);

    // The table's upsert on its key (its unique key index): a new row, or the row of
    // the same key with its other columns replaced and its TableID kept. Empty for a
    // table without a key.
    static DbKeptSql KeyedUpsert(const std::string& table);
    // Whether InsertOrUpdateValue(values, conditions) is the keyed upsert of `values`:
    // the conditions name each key column once, with the values' own key.
    static bool IsKeyedUpsert(const std::string& table, const std::vector<DbParam>& values,
                              const std::vector<DbParam>& conditions);
    // A new row with the values in the table's column order (TableID given by SQLite).
    static DbKeptSql InsertRow(const std::string& table, std::size_t values);
};

} // namespace KV
