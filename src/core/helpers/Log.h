#pragma once
#include <string>

namespace KV {

// The switchable log: writes only while Define::Setting::DebugBool is on.
struct Log {
    static void Info(const std::string& msg);
    static void Warning(const std::string& msg);
    static void Error(const std::string& msg);
};

} // namespace KV
