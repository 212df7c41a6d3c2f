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
// or failed.
Report Check(const std::filesystem::path& contentRoot);

} // namespace content_check
