// The rows of a stored save. Each input line "Property=Value" is a row of the table
// "Save" (a line without "=" is a row with an empty value). The save is read, written
// back and read again: every property must come back as the first read left it, and
// a property's row that read must keep its value.
#include <map>
#include <string>
#include <vector>

#include "data/store/DataBase.h"
#include "data/store/SaveObject.h"
#include "fuzz/FuzzSupport.h"

using namespace KV;

namespace {

const std::string Table = "Save";

std::map<std::string, std::string> Texts(const SaveObject& save) {
    std::map<std::string, std::string> texts;
    for (const auto& property : SaveObject::Properties()) texts[property.name] = save.PropertyText(property);
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    DataBase& db = fuzz::OpenStore("save rows");
    if (db.IsExitTable(Table)) db.DeleteTable(Table);
    db.CreateTable(Table, {"Property", "Value"}, {"String", "String"});
    const std::vector<std::vector<std::string>> rows = fuzz::NameValueRows(fuzz::Text(data, size));
    // The insert takes the rows it writes; the checks below keep their own.
    std::vector<DataBase::Row> written = fuzz::StoreRows(rows);
    if (!written.empty()) db.InsertBatchValues(Table, written);

    SaveObject first = SaveObject::Load(Table);
    const auto firstTexts = Texts(first);
    // Each property holds the value of its last row that reads.
    std::map<std::string, std::string> expected;
    for (const auto& row : rows) {
        const auto* property = SaveObject::FindProperty(row[0]);
        SaveObject probe("probe");
        if (property && probe.SetPropertyText(*property, row[1])) expected[row[0]] = probe.PropertyText(*property);
    }
    for (const auto& [name, text] : expected)
        fuzz::Check(firstTexts.at(name) == text, "save rows: \"" + name + "\" was not read as stored");
    first.Save();
    db.Flush();

    SaveObject second = SaveObject::Load(Table);
    db.Flush();
    fuzz::Check(Texts(second) == firstTexts, "save rows: read, written and read again differs");
    return 0;
}
