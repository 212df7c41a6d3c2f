#pragma once
#include <optional>
#include <string>

namespace engine {

// The device's language as far as the game tells languages apart.
enum class SystemLanguage { Unknown, English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Other };

class SystemLocale {
public:
    // From the override when set, else from LC_ALL, LC_MESSAGES or LANG.
    static SystemLanguage Language();
    static void SetOverride(std::optional<SystemLanguage> language);
    // "zh_CN.UTF-8" -> ChineseSimplified, "zh_TW" -> ChineseTraditional, "zh" -> Chinese,
    // "ja_JP" -> Japanese, "en_GB" -> English, "C"/"POSIX"/"" -> Unknown, else Other.
    static SystemLanguage Parse(const std::string& locale);
};

} // namespace engine
