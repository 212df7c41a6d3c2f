#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace KV {

// A statement or the store refused an operation.
class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One cell of a result row, copied out of the statement.
struct DbValue {
    enum class Kind { Null, Integer, Float, Text, Blob };
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;  // the cell as text (what SQLite gives for any kind)

    bool IsNull() const { return kind == Kind::Null; }
    const std::string& AsText() const { return text; }
    // The number of an integer or float cell, or of a text that holds exactly a
    // decimal integer (surrounding blanks allowed); none otherwise.
    std::optional<std::int64_t> ToInt64() const;
    // Like ToInt64, and within the 32-bit range.
    std::optional<std::int32_t> ToInt32() const;
    // The number of a numeric cell or of a text that holds exactly a number.
    std::optional<double> ToDouble() const;
};

// The rows of a query, all read when the query ran.
struct DbRows {
    std::vector<std::string> columns;
    std::vector<std::vector<DbValue>> rows;

    bool empty() const { return rows.empty(); }
    std::size_t size() const { return rows.size(); }
    const std::vector<DbValue>& operator[](std::size_t i) const { return rows[i]; }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
};

} // namespace KV
