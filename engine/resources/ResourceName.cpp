/*
 * Checks a name for forbidden characters, then segment by segment.
 */
#include "engine/resources/ResourceName.h"

namespace engine {

bool ResourceName::IsSafe(std::string_view name, bool allowEmpty) {
    if (name.empty()) return allowEmpty;
    if (name.front() == '/' || name.back() == '/') return false;
    for (char c : name) {
        if (c == '\\' || c == ':' || c == '\0') return false;
    }
    std::size_t start = 0;
    // For "a/../b" the segments are "a" and then "..", which refuses it. Only whole segments
    // count, so "a..b" passes. After the last segment `start` is size + 1, which ends the loop.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

} // namespace engine
