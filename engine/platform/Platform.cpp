#include "engine/platform/Platform.h"

#include <system_error>

namespace engine {
namespace {
RuntimePlatform g_platform = RuntimePlatform::Other;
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

std::filesystem::path Platform::ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

} // namespace engine
