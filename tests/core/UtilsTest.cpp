/*
 * Checks a set of static utilities: shortened numbers, placeholder filling, MD5 sums, grid dumps
 * and the clearing of child objects. The text and hash checks compare with fixed strings, the file
 * check works in a temporary directory, and the last one needs a scene and a running frame.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "core/helpers/Utils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/FrameworkTest.h"

using KV::Utils;

TEST(UtilsTest, NumberWithUnit) {
    struct Case {
        float value;
        const char* text;
        const char* unit;
    };
    // Shortening starts at 10000 and keeps at most one decimal, dropping a zero one. 999999 rounds
    // up into the next unit, 1M, rather than showing 1000K.
    const Case cases[] = {
        {500.f, "500", ""},       {9999.f, "9999", ""},     {10000.f, "10K", "K"},
        {12345.f, "12.3K", "K"},  {2500000.f, "2.5M", "M"}, {999999.f, "1M", "M"},
        {3000000000.f, "3B", "B"}, {1000000.f, "1M", "M"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::GetNumFormWithUnit(c.value), c.text) << c.value;
        // The unit is left behind by the latest conversion, so it has to be read before the next
        // one.
        EXPECT_EQ(Utils::unit(), c.unit) << c.value;
    }
}

TEST(UtilsTest, ReplaceWildcardFillsOccurrencesInOrder) {
    EXPECT_EQ(Utils::ReplaceWildcard("# of #", std::vector<std::string>{"3", "5"}, "#"), "3 of 5");
    // A surplus replacement is ignored.
    EXPECT_EQ(Utils::ReplaceWildcard("# of #", std::vector<std::string>{"3", "5", "9"}, "#"), "3 of 5");
    EXPECT_EQ(Utils::ReplaceWildcard("none here", "x", "#"), "none here");
}

TEST(UtilsTest, Md5OfTextAndFile) {
    EXPECT_EQ(Utils::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utils::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    testing_support::TempDir dir;
    auto file = dir.Path() / "a.txt";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // file is hashed.
    std::ofstream(file) << "abc";
    EXPECT_EQ(Utils::md5file(file.string()), "900150983cd24fb0d6963f7d28e17f72");
    try {
        Utils::md5file((dir.Path() / "missing").string());
        FAIL() << "no error for a missing file";
    } catch (const std::runtime_error& e) {
        // Searching backwards from position 0 can match only there, which makes this a test of the
        // message's beginning.
        EXPECT_EQ(std::string(e.what()).rfind("md5file() fail, error:", 0), 0u);
    }
}

TEST(UtilsTest, DebugArrayLines) {
    std::vector<std::vector<int>> grid{{1, -2}, {0, 30}};
    auto plain = Utils::DebugArrayLines(grid, 0, false, false);
    EXPECT_EQ(plain[0], "00 ->1 -2 ");
    auto padded = Utils::DebugArrayLines(grid, 2, true, true);
    // With column numbers on and width 2, 1 becomes 0:01, while -2 loses its minus sign to a star
    // beside the column number.
    EXPECT_EQ(padded[0], "00 ->0:01 1*:2 ");
    EXPECT_EQ(padded[1], "01 ->0:00 1:30 ");
}

class UtilsSceneTest : public testing_support::FrameworkTest {};

TEST_F(UtilsSceneTest, ClearChildDestroysEveryChild) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("child", &parent->transform());
    ASSERT_EQ(parent->transform().childCount(), 3);
    Utils::ClearChild(&parent->transform());
    // The children are counted after a frame has run, which gives destruction that waits for the
    // frame time to finish.
    Frames(1);
    EXPECT_EQ(parent->transform().childCount(), 0);
    Utils::ClearChild(nullptr);
}
