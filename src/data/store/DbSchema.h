#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace KV {

// The fixed list of the tables of the database and their named columns (after the
// row id `TableID` that every table has). Statement texts take table and column
// names only from this list; a table that a new store needs is added here.
struct DbSchema {
    struct Table {
        std::string_view name;
        std::vector<std::string_view> columns;
        // The columns that identify a row in its store's upserts and deletes (indexed).
        std::vector<std::string_view> key;
    };
    static constexpr std::string_view RowId = "TableID";

    static const std::vector<Table>& Tables();
    static const Table* Find(std::string_view table);
    static bool HasColumn(std::string_view table, std::string_view column);
    // Throw DbError for a name that is not on the list.
    static void CheckTable(std::string_view table);
    static void CheckColumn(std::string_view table, std::string_view column);
};

} // namespace KV
