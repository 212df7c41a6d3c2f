/*
 * Checks the process-wide settings behind Paths and SystemLocale: default folders, the
 * XDG_DATA_HOME lookup, explicit overrides and the parsing of locale names. Overrides and
 * environment variables outlive a test, so each test puts back what it changed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemLanguage.h"

using engine::Paths;
using engine::SystemLanguage;
using engine::SystemLocale;

TEST(Paths, DefaultsAndOverrides) {
    Paths::Reset();
    EXPECT_EQ(Paths::PackagedFolder(), (engine::Platform::ExecutableFolder() / "content").string());
    EXPECT_EQ(Paths::DataFolder(), engine::Platform::ExecutableFolder().string());

    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned; afterwards old
    // serves only as a null check, telling an unset variable from an empty one.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/var/xdg", 1);
    EXPECT_EQ(Paths::PersistentFolder(), "/var/xdg/bastion");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative value is not used as the base; the folder chosen instead is left open here.
    EXPECT_NE(Paths::PersistentFolder(), "relative/ignored/bastion");
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");

    // The trailing slash is dropped: "/srv/save/" reads back as "/srv/save".
    Paths::SetPersistentFolder("/srv/save/");
    Paths::SetPackagedFolder("/opt/game/content");
    EXPECT_EQ(Paths::PersistentFolder(), "/srv/save");
    EXPECT_EQ(Paths::PackagedFolder(), "/opt/game/content");
    Paths::Reset();
}

TEST(SystemLocale, ParsesLocaleNames) {
    struct Case { const char* locale; SystemLanguage expected; };
    // A script tag outranks the region: zh-Hant-CN is Traditional although zh_CN is Simplified.
    // German is a real language without a value of its own here, hence Other, while C, POSIX and
    // an empty name give Unknown.
    const Case cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional}, {"zh", SystemLanguage::Chinese},
        {"ja_JP.eucJP", SystemLanguage::Japanese}, {"en_GB.UTF-8", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::Other}, {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown}, {"", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemLocale::Parse(c.locale), c.expected) << c.locale;

    SystemLocale::SetOverride(SystemLanguage::Japanese);
    EXPECT_EQ(SystemLocale::Language(), SystemLanguage::Japanese);
    // An empty optional removes the override.
    SystemLocale::SetOverride(std::nullopt);
}
