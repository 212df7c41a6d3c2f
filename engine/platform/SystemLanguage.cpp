/*
 * Finds the language from a process-wide override or, without one, from the first locale variable
 * that is set and not empty, and sorts that text into a few known languages.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {
namespace {
std::optional<SystemLanguage> g_override;

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
} // namespace

SystemLanguage SystemLocale::Language() {
    if (g_override) return *g_override;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // An empty variable counts as unset, but the first non-empty one decides alone: LC_ALL=C
        // gives Unknown even when LANG is ja_JP.
        if (v && *v) return Parse(v);
    }
    return SystemLanguage::Unknown;
}

void SystemLocale::SetOverride(std::optional<SystemLanguage> language) { g_override = language; }

SystemLanguage SystemLocale::Parse(const std::string& locale) {
    std::string s = lower(locale);
    // Cuts the encoding or modifier, then unifies the separator, so "zh-Hant-TW.UTF-8" becomes
    // "zh_hant_tw", with lang "zh" and rest "hant_tw".
    s = s.substr(0, s.find_first_of(".@"));
    std::replace(s.begin(), s.end(), '-', '_');
    if (s.empty() || s == "c" || s == "posix") return SystemLanguage::Unknown;
    std::string lang = s.substr(0, s.find('_'));
    std::string rest = s.size() > lang.size() ? s.substr(lang.size() + 1) : std::string();
    if (lang == "zh") {
        if (rest.empty()) return SystemLanguage::Chinese;
        if (rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo")
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    if (lang == "ja") return SystemLanguage::Japanese;
    if (lang == "en") return SystemLanguage::English;
    return SystemLanguage::Other;
}

} // namespace engine
