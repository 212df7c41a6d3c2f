/*
 * Works out the folders for packaged content and persistent data and returns them as normalized
 * text. Two process-wide slots hold the overrides; an empty slot means the default, which is
 * worked out anew at each call from the executable's folder or the environment. Setters make
 * relative paths absolute, while URLs pass through unchanged.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {
// A function-local static is built on first use, so it is ready even for callers that run during
// static initialization.
std::filesystem::path& packagedSlot() {
    static std::filesystem::path p;
    return p;
}
std::filesystem::path& persistentSlot() {
    static std::filesystem::path p;
    return p;
}
bool isUrl(const std::filesystem::path& p) { return p.string().find("://") != std::string::npos; }

std::string withoutTrailingSlash(std::filesystem::path p) {
    // Normalizing would collapse the "//" of a URL, so only plain paths go through it:
    // "/data//game/./" becomes "/data/game". The length check in the loop below keeps the root "/"
    // intact.
    std::string s = isUrl(p) ? p.string() : p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}
} // namespace

std::string Paths::DataFolder() { return withoutTrailingSlash(Platform::ExecutableFolder()); }

std::string Paths::PackagedFolder() {
    if (!packagedSlot().empty()) return withoutTrailingSlash(packagedSlot());
    return withoutTrailingSlash(Platform::ExecutableFolder() / "content");
}

std::string Paths::PersistentFolder() {
    if (!persistentSlot().empty()) return withoutTrailingSlash(persistentSlot());
    return withoutTrailingSlash(DefaultPersistentFolder());
}

std::filesystem::path Paths::DefaultPersistentFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is ignored and HOME is tried next.
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "bastion";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "bastion";
    std::error_code ec;
    return std::filesystem::temp_directory_path(ec) / "bastion";
}

void Paths::SetPackagedFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // Resolved now, so a later change of the current folder does not move it.
    packagedSlot() = folder.empty() || isUrl(folder) ? folder : std::filesystem::absolute(folder, ec);
}

void Paths::SetPersistentFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    persistentSlot() = folder.empty() || isUrl(folder) ? folder : std::filesystem::absolute(folder, ec);
}

bool Paths::EnsurePersistentFolder() {
    std::error_code ec;
    // A folder that already exists is no error, so repeated calls succeed.
    std::filesystem::create_directories(PersistentFolder(), ec);
    if (ec) {
        log::Error("Paths: cannot create the persistent folder {}: {}", PersistentFolder(), ec.message());
        return false;
    }
    return true;
}

void Paths::Reset() {
    packagedSlot().clear();
    persistentSlot().clear();
}

} // namespace engine
