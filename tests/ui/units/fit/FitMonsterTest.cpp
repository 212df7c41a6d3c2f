/*
 * Opens the monster property sheet over a battle with a stage manager of its own and checks what
 * the sheet shows, its delayed appearance and its closing. The fixture puts that manager into the
 * battle before the test and hands the battle back to the usual one afterwards.
 */
#include <string>

#include "core/hub/Source.h"
#include "data/tables/monster/MonsterAttributeVO.h"
#include "tests/ui/units/fit/FitTest.h"
#include "ui/units/UnitSheets.h"

namespace {

using KV::UIFit;

// A battle whose stage resets monster 5001 to 333 hit points and shows its monsters
// at level 7.
class StageManager : public KV::doubles::FieldBattleManager {
public:
    KV::UnitVO GetUnitResetVO(std::int32_t unitId, std::int32_t) const override {
        // Changes a local copy, so the dictionary's record keeps its own hit points and the 333 on
        // the sheet shows that the stage was asked.
        KV::UnitVO vo = KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(unitId);
        vo.HP = 333;
        return vo;
    }
    const KV::MonsterAttributeVO* GetStageMonsterAttributeVOByNodePoint(std::int32_t) const override {
        return &attribute;
    }
    KV::MonsterAttributeVO attribute;
};

class FitMonsterTest : public fit_test::FitTest {
protected:
    void SetUp() override {
        FitTest::SetUp();
        stage.attribute.MonsterShowLevel = 7;
        KV::UnitVO& monster = CreatureRecord(5001, 0);
        monster.Appearance = "FixtureBody";
        monster.AttributeShow = {1, 5};
        monster.Mobility = 90;
        battle.manager = &stage;
        stage.JoinRun(&battle);
    }
    void TearDown() override {
        KV::WQUIPage::ClosePage<UIFit>();
        // The stage is a member of this class and is destroyed before the base fixture's members,
        // so the battle must let go of it first.
        battle.manager = &field;
        field.JoinRun(&battle);
        FitTest::TearDown();
    }
    StageManager stage;
};

TEST_F(FitMonsterTest, TheMonsterSheetShowsTheStagesRecordAndLevelAndItsCloseRemovesTheModel) {
    int cancels = 0;
    KV::UnitSheets().OnShowMonsterProperty(5001, {}, {}, [&cancels] { ++cancels; });
    ASSERT_TRUE(FitOpen());
    EXPECT_EQ(TextAt(RowPath("HP", "Value")), "333");
    // Mobility 90 reads as 90 / 100 = 0.9.
    EXPECT_EQ(TextAt(RowPath("MoveSpeed", "Value")), "0.9");
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"HP", "MoveSpeed"}));
    EXPECT_EQ(TextAt("Fit/Panel/FitContentPanel/Main/Sign/LevelText"), "7");
    EXPECT_FALSE(ShownAt("Fit")) << "shown on the next tick";
    clock.Step(2);
    EXPECT_TRUE(ShownAt("Fit"));
    clock.Advance(0.35f);
    EXPECT_EQ(Fit()->NormalUnitFitPanel->transform().localScale(), engine::Vector3(1.f));
    engine::GameObject* model = Fit()->monsterModel.get();
    // The model is checked only when the content has the FixtureBody prefab.
    if (KV::Source::Find(KV::Source::Battle::UnitMonsterPrefabs, "FixtureBody")) {
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->transform().localPosition(), engine::Vector3(0.f, -30.f, -300.f));
    }
    // The callback and the model's removal are checked at once, the closed page only after 0.25 s.
    ClickAt("Fit/BG");
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(Fit()->monsterModel.get(), nullptr);
    clock.Advance(0.25f);
    EXPECT_FALSE(FitOpen());
}

} // namespace
