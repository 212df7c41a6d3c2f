#pragma once
#include <optional>
#include <string>

namespace KV {

// The language column of the texts.
enum class LanguageArea { None = 0, SimpleChinese = 1, TraditionalChinese = 2, English = 3, Japanese = 4 };

// "None", "SimpleChinese", "TraditionalChinese", "English", "Japanese".
const char* LanguageAreaName(LanguageArea area);
// The preference code of an area: "CN", "CH", "EN", "JP"; empty for None.
std::string LanguageAreaCode(LanguageArea area);
// The area of a preference code; none for any text other than the four codes.
std::optional<LanguageArea> LanguageAreaFromCode(const std::string& code);

} // namespace KV
