#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "AppOptions.h"

namespace app {

// What the start refuses before anything runs, each with a message for the player.
// A file an option names must go into an existing, writable folder; it is not created.
std::optional<std::string> CheckOutputFile(const std::string& option, const std::filesystem::path& file);

// The content folder of the run: the one given, else content/ next to the executable,
// else the source tree's content/ (BASTION_CONTENT_DIR); none when none holds the
// game's configuration and resource folders.
struct ContentChoice {
    std::filesystem::path folder;
    std::string error;
};
ContentChoice FindContentFolder(const std::string& given, const std::filesystem::path& executableFolder,
                                const std::filesystem::path& sourceContent);
// The same with this executable's folder and this build's source tree.
ContentChoice FindContentFolder(const std::string& given);

// Every check of the options: the message of the first failure, or none.
std::optional<std::string> CheckOptions(const AppOptions& options);

} // namespace app
