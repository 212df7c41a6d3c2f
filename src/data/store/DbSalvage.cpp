#include "data/store/DbSalvage.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <set>

#include "data/store/DbSchema.h"

namespace KV {
namespace {
constexpr std::int64_t kFirst = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLast = std::numeric_limits<std::int64_t>::max();

// The column type word that gives a column the same affinity as the declared type
// `declared` (SQLite's rules), so that the copy compares and converts as the file did.
std::string affinityOf(std::string declared) {
    std::transform(declared.begin(), declared.end(), declared.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    auto has = [&declared](const char* word) { return declared.find(word) != std::string::npos; };
    if (has("INT")) return "INTEGER";
    if (has("CHAR") || has("CLOB") || has("TEXT")) return "TEXT";
    if (has("BLOB") || declared.empty()) return "BLOB";
    if (has("REAL") || has("FLOA") || has("DOUB")) return "REAL";
    return "NUMERIC";
}

// A cell as the text bound into the copy (the column's affinity makes a number of it
// again where the file held one).
std::string cellText(const DbValue& v) {
    switch (v.kind) {
        case DbValue::Kind::Integer: return std::to_string(v.integer);
        case DbValue::Kind::Float: return fmt::format("{:.17g}", v.real);
        default: return v.text;
    }
}

// Copies the rows of one table, walking the file's rows in TableID order one at a
// time, so that a damaged page costs only the rows on it.
class TableCopy {
public:
    TableCopy(DbConnection& source, DbConnection& copy, const DbSchema::Table& table, DbSalvage::Table& out)
        : source_(source), copy_(copy), table_(table), out_(out) {}

    void Run() {
        // Only the game's columns, in the order the file has them; names and types
        // come from the list and from SQLite's affinity words.
        DbRows info = source_.Query("SELECT name, type FROM pragma_table_info(?)", {std::string(table_.name)});
        std::string create = "CREATE TABLE [" + std::string(table_.name) + "](TableID INTEGER PRIMARY KEY AUTOINCREMENT";
        for (const auto& row : info) {
            const std::string& name = row[0].AsText();
            auto known = std::find(table_.columns.begin(), table_.columns.end(), name);
            if (known == table_.columns.end()) continue;
            columns_.emplace_back(*known);
            create += ", [" + std::string(*known) + "] " + affinityOf(row[1].AsText());
        }
        create += ")";
        select_ = "SELECT rowid";
        for (const auto& c : columns_) select_ += ", [" + c + "]";
        select_ += " FROM [" + std::string(table_.name) + "] WHERE rowid > CAST(? AS INTEGER) ORDER BY rowid LIMIT 1";
        copy_.Execute(create);

        std::int64_t after = kFirst;
        for (;;) {
            std::optional<DbRows> next = Next(after);
            if (!next) {
                std::optional<std::int64_t> resume = Resume(after);
                out_.lost.emplace_back(after == kFirst ? kFirst : after + 1, resume.value_or(kLast));
                if (!resume) break;
                after = *resume;
                continue;
            }
            if (next->empty()) break;
            const auto& row = (*next)[0];
            after = row[0].integer;
            Insert(row);
        }
        if (out_.rowsRead == 0 && !out_.lost.empty() && out_.lost.front().first == kFirst &&
            out_.lost.back().second == kLast)
            out_.error = "no row reads";
    }

private:
    // The first row after TableID `after` (none read: the end); none when it does not read.
    std::optional<DbRows> Next(std::int64_t after) {
        try {
            return source_.Query(select_, {std::to_string(after)});
        } catch (const DbError&) {
            return std::nullopt;
        }
    }
    // The smallest TableID past `after` from which the rows read again; none when
    // nothing past it does.
    std::optional<std::int64_t> Resume(std::int64_t after) {
        // The rows the store writes start at 1: from before them the search starts at 0.
        std::int64_t bad = after;
        if (after < 0) {
            if (Next(0)) return 0;
            bad = 0;
        }
        const std::int64_t base = bad;
        std::optional<std::int64_t> good;
        for (int shift = 0; shift < 63 && !good; ++shift) {
            const std::int64_t step = std::int64_t{1} << shift;
            const std::int64_t probe = base > kLast - step ? kLast : base + step;
            if (Next(probe)) good = probe;
            else bad = probe;
            if (probe == kLast) break;
        }
        if (!good) return std::nullopt;
        while (*good - bad > 1) {
            const std::int64_t mid = bad + (*good - bad) / 2;
            if (Next(mid)) good = mid;
            else bad = mid;
        }
        return good;
    }
    void Insert(const std::vector<DbValue>& row) {
        std::string sql = "INSERT INTO [" + std::string(table_.name) + "](TableID";
        std::string values = ") VALUES (?";
        std::vector<std::string> params{std::to_string(row[0].integer)};
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            sql += ", [" + columns_[i] + "]";
            const DbValue& cell = row[i + 1];
            if (cell.IsNull()) {
                values += ", NULL";
            } else {
                values += ", ?";
                params.push_back(cellText(cell));
            }
        }
        copy_.Execute(sql + values + ")", params);
        ++out_.rowsRead;
    }

    DbConnection& source_;
    DbConnection& copy_;
    const DbSchema::Table& table_;
    DbSalvage::Table& out_;
    std::vector<std::string> columns_;
    std::string select_;
};
} // namespace

DbSalvage::Result DbSalvage::Read(const std::string& path) {
    Result result;
    std::unique_ptr<DbConnection> source = DbConnection::OpenReadOnly(path, result.error);
    if (!source) return result;
    std::set<std::string> held;
    try {
        for (const auto& row : source->Query("SELECT name FROM sqlite_master WHERE type = 'table'"))
            held.insert(row[0].AsText());
    } catch (const DbError& e) {
        result.error = e.what();
        return result;
    }
    std::unique_ptr<DbConnection> copy = DbConnection::Open(DbConnection::InMemory, result.error);
    if (!copy) return result;
    for (const std::string& name : held) {
        if (name.rfind("sqlite_", 0) != 0 && !DbSchema::Find(name)) result.foreign.push_back(name);
    }
    try {
        copy->Transaction([&] {
            for (const DbSchema::Table& table : DbSchema::Tables()) {
                if (!held.count(std::string(table.name))) continue;
                Table& out = result.tables.emplace_back();
                out.name = table.name;
                try {
                    copy->Transaction([&] { TableCopy(*source, *copy, table, out).Run(); });
                } catch (const DbError& e) {
                    out.rowsRead = 0;
                    out.lost.clear();
                    out.error = e.what();
                }
            }
        });
    } catch (const DbError& e) {
        result.error = e.what();
        return result;
    }
    result.copy = std::move(copy);
    return result;
}

std::string DbSalvage::Describe(const Table& table) {
    if (!table.error.empty()) return table.name + ": lost whole (" + table.error + ")";
    std::string text = table.name + ": " + std::to_string(table.rowsRead) + " row(s) read";
    for (const auto& [first, last] : table.lost) {
        text += "; rows of TableID ";
        text += first == kFirst ? std::string("from the first") : std::to_string(first);
        text += last == kLast ? std::string(" to the last") : " to " + std::to_string(last);
        text += " lost";
    }
    return text;
}

} // namespace KV
