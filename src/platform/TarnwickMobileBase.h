#pragma once
#include <string>

namespace KV {

// Root of the device SDK wrapper: its debug switch and log. With the switch off
// (the default) the wrapper's own lines are not written.
struct TarnwickMobileBase {
    static inline bool isDebug = false;
    static void TarnwickLog(const std::string& text);
};

} // namespace KV
