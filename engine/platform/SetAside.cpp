/*
 * Picks an unused name from the file's stem, a local timestamp and a counter, then renames the
 * main file and, only once that has worked, its companions.
 */
#include "engine/platform/SetAside.h"

#include <ctime>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {
std::string stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct, while localtime would share one static buffer
    // between threads.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return text;
}

// A name counts as taken when a companion of it exists too: for "save.db" with "-wal", a leftover
// "save.broken-20240131T170502.db-wal" is enough to move on to "-2".
bool taken(const fs::path& name, const std::vector<std::string>& companions) {
    std::error_code ec;
    if (fs::exists(name, ec)) return true;
    for (const std::string& suffix : companions)
        if (fs::exists(fs::path(name.string() + suffix), ec)) return true;
    return false;
}
} // namespace

fs::path SetAside::FreeName(const fs::path& file, const std::vector<std::string>& companions) {
    const std::string base = file.stem().string() + ".broken-" + stamp();
    const std::string extension = file.extension().string();
    fs::path name = file.parent_path() / (base + extension);
    for (int n = 2; taken(name, companions); ++n)
        name = file.parent_path() / (base + "-" + std::to_string(n) + extension);
    return name;
}

fs::path SetAside::Move(const fs::path& file, std::string& error, const std::vector<std::string>& companions) {
    fs::path aside = FreeName(file, companions);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    for (const std::string& suffix : companions) {
        fs::path from = file.string() + suffix;
        if (fs::exists(from, ec)) fs::rename(from, fs::path(aside.string() + suffix), ec);
    }
    return aside;
}

} // namespace engine
