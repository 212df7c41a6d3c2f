/*
 * Checks small static helpers for random draws, colours, enum names, collections, bytes and
 * logging against literal expected results. Some of them work on process-wide state, namely the
 * generator's seed and the debug switch, so the draws start from a fixed seed and the logging test
 * puts its switch back. The enum tests run on a local enum whose numbers have gaps, with a name
 * table specialised for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/define/Define.h"
#include "core/helpers/ArrayHelper.h"
#include "core/helpers/ByteHelper.h"
#include "core/helpers/ColorHelper.h"
#include "core/helpers/DictionaryExtension.h"
#include "core/helpers/EnumHelper.h"
#include "core/helpers/Log.h"
#include "core/helpers/RandomHelper.h"
#include "engine/core/Log.h"

using namespace KV;

namespace {
// The gaps keep number and position apart: Plum has the number 5 but the index 2, and 3 lies in
// range without being a member.
enum class Fruit { Apple = 0, Pear = 2, Plum = 5 };
} // namespace

// The specialisation has to stand before the first use of EnumHelper<Fruit>, or the primary
// template would be instantiated instead.
template <>
struct KV::EnumNames<Fruit> {
    static const std::vector<std::pair<Fruit, const char*>>& Values() {
        static const std::vector<std::pair<Fruit, const char*>> v{
            {Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}, {Fruit::Plum, "Plum"}};
        return v;
    }
};

TEST(RandomHelperTest, RangesAndDraws) {
    RandomHelper::Seed(42);
    // Equal bounds give the bound itself, although the upper bound is otherwise exclusive.
    EXPECT_EQ(RandomHelper::RandomNumber(3, 3), 3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = RandomHelper::RandomNumber(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
        float f = RandomHelper::RandomFloat(0.5f, 2.5f);
        ASSERT_GE(f, 0.5f);
        // A draw has to stay about 0.001 short of the upper argument 2.5; the 1e-6 only absorbs
        // float rounding.
        ASSERT_LE(f, 2.499f + 1e-6f);
    }
    EXPECT_EQ(seen.size(), 4u);

    auto perm = RandomHelper::GetSeparateRandomsIn(0, 5, 5);
    ASSERT_TRUE(perm.has_value());
    std::vector<int> sorted = *perm;
    std::sort(sorted.begin(), sorted.end());
    // Five separate draws from a range of five must be the whole range, so sorting them gives 0 to
    // 4. Four from a range of three cannot be separate and give no result.
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(RandomHelper::GetSeparateRandomsIn(0, 3, 4).has_value());

    std::string s = RandomHelper::GenerateRandomString(8);
    EXPECT_EQ(s.size(), 8u);
    // The cast matters because std::isalnum is undefined for negative char values.
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));

    std::vector<int> arr{1, 2, 3, 4, 5, 6};
    RandomHelper::ArrayRandomer(arr);
    // Sorting undoes the shuffle, so this proves that no element is lost or doubled, not that the
    // order changed.
    std::sort(arr.begin(), arr.end());
    EXPECT_EQ(arr, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(RandomHelperTest, SameSeedSameDraws) {
    RandomHelper::Seed(7);
    auto a = RandomHelper::GetRandomsIn(0, 1000, 10);
    RandomHelper::Seed(7);
    EXPECT_EQ(RandomHelper::GetRandomsIn(0, 1000, 10), a);
}

TEST(ColorHelperTest, HexColours) {
    glm::vec4 c = ColorHelper::GetColor("#FFC26A");
    EXPECT_FLOAT_EQ(c.r, 1.f);
    // C2 is 12 * 16 + 2 = 194; without an alpha pair the colour is opaque.
    EXPECT_FLOAT_EQ(c.g, 194.f / 255.f);
    EXPECT_FLOAT_EQ(c.a, 1.f);
    EXPECT_FLOAT_EQ(ColorHelper::GetColor("#FFC26A80").a, 128.f / 255.f);
    engine::log::Capture log;
    // Seven digits fit neither form and give opaque white plus a log line, so the capture has to
    // exist before the call.
    EXPECT_EQ(ColorHelper::Col16toFloat("FFC26A8"), glm::vec4(1.f));
    EXPECT_TRUE(log.Contains("Expected a hexadecimal colour value"));
    EXPECT_EQ(ColorHelper::Int16to10("7FFF"), 32767);
    // The four digits are read as a signed 16-bit number: 65535 - 65536 = -1.
    EXPECT_EQ(ColorHelper::Int16to10("FFFF"), -1);
}

TEST(EnumHelperTest, NamesIndexesAndCount) {
    EXPECT_EQ(EnumHelper<Fruit>::ToString(Fruit::Pear).value_or(""), "Pear");
    EXPECT_FALSE(EnumHelper<Fruit>::ToString(static_cast<Fruit>(3)).has_value());
    EXPECT_EQ(EnumHelper<Fruit>::FromString("Plum"), Fruit::Plum);
    // Names match by exact case, and a miss answers Apple, which a caller can't tell from a real
    // Apple.
    EXPECT_EQ(EnumHelper<Fruit>::FromString("plum"), Fruit::Apple);
    EXPECT_EQ(EnumHelper<Fruit>::EnumIndex(Fruit::Plum), 2);
    EXPECT_EQ(EnumHelper<Fruit>::EnumIndex(static_cast<Fruit>(9)), -1);
    EXPECT_EQ(EnumHelper<Fruit>::GetTypeCount(), 3);
}

TEST(CollectionHelpersTest, EqualValueFirstAndOrdering) {
    std::vector<int> a{1, 2, 2}, b{2, 1, 2}, c{1, 2};
    EXPECT_TRUE(DictionaryExtension::EqualValue(&a, &b));
    // Order is ignored but repeats count: {1,2} lacks the second 2.
    EXPECT_FALSE(DictionaryExtension::EqualValue(&c, &a));
    EXPECT_TRUE(DictionaryExtension::EqualValue<int>(nullptr, nullptr));
    EXPECT_FALSE(DictionaryExtension::EqualValue<int>(&a, nullptr));

    std::map<int, std::string> empty;
    auto first = DictionaryExtension::First(&empty);
    EXPECT_EQ(first.first, 0);
    EXPECT_TRUE(first.second.empty());
    std::map<int, std::string> m;
    EXPECT_TRUE(DictionaryExtension::TryAdd(m, 1, std::string("a")));
    EXPECT_FALSE(DictionaryExtension::TryAdd(m, 1, std::string("b")));
    DictionaryExtension::AddOrReplace(m, 1, std::string("c"));
    EXPECT_EQ(m[1], "c");

    // Equal keys keep their order.
    std::vector<std::pair<int, char>> items{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
    ArrayHelper::OrderBy(items, [](const auto& p) { return p.first; });
    EXPECT_EQ(items[0].first, 1);
    EXPECT_EQ(items[3].first, 2);
    std::vector<int> keys{3, 9, 9, 1};
    // The value 9 stands at indexes 1 and 2; comparing addresses pins the result to the first of
    // them.
    EXPECT_EQ(&ArrayHelper::GetMax(keys, [](int v) { return v; }), &keys[1]);
}

TEST(ByteHelperTest, HexAndWrites) {
    std::vector<std::uint8_t> bytes{0x0A, 0xFF};
    EXPECT_EQ(ByteHelper::ToHex(bytes), "0AFF");
    EXPECT_EQ(ByteHelper::ToHex(bytes, "x2"), "0aff");
    std::vector<std::uint8_t> out(6, 0);
    // The low byte 04 goes first, starting at offset 1, and bytes 0 and 5 keep their zeros.
    ByteHelper::WriteTo(out, 1, 0x01020304u);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0, 4, 3, 2, 1, 0}));
}

TEST(LogSwitchTest, WritesOnlyWhileDebugIsOn) {
    engine::log::Capture log;
    Log::Error("hidden line");
    EXPECT_FALSE(log.Contains("hidden line"));
    Define::Setting::DebugBool = true;
    Log::Error("shown line");
    // The switch is static, so it goes off again here; left on, it would let later tests write
    // through Log::Error.
    Define::Setting::DebugBool = false;
    EXPECT_TRUE(log.Contains("shown line"));
}

TEST(DefineTest, TuningValues) {
    EXPECT_EQ(Define::Setting::DefaultDeployMilitary, (std::vector<std::int32_t>{1010, 1030, 1100}));
    EXPECT_EQ(&Define::AnimationConditionMap(), &Define::AnimationConditionMap());
    EXPECT_EQ(Define::AnimationConditionMap().size(), 6u);
    EXPECT_EQ(Define::Setting::PBRayDecay, 1.6f);
    // 1.6 has no exact binary form, so the float widened to double differs from the double
    // literal.
    EXPECT_NE(static_cast<double>(Define::Setting::PBRayDecay), 1.6);
}
