/*
 * Checks how a unit's current attributes follow from its record and the changes laid over it. A
 * table runs one formula per row through a fresh record, change set and reader; the other tests
 * cover when values are recomputed, which value survives a new record, and how the camp adds its
 * wall. Expected numbers are worked by hand from the small base record, so editing that record
 * shifts most rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/combat/attributes/AttributeCurVO.h"
#include "battle/combat/attributes/CampAttributeCurVO.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "support/FrameworkTest.h"
#include "tests/data/model/ModelFakes.h"

using namespace KV;

namespace {

// One row: record edits the unit's data, change fills the modifiers, read picks the value to
// compare. Either of the first two may be left empty and is then skipped, but read must be set, as
// calling an empty std::function throws.
struct FormulaCase {
    std::string name;
    std::function<void(UnitVO&)> record;
    std::function<void(AttributeChangeVO&)> change;
    std::function<float(AttributeCurVO&)> read;
    float expected;
};

// Each call returns a new copy, so a row's edits cannot reach the next row.
UnitVO BaseRecord() {
    UnitVO vo;
    vo.ID = 1;
    vo.HP = 100;
    vo.ATK = 10;
    vo.Mobility = 5;
    vo.Cooldown = 1.f;
    return vo;
}

class AttributeTest : public testing_support::FrameworkTest {};

} // namespace

TEST_F(AttributeTest, FormulaTable) {
    // Order of terms, by example: attack is (20 + 10) x 1.5 + 3 = 48, so the base term is scaled
    // and the flat one is not. Hit points are 100 x 1.5 x 1.2 + 7 = 187. A base of 45 raised by 10
    // percent is 49.5, and adding 0.49 before truncating leaves 49. Attack speed divides: 1 / (1 +
    // 2) gives 0.33.
    const std::vector<FormulaCase> cases = {
        {"attack at least 1", [](UnitVO& r) { r.ATK = 0; }, {}, [](AttributeCurVO& a) { return float(a.Atk()); }, 1},
        {"attack percent and flat", [](UnitVO& r) { r.ATK = 20; },
         [](AttributeChangeVO& c) { c.AtkP(50); c.Atk(3); c.BaseAttack(10); },
         [](AttributeCurVO& a) { return float(a.Atk()); }, 48},
        {"hp strengthen", [](UnitVO& r) { r.HPStrengthen = 10; }, {}, [](AttributeCurVO& a) { return float(a.HP()); }, 110},
        {"base hp percent rounds with 0.49", [](UnitVO& r) { r.HP = 45; }, [](AttributeChangeVO& c) { c.BaseHPP(10); },
         [](AttributeCurVO& a) { return float(a.HP()); }, 49},
        {"flat hp after percents", {}, [](AttributeChangeVO& c) { c.HPP(50); c.HP(7); c.LevelHp(20); },
         [](AttributeCurVO& a) { return float(a.HP()); }, 187},
        {"flat speed truncates", {}, [](AttributeChangeVO& c) { c.MoveSpeed(-0.7f); },
         [](AttributeCurVO& a) { return float(a.MoveSpeed()); }, 5},
        {"speed clamps at 0", {}, [](AttributeChangeVO& c) { c.MoveSpeedP(-200); },
         [](AttributeCurVO& a) { return float(a.MoveSpeed()); }, 0},
        {"cooldown to two decimals", {}, [](AttributeChangeVO& c) { c.AtkSpeed(200); },
         [](AttributeCurVO& a) { return a.AtkCD(); }, 0.33f},
        {"cooldown floor 0.1", {}, [](AttributeChangeVO& c) { c.AtkSpeed(2000); },
         [](AttributeCurVO& a) { return a.AtkCD(); }, 0.1f},
        {"cooldown halves to even", [](UnitVO& r) { r.Cooldown = 0.125f; }, {},
         [](AttributeCurVO& a) { return a.AtkCD(); }, 0.12f},
        {"base cooldown terms", [](UnitVO& r) { r.Cooldown = 2.f; },
         [](AttributeChangeVO& c) { c.BaseAtkBaseCD(2.f); c.BaseAtkBaseCDP(100.f); c.AtkBaseCD(0.5f); },
         [](AttributeCurVO& a) { return a.AtkCD(); }, 2.5f},
        {"slots at most 4", [](UnitVO& r) { r.ComponentMax = 3; }, [](AttributeChangeVO& c) { c.ChangeMaxComponentNum(2); },
         [](AttributeCurVO& a) { return float(a.MaxComponentNum()); }, 4},
        {"range max at least hit radius", [](UnitVO& r) { r.RangeMax = 3.f; r.HitRadius = 1.5f; },
         [](AttributeChangeVO& c) { c.RangeMax(-2.f); }, [](AttributeCurVO& a) { return a.RangeMax(); }, 1.5f},
        {"squared range", [](UnitVO& r) { r.RangeMax = 3.f; }, [](AttributeChangeVO& c) { c.RangeMaxP(100); },
         [](AttributeCurVO& a) { return a.SquareRangeMax(); }, 36.f},
        {"range min at least 0", [](UnitVO& r) { r.RangeMin = 1.f; }, [](AttributeChangeVO& c) { c.RangeMin(-3.f); },
         [](AttributeCurVO& a) { return a.RangeMin(); }, 0.f},
        {"attack count", {}, [](AttributeChangeVO& c) { c.AtkCount(2); },
         [](AttributeCurVO& a) { return float(a.AtkCount()); }, 3},
        {"type and camp add", [](UnitVO& r) { r.Type = 2; r.Camp = 1; },
         [](AttributeChangeVO& c) { c.ChangeType(4); c.ChangeCamp(1); },
         [](AttributeCurVO& a) { return float(a.Type() * 10 + a.Camp()); }, 62},
    };
    for (const FormulaCase& c : cases) {
        UnitVO vo = BaseRecord();
        if (c.record) c.record(vo);
        AttributeChangeVO change;
        // Built after the record is edited but before the changes are made, so every row with
        // changes also proves that the reader picks up modifiers set after its construction.
        AttributeCurVO cur(vo, change);
        if (c.change) c.change(change);
        EXPECT_FLOAT_EQ(c.read(cur), c.expected) << c.name;
    }
}

TEST_F(AttributeTest, OneRecomputationPerBatchOfChanges) {
    AttributeChangeVO change;
    AttributeCurVO cur(BaseRecord(), change);
    // Taken after construction, so any work done there is left out; the three changes and both
    // reads below may then add only one.
    const auto before = cur.RefreshCount();
    change.Atk(1);
    change.Atk(2);
    change.HPP(10);
    EXPECT_EQ(cur.Atk(), 12);
    EXPECT_EQ(cur.HP(), 110);
    EXPECT_EQ(cur.RefreshCount(), before + 1);
}

TEST_F(AttributeTest, AttackHeightsAreCachedOnlyWhenKnown) {
    UnitVO vo = BaseRecord();
    vo.TargetHeight = 3;
    AttributeChangeVO change;
    AttributeCurVO unknown(vo, change);
    // An unknown height gives Null, which is not kept: the next record can still supply a value.
    EXPECT_EQ(unknown.AttackTargetType(), AttackTargetType::Null);
    vo.TargetHeight = 0;
    unknown.ResetVO(vo);
    EXPECT_EQ(static_cast<int>(unknown.AttackTargetType()), 5);
    vo.TargetHeight = 2;
    unknown.ResetVO(vo);
    // The value found for height 0 outlives the new record, so ResetVO does not clear it.
    EXPECT_EQ(static_cast<int>(unknown.AttackTargetType()), 5);
}

TEST_F(AttributeTest, CampCountsItsWallAndKeepsItsMaximumToItself) {
    doubles::FakeBattleModel battle(BattleType::ChallengeBattle);
    Model::Battle(&battle);
    const auto tag = static_cast<int>(BattleType::ChallengeBattle);
    RecordCentre::SetRecord(RecordType::BattleCampHPMax, 3, tag);
    UnitVO camp = BaseRecord();
    camp.HP = 1000;
    UnitVO wall;
    wall.ID = 9;
    wall.HP = 500;
    AttributeChangeVO change;
    change.HPP(10);
    change.BaseHP(999);  // base terms do not count for the camp
    // With the wall's bonus passed in as 100, the result is (1000 + 500 + 100) x 1.1 = 1760.
    CampAttributeCurVO cur(camp, wall, change, 100);
    EXPECT_EQ(cur.HP(), 1760);

    // Looking the wall's bonus up itself; the run's lives (their maximum) are never the
    // camp's hit points.
    CampAttributeCurVO looked(camp, wall, change);
    // Only a lower bound: 1650 is (1000 + 500) x 1.1, the result with no bonus at all, and the
    // bonus looked up here is not fixed by the test.
    EXPECT_GE(looked.HP(), 1650);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleCampHPMax, tag), 3);
    // The battle is a local of this test, so the global pointer must be dropped before it goes out
    // of scope.
    Model::Battle(nullptr);
}
