// The stored rows of the records, table "Record": each input line "key|count|limit" is
// a row (key = record type + tag * 10000). The records are read as a start of the
// game reads them, saved, and read and saved again by the next start: the table must
// hold the same rows both times, and every row that reads must give its count.
#include <algorithm>
#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/RecordType.h"
#include "fuzz/FuzzSupport.h"

using namespace KV;

namespace {

const std::string Table = RecordCentre::TableName;

std::vector<DataBase::Row> Rows(std::string_view text) {
    std::vector<DataBase::Row> rows;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        DataBase::Row row;
        std::string_view line = text.substr(start, end - start);
        for (int i = 0; i < 3; ++i) {
            const std::size_t bar = std::min(line.find('|'), line.size());
            row.emplace_back(line.substr(0, bar));
            line = bar < line.size() ? line.substr(bar + 1) : std::string_view();
        }
        rows.push_back(std::move(row));
        start = end + 1;
    }
    return rows;
}

// The table's rows as texts, in key order.
std::vector<std::vector<std::string>> Stored(DataBase& db) {
    std::vector<std::vector<std::string>> out;
    for (const auto& row : db.SelectFullTableData(Table)) {
        std::vector<std::string> texts;
        for (std::size_t i = 1; i < row.size(); ++i) texts.push_back(row[i].AsText());
        out.push_back(std::move(texts));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::vector<std::string>> Start(DataBase& db) {
    fuzz::RestartServices();
    Singleton<RecordCentre>::Dock().Active();
    RecordCentre::Save();
    db.Flush();
    return Stored(db);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    DataBase& db = fuzz::EmptyStore("record rows");
    db.CreateTable(Table, {"recordType", "Count", "Limit"}, {"int", "int", "int"});
    const std::vector<DataBase::Row> rows = Rows(fuzz::Text(data, size));
    std::vector<DataBase::Row> written = rows;
    try {
        if (!written.empty()) db.InsertBatchValues(Table, written);
    } catch (const DbError&) {
        return 0;  // two rows of one key: the table's key index refuses them
    }
    // What a start reads.
    Singleton<RecordCentre>::Dock().Active();
    for (const auto& row : rows) {
        DbValue key, count;
        key.kind = count.kind = DbValue::Kind::Text;
        key.text = row[0];
        count.text = row[1];
        const auto k = key.ToInt32();
        const auto c = count.ToInt32();
        if (!k || !c || *k < 0 || !RecordTypes::IsRecordType(*k % RecordCentre::TagFactor)) continue;
        fuzz::Check(RecordCentre::CheckRecord(static_cast<RecordType>(*k % RecordCentre::TagFactor),
                                              *k / RecordCentre::TagFactor) == *c,
                    "record rows: the row of key " + row[0].Text() + " was not read as stored");
    }
    RecordCentre::Save();
    db.Flush();
    const std::vector<std::vector<std::string>> first = Stored(db);
    fuzz::Check(Start(db) == first, "record rows: read, saved and read again by the next start differs");
    return 0;
}
