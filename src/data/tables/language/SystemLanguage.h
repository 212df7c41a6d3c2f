#pragma once
#include <string>

#include "data/tables/language/LanguageArea.h"

namespace KV {

// The device's language, from the process locale settings.
struct SystemLanguage {
    // The locale name that sets the language of messages: LC_ALL, else
    // LC_MESSAGES, else LANG; empty when none is set.
    static std::string Locale();
    // The area of a locale name: simplified Chinese (or Chinese without a script
    // or region that says otherwise) SimpleChinese, traditional Chinese
    // TraditionalChinese, Japanese Japanese, anything else English.
    static LanguageArea AreaOf(const std::string& locale);
    static LanguageArea Area() { return AreaOf(Locale()); }
};

} // namespace KV
