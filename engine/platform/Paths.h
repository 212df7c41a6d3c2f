#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The device's folders.
//  - data folder: where the executable lives;
//  - packaged folder: the read-only game content, `content/` next to the executable
//    unless set (the --content-dir option);
//  - persistent folder: writable, survives updates; $XDG_DATA_HOME/bastion (or
//    ~/.local/share/bastion) unless set (the --data-dir option).
class Paths {
public:
    static std::string DataFolder();
    static std::string PackagedFolder();
    static std::string PersistentFolder();

    // An empty path restores the default. A relative path is taken from the current
    // folder; a URL (a packaged folder inside an archive) is kept as it is.
    static void SetPackagedFolder(const std::filesystem::path& folder);
    static void SetPersistentFolder(const std::filesystem::path& folder);
    // Creates the persistent folder when missing; false (and a log line) when it cannot.
    static bool EnsurePersistentFolder();
    // Back to the defaults.
    static void Reset();

    static std::filesystem::path DefaultPersistentFolder();
};

} // namespace engine
