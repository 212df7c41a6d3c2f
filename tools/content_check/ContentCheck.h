#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace content_check {

struct Report {
    int tables = 0;
    int records = 0;
    // One line per problem: the file, the record and what is wrong.
    std::vector<std::string> problems;
    bool Ok() const { return problems.empty(); }
};

// Loads every configuration table under `contentRoot` through the game's own
// table services and cross-checks the references between them. Expects a fresh
// service hub; runs frames of the application loop until every table has loaded
// or failed. The device preferences go to a scratch folder; the device folders
// are back at their defaults afterwards.
Report Check(const std::filesystem::path& contentRoot);

} // namespace content_check
