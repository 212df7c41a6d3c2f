// The stored key/value tables "ikv", "skv" and "fkv". The first byte picks the table;
// each further line "KEY=VALUE" is a row. The store reads them as it does at start:
// every key whose value reads as the table's kind answers with it, the others are
// skipped. Each value is then written back through the setters and read again at the
// next start: it must come back the same.
#include <spdlog/fmt/fmt.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/define/Define.h"
#include "data/store/DataBase.h"
#include "fuzz/FuzzSupport.h"

using namespace KV;

namespace {

template <typename T>
std::map<std::string, T> Read(const std::vector<std::vector<std::string>>& rows, T fallback);

template <>
std::map<std::string, std::int32_t> Read(const std::vector<std::vector<std::string>>& rows, std::int32_t fallback) {
    std::map<std::string, std::int32_t> out;
    for (const auto& row : rows) out[row[0]] = DataBase::GetInt(row[0], fallback);
    return out;
}
template <>
std::map<std::string, float> Read(const std::vector<std::vector<std::string>>& rows, float fallback) {
    std::map<std::string, float> out;
    for (const auto& row : rows) out[row[0]] = DataBase::GetFloat(row[0], fallback);
    return out;
}
template <>
std::map<std::string, std::string> Read(const std::vector<std::vector<std::string>>& rows, std::string fallback) {
    std::map<std::string, std::string> out;
    for (const auto& row : rows) out[row[0]] = DataBase::GetString(row[0], fallback);
    return out;
}

void Write(const std::string& key, std::int32_t v) { DataBase::SetInt(key, v); }
void Write(const std::string& key, float v) { DataBase::SetFloat(key, v); }
void Write(const std::string& key, const std::string& v) { DataBase::SetString(key, v); }

bool Same(std::int32_t a, std::int32_t b) { return a == b; }
bool Same(const std::string& a, const std::string& b) { return a == b; }
// The file keeps a float's value (SQLite stores -0 as 0).
bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

std::string Text(std::int32_t v) { return std::to_string(v); }
std::string Text(float v) { return fmt::format("{}", v); }
std::string Text(const std::string& v) { return "\"" + v + "\""; }

template <typename T>
void Run(DataBase& db, const std::string& table, const char* type, const std::vector<std::vector<std::string>>& rows,
         T fallback) {
    for (const std::string& t : {Define::TableName::IntKeyValueTable, Define::TableName::StringKeyValueTable,
                                 Define::TableName::FloatKeyValueTable})
        db.ClearTable(t);
    if (db.IsExitTable(table)) db.DeleteTable(table);
    db.CreateTable(table, {"KEY", "VALUE"}, {"string", type});
    std::vector<DataBase::Row> written = fuzz::StoreRows(rows);
    if (!written.empty()) db.InsertBatchValues(table, written);
    DataBase::InitDataPrefs();
    const std::map<std::string, T> first = Read<T>(rows, fallback);
    for (const auto& [key, value] : first) Write(key, value);
    db.Flush();
    DataBase::InitDataPrefs();
    const std::map<std::string, T> second = Read<T>(rows, fallback);
    for (const auto& [key, value] : first)
        fuzz::Check(Same(second.at(key), value), table + ": \"" + key + "\" written as " + Text(value) +
                                                     " and read again as " + Text(second.at(key)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    if (size == 0) return 0;
    DataBase& db = fuzz::OpenStore("key values");
    const std::vector<std::vector<std::string>> rows = fuzz::NameValueRows(fuzz::Text(data + 1, size - 1));
    switch (data[0] % 3) {
        case 0: Run<std::int32_t>(db, Define::TableName::IntKeyValueTable, "int", rows, -7); break;
        case 1: Run<float>(db, Define::TableName::FloatKeyValueTable, "float", rows, -7.5f); break;
        default: Run<std::string>(db, Define::TableName::StringKeyValueTable, "string", rows, "(none)"); break;
    }
    return 0;
}
