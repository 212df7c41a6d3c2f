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
    // Checks every page and popup as it stands on the screen while the run goes on;
    // each fault is a line of the log, and a run with a fault ends with status 1.
    bool checkPages = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    std::string dataDir;
    std::string contentDir;
    std::string screenshot;
    // With the page check: a picture of every page and popup as the check first looks
    // at it, written into this folder as PAGE-LANGUAGE.png (made when missing).
    std::string pageShots;
    // A language code ("EN", "CN", "CH", "JP") for this run; empty keeps the stored choice.
    std::string language;
    std::string logFile;
    bool help = false;

    // Bounds of the numeric options.
    static constexpr int MaxFrames = 100'000'000;
    static constexpr double MaxSeconds = 1'000'000.0;
};

struct ParseResult {
    AppOptions options;
    bool ok = true;
    std::string error;
};

// Refuses unknown options, missing values (an option in a value's place is none), empty
// paths (an empty folder or file would fall back to the default one),
// numbers out of range or not numbers, unknown language codes, and --frames with
// --seconds (both bound the run), with a message naming the option.
ParseResult ParseArguments(const std::vector<std::string>& args);
std::string Usage();

} // namespace app
