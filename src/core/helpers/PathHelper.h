#pragma once
#include <string>

namespace KV {

// Two further folder rules for resources.
struct PathHelper {
    static std::string AppResPath();
    // Mobile: persistent folder + "/" + product name + "/"; else AppResPath().
    static std::string AppHotfixResPath();
};

} // namespace KV
