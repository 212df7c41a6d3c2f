/*
 * Reads a language row from JSON and maps an area to the member that holds its text, so callers
 * can pick a column without naming it.
 */
#include "data/tables/language/LanguageVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

const std::string* LanguageVO::Column(LanguageArea area) const {
    switch (area) {
        case LanguageArea::SimpleChinese: return &CS;
        case LanguageArea::TraditionalChinese: return &CH;
        case LanguageArea::English: return &EN;
        case LanguageArea::Japanese: return &JP;
        case LanguageArea::None: break;
    }
    // Callers must test for null, as None has no column.
    return nullptr;
}

void ReadConfig(const nlohmann::json& j, LanguageVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "CS", vo.CS);
    Read(j, "CH", vo.CH);
    Read(j, "EN", vo.EN);
    Read(j, "JP", vo.JP);
}

} // namespace KV
