/*
 * Checks the texts of the fit sheet's stat rows without opening a page: plain rows for one set of
 * stats, compared rows for the stats before and after a change, and the number format beneath
 * both. The first two tests run tables in which each case starts from the same base stats and
 * alters just the fields it is about, so an expected text can be worked out from Base and the
 * case's changes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/units/fit/FitNumber.h"
#include "ui/units/fit/FitStats.h"

namespace {

using KV::FitCompareRule;
using KV::FitRows;
using KV::FitStats;

// An attack count of 1 and a minimum range of 0 keep the count part and the minimum part out of
// the text; a case must set them to bring these parts in. Movement speed is printed divided by
// 100, so 150 reads 1.5.
FitStats Base() {
    FitStats s;
    s.HP = 100;
    s.Atk = 20;
    s.AtkCount = 1;
    s.RangeMin = 0.f;
    s.RangeMax = 3.5f;
    s.AtkCD = 1.5f;
    s.MoveSpeed = 150;
    s.RangeValue = 0.5f;
    return s;
}

TEST(FitRowsTest, PlainRowsPrintCountsRangesIntervalsAndSpeedsAsTheSheetShowsThem) {
    struct Case {
        const char* name;
        // The lambdas in the table capture nothing, so they convert to plain function pointers;
        // one with a capture would not compile.
        void (*change)(FitStats&);
        std::string attack, range, interval, moveSpeed;
    };
    const std::vector<Case> cases = {
        {"one attack, no minimum", [](FitStats&) {}, "20", "3.5", "1.5s", "1.5"},
        {"two attacks", [](FitStats& s) { s.AtkCount = 2; }, "20 × 2", "3.5", "1.5s", "1.5"},
        {"a minimum of exactly 0.01 is no minimum", [](FitStats& s) { s.RangeMin = 0.01f; }, "20", "3.5", "1.5s", "1.5"},
        {"a minimum above 0.01", [](FitStats& s) { s.RangeMin = 1.5f; }, "20", "1.5 ~ 3.5", "1.5s", "1.5"},
        {"whole numbers lose their decimals", [](FitStats& s) { s.AtkCD = 2.f; s.MoveSpeed = 200; }, "20", "3.5", "2s", "2"},
    };
    for (const Case& c : cases) {
        FitStats s = Base();
        c.change(s);
        const KV::FitRowTexts rows = FitRows::Plain(s, "s");
        EXPECT_EQ(rows.hp.value, "100") << c.name;
        EXPECT_EQ(rows.attack.value, c.attack) << c.name;
        EXPECT_EQ(rows.range.value, c.range) << c.name;
        EXPECT_EQ(rows.interval.value, c.interval) << c.name;
        EXPECT_EQ(rows.moveSpeed.value, c.moveSpeed) << c.name;
        EXPECT_EQ(rows.bulletRange.value, "0.5") << c.name;
        for (const KV::FitRowText* row : {&rows.hp, &rows.attack, &rows.range, &rows.interval, &rows.moveSpeed,
                                          &rows.bulletRange})
            EXPECT_FALSE(row->to.has_value()) << c.name;
    }
}

TEST(FitRowsTest, AComparisonColoursLossesRedAndGainsLimeAndLeavesUnchangedRowsWithoutANewValue) {
    using Opt = std::optional<std::string>;
    // An empty field means that the row has no new value, which differs from a new value without
    // colour: a count falling from 2 to 1 gives a plain 20, because the attack is unchanged and
    // the count part is gone.
    struct Case {
        const char* name;
        FitCompareRule rule;
        void (*before)(FitStats&);
        void (*after)(FitStats&);
        Opt hp, attack, range, interval, moveSpeed, bulletRange;
    };
    const auto none = [](FitStats&) {};
    // The two rules differ in two places. With 1.5000001f, the next float above 1.5, Mount sees no
    // change, while Strengthen shows a red 1.5, since the printed digits hide the difference. For
    // the minimum part Mount goes by the stats after and Strengthen by those before: when the
    // minimum falls from 1 to 0, Mount prints just the maximum and Strengthen prints 0 ~ 3.
    const std::vector<Case> cases = {
        {"nothing changes", FitCompareRule::Mount, none, none, {}, {}, {}, {}, {}, {}},
        {"hit points rise, speed rises", FitCompareRule::Mount, none,
         [](FitStats& s) { s.HP = 130; s.MoveSpeed = 200; },
         "<color=lime>130</color>", {}, {}, {}, "<color=lime>2</color>", {}},
        {"hit points fall, splash falls", FitCompareRule::Strengthen, none,
         [](FitStats& s) { s.HP = 90; s.RangeValue = 0.25f; },
         "<color=red>90</color>", {}, {}, {}, {}, "<color=red>0.25</color>"},
        {"only the attack count rises", FitCompareRule::Mount, none, [](FitStats& s) { s.AtkCount = 3; },
         {}, "20<color=lime> × 3</color>", {}, {}, {}, {}},
        {"the count falls from 3 to 2 while the attack rises", FitCompareRule::Strengthen,
         [](FitStats& s) { s.AtkCount = 3; }, [](FitStats& s) { s.AtkCount = 2; s.Atk = 25; },
         {}, "<color=lime>25</color><color=red> × 2</color>", {}, {}, {}, {}},
        {"the count falls to one: no count part", FitCompareRule::Mount, [](FitStats& s) { s.AtkCount = 2; },
         [](FitStats& s) { s.AtkCount = 1; }, {}, "20", {}, {}, {}, {}},
        {"an unchanged count of two follows a fallen attack", FitCompareRule::Mount,
         [](FitStats& s) { s.AtkCount = 2; }, [](FitStats& s) { s.AtkCount = 2; s.Atk = 15; },
         {}, "<color=red>15</color> × 2", {}, {}, {}, {}},
        {"a shorter interval is a gain", FitCompareRule::Strengthen, none, [](FitStats& s) { s.AtkCD = 1.2f; },
         {}, {}, {}, "<color=lime>1.2</color>s", {}, {}},
        {"a longer interval is a loss", FitCompareRule::Mount, none, [](FitStats& s) { s.AtkCD = 2.f; },
         {}, {}, {}, "<color=red>2</color>s", {}, {}},
        {"the mount reads the interval approximately", FitCompareRule::Mount, none,
         [](FitStats& s) { s.AtkCD = 1.5000001f; }, {}, {}, {}, {}, {}, {}},
        {"the strengthen sheet reads it exactly", FitCompareRule::Strengthen, none,
         [](FitStats& s) { s.AtkCD = 1.5000001f; }, {}, {}, {}, "<color=red>1.5</color>s", {}, {}},
        {"a minimum gone after the mount leaves the maximum part", FitCompareRule::Mount,
         [](FitStats& s) { s.RangeMin = 1.f; }, [](FitStats& s) { s.RangeMin = 0.f; s.RangeMax = 4.f; },
         {}, {}, "<color=lime>4</color>", {}, {}, {}},
        {"the strengthen sheet keeps the minimum part by the minimum now", FitCompareRule::Strengthen,
         [](FitStats& s) { s.RangeMin = 1.f; }, [](FitStats& s) { s.RangeMin = 0.f; s.RangeMax = 3.f; },
         {}, {}, "<color=red>0</color> ~ <color=red>3</color>", {}, {}, {}},
        {"an unchanged minimum reads plainly", FitCompareRule::Mount, [](FitStats& s) { s.RangeMin = 1.f; },
         [](FitStats& s) { s.RangeMin = 1.f; s.RangeMax = 5.f; }, {}, {}, "1 ~ <color=lime>5</color>", {}, {}, {}},
    };
    for (const Case& c : cases) {
        FitStats before = Base(), after = Base();
        c.before(before);
        // The before change goes into both sets, so a case's after function needs to set only what
        // differs from it. Without this line a minimum of 1 set before would be lost after.
        c.before(after);
        c.after(after);
        const KV::FitRowTexts rows = FitRows::Compare(before, after, c.rule, "s");
        EXPECT_EQ(rows.hp.to, c.hp) << c.name;
        EXPECT_EQ(rows.attack.to, c.attack) << c.name;
        EXPECT_EQ(rows.range.to, c.range) << c.name;
        EXPECT_EQ(rows.interval.to, c.interval) << c.name;
        EXPECT_EQ(rows.moveSpeed.to, c.moveSpeed) << c.name;
        EXPECT_EQ(rows.bulletRange.to, c.bulletRange) << c.name;
        // The value labels always read the stats before.
        EXPECT_EQ(rows.hp.value, FitRows::Plain(before, "s").hp.value) << c.name;
        EXPECT_EQ(rows.attack.value, FitRows::Plain(before, "s").attack.value) << c.name;
    }
}

TEST(FitRowsTest, FloatsPrintInTheirShortestFormWithSevenSignificantDigits) {
    // The float sum is slightly above 0.3, but the surplus first shows in the eighth digit.
    EXPECT_EQ(KV::FitNumber::Of(0.1f + 0.2f), "0.3");
    EXPECT_EQ(KV::FitNumber::Of(1.234567891f), "1.234568");
    EXPECT_EQ(KV::FitNumber::Of(150 / 100.f), "1.5");
    EXPECT_EQ(KV::FitNumber::Of(0.f), "0");
    // The tolerance grows with the values: a difference of about 0.0005 passes at 1000, while a
    // smaller one of about 0.0001 fails at 1.
    EXPECT_TRUE(KV::FitNumber::Approximately(1000.f, 1000.0005f));
    EXPECT_FALSE(KV::FitNumber::Approximately(1.f, 1.0001f));
}

} // namespace
