#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/store/DbConnection.h"

namespace KV {

// What still reads in a damaged database file, copied into a new database in memory:
// every table of DbSchema's list that the file holds, whole where it reads whole and
// row by row where a damaged page loses some of its rows. The file is only read.
// Tables that are not on the list are left out (their names and columns are not
// trusted into a statement).
class DbSalvage {
public:
    struct Table {
        std::string name;
        std::int64_t rowsRead = 0;
        // The TableID ranges (first, last) of the rows that could not be read; an
        // open end is the table's last possible TableID.
        std::vector<std::pair<std::int64_t, std::int64_t>> lost;
        // Why nothing of the table reads (empty when something did).
        std::string error;
        bool Whole() const { return lost.empty() && error.empty(); }
    };
    struct Result {
        // None when the file does not read as a database at all.
        std::unique_ptr<DbConnection> copy;
        std::vector<Table> tables;
        // Tables of the file that are not the game's, left out.
        std::vector<std::string> foreign;
        std::string error;
    };

    static Result Read(const std::string& path);
    // One line on a table that did not read whole: "LevelUp: 3 rows read; rows of
    // TableID 4 to 9 lost".
    static std::string Describe(const Table& table);
};

} // namespace KV
