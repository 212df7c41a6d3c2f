/*
 * Holds the process-wide platform kind and graphics device name, which callers can override, next
 * to fixed product texts and a lookup of the executable's folder. The setters take no lock.
 */
#include "engine/platform/Platform.h"

#include <system_error>
#include <utility>

namespace engine {
namespace {
RuntimePlatform g_platform = RuntimePlatform::Other;
std::string g_graphicsDevice = "Headless";
}

RuntimePlatform Platform::Current() { return g_platform; }

void Platform::SetCurrent(RuntimePlatform platform) { g_platform = platform; }

bool Platform::IsMobile() {
    return g_platform == RuntimePlatform::Android || g_platform == RuntimePlatform::IPhonePlayer;
}

const std::string& Platform::ProductName() {
    static const std::string name = "Bastion";
    return name;
}

const std::string& Platform::Version() {
    static const std::string version = "1.0.0";
    return version;
}

// Returns a reference to the shared string, so a held reference shows later changes of the name.
const std::string& Platform::GraphicsDeviceName() { return g_graphicsDevice; }

void Platform::SetGraphicsDeviceName(std::string name) { g_graphicsDevice = std::move(name); }

std::filesystem::path Platform::ExecutableFolder() {
    std::error_code ec;
    // Linux exposes the running executable as this link; when it cannot be read, the current
    // folder stands in.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

} // namespace engine
