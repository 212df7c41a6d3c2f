#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The kinds of device the folder rules tell apart. A desktop build is `Other`.
enum class RuntimePlatform { Android, IPhonePlayer, WindowsPlayer, WindowsEditor, Other };

class Platform {
public:
    // The platform the process runs on (`Other` unless a test says otherwise).
    static RuntimePlatform Current();
    static void SetCurrent(RuntimePlatform platform);
    static bool IsMobile();
    static const std::string& ProductName();
    // The application's version text.
    static const std::string& Version();
    // The graphics device's name ("Headless" unless a window backend or a test sets one).
    static const std::string& GraphicsDeviceName();
    static void SetGraphicsDeviceName(std::string name);
    // The folder that holds the running executable.
    static std::filesystem::path ExecutableFolder();
};

} // namespace engine
