#pragma once
#include <string_view>

namespace engine {

// Resource names are paths relative to the resource root with "/" between folders
// ("UnitPrefab/Tower/T1"). A name that could leave the root is refused: absolute
// paths, drive letters, backslashes, empty segments and ".." anywhere.
struct ResourceName {
    // `allowEmpty` for folder names, where "" is the root itself.
    static bool IsSafe(std::string_view name, bool allowEmpty = false);
};

} // namespace engine
