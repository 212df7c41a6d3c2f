/*
 * Maps language areas to display names and to the short codes, and codes back to areas, through
 * fixed comparisons that must be kept in step with the enum.
 */
#include "data/tables/language/LanguageArea.h"

namespace KV {

const char* LanguageAreaName(LanguageArea area) {
    switch (area) {
        case LanguageArea::None: return "None";
        case LanguageArea::SimpleChinese: return "SimpleChinese";
        case LanguageArea::TraditionalChinese: return "TraditionalChinese";
        case LanguageArea::English: return "English";
        case LanguageArea::Japanese: return "Japanese";
    }
    // Reached only by a value outside the enum, such as one cast from 9.
    return "None";
}

std::string LanguageAreaCode(LanguageArea area) {
    switch (area) {
        case LanguageArea::SimpleChinese: return "CN";
        case LanguageArea::TraditionalChinese: return "CH";
        case LanguageArea::English: return "EN";
        case LanguageArea::Japanese: return "JP";
        // None has no code, so its empty result does not convert back to an area.
        case LanguageArea::None: break;
    }
    return {};
}

// The match is exact and case-sensitive: "EN" gives English, "en" gives none.
std::optional<LanguageArea> LanguageAreaFromCode(const std::string& code) {
    if (code == "CN") return LanguageArea::SimpleChinese;
    if (code == "CH") return LanguageArea::TraditionalChinese;
    if (code == "EN") return LanguageArea::English;
    if (code == "JP") return LanguageArea::Japanese;
    return std::nullopt;
}

} // namespace KV
