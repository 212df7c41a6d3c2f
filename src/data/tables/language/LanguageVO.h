#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>

#include "data/tables/framework/AConfigStruct.h"
#include "data/tables/language/LanguageArea.h"

namespace KV {

// A text of "/Language.json": its ID is the text id, one column per area.
struct LanguageVO : AConfigStruct {
    std::string CS;
    std::string CH;
    std::string EN;
    std::string JP;

    // The column of an area (1 to 4); none for None.
    const std::string* Column(LanguageArea area) const;
};

void ReadConfig(const nlohmann::json& j, LanguageVO& vo);

} // namespace KV
