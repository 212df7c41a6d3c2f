// Checks the packaged content: every table loads, no id is used twice and every
// reference between tables resolves. Exits non-zero on a problem.
#include <cstdio>
#include <filesystem>
#include <string>

#include "content_check/ContentCheck.h"
#include "core/hub/SingletonHub.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))) {
        std::fprintf(stderr, "usage: content_check [CONTENT_DIR]   (default: content)\n");
        return 2;
    }
    const std::filesystem::path root = argc == 2 ? argv[1] : "content";
    if (!std::filesystem::is_directory(root / "Config")) {
        std::fprintf(stderr, "content_check: %s has no Config folder\n", root.string().c_str());
        return 2;
    }
    // Only problems are worth a line; the tables' own load failures are listed below.
    engine::log::SetLevel(spdlog::level::off);
    const content_check::Report report = content_check::Check(root);
    KV::SingletonHub::DestroyInstance();
    for (const std::string& problem : report.problems) std::printf("%s\n", problem.c_str());
    std::printf("content_check: %s: %d tables, %d records, %zu problem%s\n", root.string().c_str(), report.tables,
                report.records, report.problems.size(), report.problems.size() == 1 ? "" : "s");
    return report.Ok() ? 0 : 1;
}
