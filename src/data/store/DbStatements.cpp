/*
 * Builds SQL texts for the listed tables, with question marks where values go and the values
 * collected beside them in the same order. Most builders first pass the table through DbSchema and
 * then let the append helpers add names and parameters together, so text and values stay in step.
 * The key-based builders go through keyed instead and return an empty statement for a table that
 * has no key. Nothing is executed here; the caller runs the result.
 */
#include "data/store/DbStatements.h"

#include <algorithm>
#include <cctype>

#include "data/store/DbRows.h"
#include "data/store/DbSchema.h"

namespace KV {
namespace {
// Column names come from DbSchema; the brackets keep names such as "Limit", which
// are also SQL words, from being read as such.
std::string quoted(const std::string& column) { return "[" + column + "]"; }

// The two overloads let appendPairs take plain strings as well as DbParam lists.
std::string textOf(const std::string& value) { return value; }
std::string textOf(const DbParam& value) { return value.Text(); }

// Appends "a = ? and b = ?" for the pairs and their values to the parameters.
template <typename Value>
void appendPairs(DbSql& sql, const std::string& table, const std::vector<Value>& pairs, const char* equals,
                 const char* joiner) {
    bool first = true;
    // Stops before an unpaired last element: {"Type", "1", "Id"} gives one condition on Type with
    // the value 1, and Id is neither checked nor bound.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const std::string column = textOf(pairs[i]);
        DbSchema::CheckColumn(table, column);
        if (!first) sql.text += joiner;
        sql.text += quoted(column);
        sql.text += equals;
        sql.text += '?';
        sql.params.push_back(textOf(pairs[i + 1]));
        first = false;
    }
}

// Fewer than two elements make no pair, and the where clause would be left with empty parentheses.
// Throwing here stops the statement before any text is built.
template <typename Value>
void requirePairs(const std::string& table, const std::vector<Value>& pairs, const char* what) {
    if (pairs.size() < 2) throw DbError(std::string(what) + " on \"" + table + "\" needs a condition");
}

void appendColumns(DbSql& sql, const std::string& table, const std::vector<std::string>& columns) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The star is passed through unchecked and without brackets, because [*] would be read as
        // the name of a column.
        if (columns[i] != "*") DbSchema::CheckColumn(table, columns[i]);
        if (i) sql.text += " , ";
        sql.text += columns[i] == "*" ? columns[i] : quoted(columns[i]);
    }
}

void appendPlaceholders(DbSql& sql, const std::vector<DbParam>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        sql.text += i ? ",?" : "?";
        sql.params.push_back(values[i].Text());
    }
}
} // namespace

std::string DbStatements::stringType2DBtype(const std::string& typeName) {
    std::string t = typeName;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII text.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    if (t == "int") return "Int";
    if (t == "string") return "Text";
    if (t == "float") return "Float";
    if (t == "bool") return "Bool";
    return "Text";
}

// For Gift with names Idx, NextTime and types int, string the column part becomes " [Idx] Int,
// [NextTime] Text". AUTOINCREMENT makes SQLite keep the highest TableID in sqlite_sequence, the
// table that ResetSequence updates.
DbSql DbStatements::CreateTable(const std::string& table, const std::vector<std::string>& colNames,
                                const std::vector<std::string>& colTypes) {
    DbSchema::CheckTable(table);
    if (colNames.size() != colTypes.size()) throw DbError("CreateTable \"" + table + "\": names and types differ in length");
    DbSql sql{"create Table if not exists " + table + "(TableID INTEGER PRIMARY KEY AUTOINCREMENT, ", {}};
    for (std::size_t i = 0; i < colNames.size(); ++i) {
        DbSchema::CheckColumn(table, colNames[i]);
        if (i) sql.text += ",";
        sql.text += " [" + colNames[i] + "] " + stringType2DBtype(colTypes[i]);
    }
    sql.text += ")";
    return sql;
}

// The name is bound as a value here, not written into the text, so it needs no check against the
// list.
DbSql DbStatements::IsExitTable(const std::string& table) {
    return {"SELECT COUNT(*) as CNT FROM sqlite_master WHERE type = 'table' AND name = ?;", {table}};
}

namespace {
// Gives nullptr both for an unknown table and for one without key columns, so callers treat the
// two alike and do not throw.
const DbSchema::Table* keyed(const std::string& table) {
    const DbSchema::Table* t = DbSchema::Find(table);
    return t && !t->key.empty() ? t : nullptr;
}

std::string keyList(const DbSchema::Table& t) {
    std::string list;
    for (std::size_t i = 0; i < t.key.size(); ++i) {
        if (i) list += ", ";
        list += quoted(std::string(t.key[i]));
    }
    return list;
}

// The rows that are not the newest (highest TableID) of their key.
std::string olderDuplicates(const DbSchema::Table& t) {
    std::string name(t.name);
    // With Gift rows 1 (Idx 5), 2 (Idx 5) and 3 (Idx 6) the inner select yields 2 and 3, so row 1
    // is the one counted or deleted.
    return " FROM " + name + " WHERE TableID NOT IN (SELECT MAX(TableID) FROM " + name + " GROUP BY " + keyList(t) +
           ")";
}
} // namespace

// SQLite refuses to build a unique index while two rows share a key, so DeleteDuplicateKeys has to
// run first on a table that may hold duplicates.
DbSql DbStatements::CreateKeyIndex(const std::string& table) {
    const DbSchema::Table* t = keyed(table);
    if (!t) return {};
    return {"CREATE UNIQUE INDEX IF NOT EXISTS " + table + "_unique_key ON " + table + "(" + keyList(*t) + ")", {}};
}

DbSql DbStatements::DropOldKeyIndex(const std::string& table) {
    if (!keyed(table)) return {};
    return {"DROP INDEX IF EXISTS " + table + "_key", {}};
}

DbSql DbStatements::CountDuplicateKeys(const std::string& table) {
    const DbSchema::Table* t = keyed(table);
    if (!t) return {};
    return {"SELECT COUNT(*)" + olderDuplicates(*t), {}};
}

DbSql DbStatements::DeleteDuplicateKeys(const std::string& table) {
    const DbSchema::Table* t = keyed(table);
    if (!t) return {};
    return {"DELETE" + olderDuplicates(*t), {}};
}

DbSql DbStatements::DeleteTable(const std::string& table) {
    DbSchema::CheckTable(table);
    return {"DROP TABLE IF EXISTS " + table, {}};
}

DbSql DbStatements::ClearRows(const std::string& table) {
    DbSchema::CheckTable(table);
    return {"DELETE FROM " + table, {}};
}

// Meant for an emptied table: the next row then gets TableID 1. While rows remain, SQLite still
// continues after the highest TableID present.
DbSql DbStatements::ResetSequence(const std::string& table) {
    return {"update sqlite_sequence SET seq = 0 where name = ?;", {table}};
}

DbSql DbStatements::SelectFullTableData(const std::string& table) {
    DbSchema::CheckTable(table);
    return {"select * from " + table, {}};
}

DbSql DbStatements::SelectData(const std::string& table, const std::vector<std::string>& columns,
                               const std::vector<std::string>& conditions) {
    DbSchema::CheckTable(table);
    DbSql sql{"select ", {}};
    appendColumns(sql, table, columns);
    sql.text += " from " + table;
    // Without a full pair the where clause is left out and every row is selected; unlike deletes
    // and updates, a read needs no condition.
    if (conditions.size() >= 2) {
        sql.text += " where( ";
        appendPairs(sql, table, conditions, " = ", " and ");
        sql.text += ")";
    }
    sql.text += ";";
    return sql;
}

DbSql DbStatements::GetDataBySqlQuery(const std::string& table, const std::vector<std::string>& columns) {
    DbSchema::CheckTable(table);
    DbSql sql{"select ", {}};
    appendColumns(sql, table, columns);
    sql.text += " from " + table;
    return sql;
}

// The result is one row with the count in CNT, also when nothing matches; without conditions it
// counts the whole table.
DbSql DbStatements::IsExitData(const std::string& table, const std::vector<std::string>& conditions) {
    DbSchema::CheckTable(table);
    DbSql sql{"SELECT COUNT(*) as CNT FROM " + table, {}};
    if (conditions.size() >= 2) {
        sql.text += " WHERE ";
        appendPairs(sql, table, conditions, " = ", " AND ");
    }
    sql.text += ";";
    return sql;
}

DbSql DbStatements::DeleteData(const std::string& table, const std::vector<DbParam>& conditions) {
    DbSchema::CheckTable(table);
    requirePairs(table, conditions, "delete");
    DbSql sql{"delete from " + table + " where (", {}};
    appendPairs(sql, table, conditions, " = ", " and ");
    sql.text += ");";
    return sql;
}

DbSql DbStatements::InsertValue(const std::string& table, const std::vector<DbParam>& values) {
    DbSchema::CheckTable(table);
    // NULL in the TableID position makes SQLite assign the next id.
    DbSql sql{"INSERT INTO " + table + " values (NULL,", {}};
    appendPlaceholders(sql, values);
    sql.text += ")";
    return sql;
}

DbSql DbStatements::InsertOrUpdateValue(const std::string& table, const std::vector<DbParam>& values,
                                        const std::vector<DbParam>& conditions) {
    DbSchema::CheckTable(table);
    requirePairs(table, conditions, "upsert");
    // The subselect finds the TableID of the matching row, and replacing under that id keeps it.
    // With no match it yields NULL, so a new id is assigned.
    DbSql sql{"insert or replace into " + table + " values ((select TableID from " + table + " where(", {}};
    // Conditions are bound before the values because their question marks come first in the text.
    // For Gift with Idx 5 and values 5, 100, 2 the parameters are 5, 5, 100, 2.
    appendPairs(sql, table, conditions, "=", " and ");
    sql.text += ")),";
    appendPlaceholders(sql, values);
    sql.text += ");";
    return sql;
}

DbSql DbStatements::UpdateData(const std::string& table, const std::vector<DbParam>& values,
                               const std::vector<DbParam>& conditions) {
    DbSchema::CheckTable(table);
    requirePairs(table, conditions, "update");
    if (values.size() < 2) throw DbError("update on \"" + table + "\" needs a value");
    DbSql sql{"update " + table + " set ", {}};
    // The set values come before the conditions, in the text and in the parameters alike.
    appendPairs(sql, table, values, "=", ",");
    sql.text += " where (";
    appendPairs(sql, table, conditions, "=", " and ");
    sql.text += ");";
    return sql;
}

// For Gift this ends in "ON CONFLICT ([Idx]) DO UPDATE SET [NextTime] = excluded.[NextTime],
// [Count] = excluded.[Count]". SQLite accepts the conflict target only if a unique index covers
// exactly those columns, so the index from CreateKeyIndex must exist before this is prepared.
DbKeptSql DbStatements::KeyedUpsert(const std::string& table) {
    const DbSchema::Table* t = keyed(table);
    if (!t) return {};
    DbKeptSql sql{"INSERT INTO " + table + " (", table, {}};
    std::string others;
    for (std::size_t i = 0; i < t->columns.size(); ++i) {
        std::string column(t->columns[i]);
        sql.text += (i ? ", " : "") + quoted(column);
        sql.columns.push_back(column);
        // Key columns are equal in both rows when a conflict occurs, so they need no assignment.
        if (std::find(t->key.begin(), t->key.end(), t->columns[i]) != t->key.end()) continue;
        others += (others.empty() ? "" : ", ") + quoted(column) + " = excluded." + quoted(column);
    }
    sql.text += ") VALUES (";
    for (std::size_t i = 0; i < t->columns.size(); ++i) sql.text += i ? ",?" : "?";
    sql.text += ") ON CONFLICT (" + keyList(*t) + ") DO ";
    // A table whose columns all belong to its key has nothing to replace, and an existing row is
    // then left as it is.
    sql.text += others.empty() ? "NOTHING" : "UPDATE SET " + others;
    return sql;
}

bool DbStatements::IsKeyedUpsert(const std::string& table, const std::vector<DbParam>& values,
                                 const std::vector<DbParam>& conditions) {
    const DbSchema::Table* t = keyed(table);
    // Farming has three columns and two key columns, so it needs three values and four condition
    // elements. As repeated names are refused below, the exact count also proves that each key
    // column is named.
    if (!t || values.size() != t->columns.size() || conditions.size() != 2 * t->key.size()) return false;
    std::vector<bool> named(t->key.size(), false);
    for (std::size_t i = 0; i + 1 < conditions.size(); i += 2) {
        // A column name must be text; an integer in a name position rules the keyed form out.
        if (conditions[i].IsInteger()) return false;
        const std::string& column = conditions[i].RawText();
        auto key = std::find(t->key.begin(), t->key.end(), column);
        if (key == t->key.end() || named[static_cast<std::size_t>(key - t->key.begin())]) return false;
        named[static_cast<std::size_t>(key - t->key.begin())] = true;
        auto at = std::find(t->columns.begin(), t->columns.end(), column);
        // Values 1, 7, 30 for Farming match the conditions Type 1 and Id 7. With Id 8 the
        // condition would point at a different row than the key in the values, so the keyed upsert
        // would not do the same.
        if (!(values[static_cast<std::size_t>(at - t->columns.begin())] == conditions[i + 1])) return false;
    }
    return true;
}

DbKeptSql DbStatements::InsertRow(const std::string& table, std::size_t values) {
    DbSchema::CheckTable(table);
    DbKeptSql sql{"INSERT INTO " + table + " values (NULL", table, {}};
    // The comma goes with each placeholder, so two values give "values (NULL,?,?)". The count is
    // not compared with the table's columns here.
    for (std::size_t i = 0; i < values; ++i) sql.text += ",?";
    sql.text += ")";
    return sql;
}

} // namespace KV
