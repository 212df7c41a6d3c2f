#pragma once
#include <string>

namespace KV {

// The device preference "Language" (the chosen area's code), read and written
// straight in the device preference store.
struct LanguagePreference {
    static constexpr const char* Key = "Language";
    // The stored code; empty when none is stored.
    static std::string Read();
    static void Write(const std::string& code);
};

} // namespace KV
