/*
 * Picks a text area from the process environment: Locale takes the first variable that is set and
 * not empty, and AreaOf cuts that name into parts and matches them regardless of case.
 */
#include "data/tables/language/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace KV {

std::string SystemLanguage::Locale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

LanguageArea SystemLanguage::AreaOf(const std::string& locale) {
    std::string l = locale;
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Drop the character set and modifier: "zh_TW.UTF-8@x" -> "zh_tw".
    l = l.substr(0, l.find_first_of(".@"));
    std::replace(l.begin(), l.end(), '-', '_');
    const std::string language = l.substr(0, l.find('_'));
    if (language == "ja") return LanguageArea::Japanese;
    if (language != "zh") return LanguageArea::English;
    // Skips "zh_": "zh_hant_hk" leaves "hant_hk", which has() compares part by part, so a longer
    // part that merely contains "tw" does not match.
    const std::string rest = l.size() > 2 ? l.substr(3) : std::string();
    auto has = [&](const char* part) {
        for (std::size_t at = 0; at <= rest.size();) {
            std::size_t end = rest.find('_', at);
            if (end == std::string::npos) end = rest.size();
            if (rest.compare(at, end - at, part) == 0) return true;
            at = end + 1;
        }
        return false;
    };
    // The script wins over the region: "zh_hans_hk" is simplified although it names "hk".
    if (has("hans")) return LanguageArea::SimpleChinese;
    if (has("hant") || has("tw") || has("hk") || has("mo")) return LanguageArea::TraditionalChinese;
    return LanguageArea::SimpleChinese;
}

} // namespace KV
