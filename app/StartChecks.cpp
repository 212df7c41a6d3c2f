/*
 * Tests the paths given as options against the disk and turns the first problem into a message
 * that starts with the option's name. CheckOptions sends file paths through CheckOutputFile, whose
 * empty result means the path passed; the content folder is looked up separately by
 * FindContentFolder, where a filled error goes with an empty folder. The filesystem queries take
 * an error_code, so a query that fails counts as "no" instead of throwing. The one change made to
 * the disk is the folder for --page-shots.
 */
#include "StartChecks.h"

#include <unistd.h>

#include "engine/platform/Platform.h"
#if BASTION_HAS_SDL
#include "engine/sdl/Screenshot.h"
#endif

namespace app {
namespace fs = std::filesystem;

namespace {

bool HoldsContent(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "Config", ec) && fs::is_directory(folder / "Resources", ec);
}

} // namespace

std::optional<std::string> CheckOutputFile(const std::string& option, const fs::path& file) {
    std::error_code ec;
    // A bare name such as "run.log" has an empty parent path, which would fail the folder test; it
    // means the working directory.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    // "logs/" has an empty filename, so it is refused even when no such folder exists.
    if (file.filename().empty() || fs::is_directory(file, ec))
        return option + ": \"" + file.string() + "\" is a folder, not a file name";
    if (!fs::is_directory(folder, ec)) return option + ": the folder \"" + folder.string() + "\" does not exist";
    if (::access(folder.c_str(), W_OK) != 0) return option + ": the folder \"" + folder.string() + "\" is not writable";
    // A file that does not exist yet passes, since creating it needs only the writable folder
    // tested above.
    if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0)
        return option + ": the file \"" + file.string() + "\" is not writable";
    return std::nullopt;
}

ContentChoice FindContentFolder(const std::string& given, const fs::path& executableFolder,
                                const fs::path& sourceContent) {
    // A given folder is final: if it fails, the search below is not tried, so a mistyped path
    // cannot start the game with other content.
    if (!given.empty()) {
        std::error_code ec;
        fs::path folder = fs::absolute(given, ec);
        if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
            return {{}, "--content-dir: \"" + given + "\" is a file, not a folder"};
        if (!fs::is_directory(folder, ec)) return {{}, "--content-dir: the folder \"" + given + "\" does not exist"};
        if (!HoldsContent(folder))
            return {{}, "--content-dir: \"" + given + "\" holds no game content (no Config/ and Resources/ folders)"};
        return {folder, {}};
    }
    for (const fs::path& candidate : {executableFolder / "content", sourceContent}) {
        // An empty candidate would turn the test into a relative "Config", looked up in the
        // working directory.
        if (!candidate.empty() && HoldsContent(candidate)) return {candidate, {}};
    }
    return {{},
            "no content folder found: neither \"" + (executableFolder / "content").string() + "\" nor \"" +
                sourceContent.string() + "\" holds the game's Config/ and Resources/ folders; name one with --content-dir"};
}

ContentChoice FindContentFolder(const std::string& given) {
    return FindContentFolder(given, engine::Platform::ExecutableFolder(), BASTION_CONTENT_DIR);
}

std::optional<std::string> CheckOptions(const AppOptions& options) {
    if (!options.dataDir.empty()) {
        std::error_code ec;
        // A missing folder is made; a file in its place holds no saves.
        if (fs::exists(options.dataDir, ec) && !fs::is_directory(options.dataDir, ec))
            return "--data-dir: \"" + options.dataDir + "\" is a file, not a folder";
    }
    if (!options.logFile.empty()) {
        if (auto error = CheckOutputFile("--log", options.logFile)) return error;
    }
    if (!options.screenshot.empty()) {
#if BASTION_HAS_SDL
        if (!engine::ImageFormatOf(options.screenshot))
            return "--screenshot: \"" + options.screenshot + "\" has no image extension this game writes (.png, .jpg, .bmp)";
        if (auto error = CheckOutputFile("--screenshot", options.screenshot)) return error;
#else
        return "--screenshot needs the SDL backend, which this build leaves out";
#endif
    }
    if (!options.pageShots.empty()) {
#if BASTION_HAS_SDL
        std::error_code ec;
        // The error is not read here; the folder test below decides, whether the folder was just
        // made or already there.
        fs::create_directories(options.pageShots, ec);
        if (!fs::is_directory(options.pageShots, ec))
            return "--page-shots: \"" + options.pageShots + "\" is not a folder that can be made";
        // Joins a sample page name to the folder because CheckOutputFile takes a file path; this
        // tests that the folder is writable.
        if (auto error = CheckOutputFile("--page-shots", (fs::path(options.pageShots) / "UILobby-EN.png").string()))
            return error;
#else
        return "--page-shots needs the SDL backend, which this build leaves out";
#endif
    }
    return std::nullopt;
}

} // namespace app
