// The rows of a stored save. Each input line "Property=Value" is a row of the table
// "Save" (a line without "=" is a row with an empty value). The save is read, written
// back and read again: every property must come back as the first read left it, and
// a property's row that read must keep its value.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "data/store/SaveObject.h"
#include "engine/platform/Paths.h"
#include "fuzz/FuzzSupport.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {

const std::string Table = "Save";

// The store, opened once for the whole run in the scratch folder.
DataBase& Store() {
    static DataBase* db = [] {
        testing_support::ResetProcessState();
        const auto folder = fuzz::Scratch() / "store";
        std::filesystem::create_directories(folder);
        engine::Paths::SetPersistentFolder(folder);
        engine::Paths::SetPackagedFolder(fuzz::Scratch() / "no-package");
        bool ready = false;
        DataBase::On([&ready] { ready = true; });
        for (int i = 0; i < 20 && !ready; ++i) fuzz::Frames(1);
        if (!ready) fuzz::Fail("save rows: the store did not open");
        // The hub goes before the statics it registered with.
        std::atexit([] { testing_support::ResetProcessState(); });
        return &Singleton<DataBase>::Dock();
    }();
    return *db;
}

std::vector<DataBase::Row> Rows(std::string_view text) {
    std::vector<DataBase::Row> rows;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        const std::size_t eq = line.find('=');
        rows.push_back({std::string(line.substr(0, eq)),
                        eq == std::string_view::npos ? std::string() : std::string(line.substr(eq + 1))});
        start = end + 1;
    }
    return rows;
}

std::map<std::string, std::string> Texts(const SaveObject& save) {
    std::map<std::string, std::string> texts;
    for (const auto& property : SaveObject::Properties()) texts[property.name] = save.PropertyText(property);
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    DataBase& db = Store();
    if (db.IsExitTable(Table)) db.DeleteTable(Table);
    db.CreateTable(Table, {"Property", "Value"}, {"String", "String"});
    // The table keeps one row per property (its key index): a later line for the same
    // property stands for the row an older file held last.
    std::vector<DataBase::Row> rows;
    {
        std::vector<DataBase::Row> lines = Rows(fuzz::Text(data, size));
        std::set<std::string> seen;
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (seen.insert((*it)[0]).second) rows.push_back(std::move(*it));
        std::reverse(rows.begin(), rows.end());
    }
    if (!rows.empty()) db.InsertBatchValues(Table, rows);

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
