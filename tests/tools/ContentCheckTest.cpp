#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "content_check/ContentCheck.h"
#include "support/FrameworkTest.h"

namespace {

using Json = nlohmann::json;

class ContentCheckTest : public testing_support::FrameworkTest {};

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

TEST_F(ContentCheckTest, ThePackagedContentPasses) {
    const content_check::Report report = content_check::Check(testing_support::SourceDir() / "content");
    EXPECT_TRUE(report.Ok()) << joined(report.problems);
    EXPECT_EQ(report.tables, 10);
    EXPECT_GT(report.records, 0);
}

TEST_F(ContentCheckTest, BrokenCopiesOfTheContentFail) {
    struct Case {
        const char* file;
        std::function<void(Json&)> change;  // on the document, or null to write broken text
        const char* expected;
    };
    auto record = [](Json& doc, int id) -> Json& {
        for (Json& r : doc["Data"])
            if (r.value("ID", 0) == id) return r;
        throw std::runtime_error("no record " + std::to_string(id));
    };
    const std::vector<Case> cases = {
        {"Bullet.json", [&](Json& d) { record(d, 101030)["Skill"].push_back(299999); },
         "Bullet.json: bullet 101030: skill 299999 does not resolve"},
        {"Unit.json", [&](Json& d) { record(d, 1010)["Bullet"] = 7; }, "Unit.json: unit 1010: bullet 7 does not resolve"},
        {"Buff.json", [&](Json& d) { record(d, 300110)["Trigger"] = Json::array({5}); },
         "buff 300110: buff trigger 5 does not resolve"},
        {"Skill.json", [&](Json& d) { d["Data"].push_back(d["Data"][0]); }, "/Skill.json: record 7: duplicate ID"},
        {"Language.json", [&](Json& d) { d["Data"].erase(d["Data"].begin()); }, "text 900095 does not resolve"},
        {"Language.json", [&](Json& d) { d["Data"][0]["JP"] = ""; }, "text 900095: a column is empty"},
        {"AbilityEdit.json", [&](Json& d) { d["Data"][0]["Phrase"] = 4030; }, "edit 1: phrase 4030 names no field"},
        {"Effect.json", nullptr, "/Effect.json"},
        {"Unit.json", [&](Json& d) { d["Data"].erase(d["Data"].begin()); }, "the game's constants: unit 1 does not resolve"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        testing_support::ResetProcessState();
        testing_support::TempDir copy;
        std::filesystem::copy(testing_support::SourceDir() / "content" / "Config", copy.Path() / "Config");
        const auto path = copy.Path() / "Config" / c.file;
        std::string text = "{\"Data\": [";
        if (c.change) {
            Json doc = Json::parse(std::ifstream(path));
            c.change(doc);
            text = doc.dump(1);
        }
        std::ofstream(path, std::ios::trunc) << text;
        const content_check::Report report = content_check::Check(copy.Path());
        EXPECT_FALSE(report.Ok());
        EXPECT_TRUE(std::any_of(report.problems.begin(), report.problems.end(),
                                [&](const std::string& p) { return p.find(c.expected) != std::string::npos; }))
            << joined(report.problems);
    }
}

} // namespace
