#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of the game.
struct AppOptions {
    bool headless = false;
    bool autoplay = false;
    std::optional<int> frames;
    std::optional<float> seconds;
    std::optional<std::uint64_t> seed;
    std::string dataDir;
    std::string contentDir;
    std::string screenshot;
    std::string language;
    std::string logFile;
    bool help = false;
};

struct ParseResult {
    AppOptions options;
    bool ok = true;
    std::string error;
};

ParseResult ParseArguments(const std::vector<std::string>& args);
std::string Usage();

} // namespace app
