/*
 * Checks which warrior class a creature record's subclass bits produce, and what follows when a
 * warrior dies. Warriors are built from records through the fixture, and their deaths are read
 * back from the manager's treasure and destroyed lists. A treasure's reward is listed as soon as
 * Dead() returns, while the destroy report is looked for only after the clock has stepped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <typeinfo>

#include "battle/units/creatures/CreatureKinds.h"
#include "battle/units/creatures/Hero.h"
#include "battle/units/creatures/TreasureUnit.h"
#include "battle/units/creatures/WarriorKinds.h"
#include "core/hub/SingletonHub.h"
#include "data/store/RecordCentre.h"
#include "data/tables/stage/StageBonusRewardVODictionary.h"
#include "engine/platform/Paths.h"
#include "support/battle/CreaturesTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::CreaturesTest;

class WarriorFactoryTest : public CreaturesTest {
protected:
    void SetUp() override {
        CreaturesTest::SetUp();
        CreatureKinds::Register();
    }
    // ID 500 + subclass gives each subclass its own record, so 8 uses record 508. ATK is set
    // before the build because a treasure uses it as the ID of its reward row: 77 finds the row
    // loaded below. The result is null when the built unit is not an AWarrior.
    AWarrior* Warrior(std::int32_t subclass, std::int32_t atk = 10) {
        UnitVO& vo = CreatureRecord(500 + subclass, subclass);
        vo.ATK = atk;
        return dynamic_cast<AWarrior*>(Build(500 + subclass, Combater::Enemy));
    }
};

// Higher bits win: 12 is 8 + 4 and gives a treasure, not a hero; 5 is 4 + 1 and gives a hero, not
// a melee warrior. Without 8 or 4, bit 1 means melee and bit 2 flying, so 0 is a ranged walker.
TEST_F(WarriorFactoryTest, TheSubclassBitsPickTheKindFirstMatchWinning) {
    struct Case {
        std::int32_t subclass;
        const std::type_info& kind;
        WarriorType type;
    };
    for (const Case& c : {Case{12, typeid(TreasureUnit), WarriorType::Treasure}, Case{5, typeid(Hero), WarriorType::Hero},
                          Case{3, typeid(FlyMeleeWarrior), WarriorType::FlyMelee},
                          Case{1, typeid(MeleeWarrior), WarriorType::Melee},
                          Case{2, typeid(FlyRangeWarrior), WarriorType::FlyRange},
                          Case{0, typeid(RangeWarrior), WarriorType::Range}}) {
        SCOPED_TRACE(c.subclass);
        AWarrior* w = Warrior(c.subclass);
        // typeid on a dereferenced null pointer throws, so a null result has to end the test
        // first.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(typeid(*w), c.kind);
        EXPECT_EQ(w->GetWarriorType(), c.type);
        EXPECT_EQ(w->GetCreatureType(), CreatureType::Warrior);
    }
    UnitVO monster = CreatureRecord(600, 1);
    EXPECT_EQ(UnitFactory::KindFactory(UnitKind::Monster)->Build(monster, {}), nullptr);
}

TEST_F(WarriorFactoryTest, ATreasureGrantsItsRewardWithTheMilitaryPermissionShareAtItsDeath) {
    testing_support::TempDir packaged;
    std::filesystem::create_directories(packaged.Path() / "Config");
    engine::Paths::SetPackagedFolder(packaged.Path());
    std::ofstream(packaged.Path() / "Config" / "StageBonusReward.json")
        << R"({"Data": [{"ID": 77, "Value": {"Type": 5, "Value": 100, "Value2": 50}}]})";
    bool loaded = false;
    // The load finishes through its callback while the clock steps, so the folder is put back only
    // after loaded turns true.
    Singleton<StageBonusRewardVODictionary>::Dock().Load([&] { loaded = true; });
    ASSERT_TRUE(StepUntil([&] { return loaded; }, 10));
    engine::Paths::Reset();
    RecordCentre::SetRecord(RecordType::BattleMilitaryPermission, 3, static_cast<std::int32_t>(BattleType::NormalBattle));
    const std::int32_t b =
        RecordCentre::CheckRecord(RecordType::BattleMilitaryPermission, static_cast<std::int32_t>(BattleType::NormalBattle));
    EnterBattleFlow();
    AWarrior* treasure = Warrior(8, 77);
    ASSERT_NE(treasure, nullptr);
    treasure->Dead();
    ASSERT_EQ(manager.treasures.size(), 1u);
    EXPECT_EQ(manager.treasures[0].first, 5);
    EXPECT_EQ(b, 3);
    // The share of 1.5 is cut to 1; rounding it up would give 102.
    EXPECT_EQ(manager.treasures[0].second, 101) << "100 + trunc(3 x 50 / 100)";
    clock.Step(2);
    EXPECT_EQ(manager.destroyedCreatures.size(), 1u);
}

TEST_F(WarriorFactoryTest, ATreasureWithoutItsRewardRecordGrantsNothingAndStillDies) {
    EnterBattleFlow();
    AWarrior* treasure = Warrior(8, 78);
    ASSERT_NE(treasure, nullptr);
    clock.Step(3);
    StartFight();
    treasure->Damage(100000, nullptr, nullptr);
    clock.Advance(0.4f);
    EXPECT_TRUE(manager.treasures.empty());
    EXPECT_EQ(manager.destroyedCreatures.size(), 1u);
}

TEST_F(WarriorFactoryTest, AWarriorHandedBackInTheTickOfItsDeathIsNotDestroyedTwice) {
    EnterBattleFlow();
    AWarrior* w = Warrior(1);
    ASSERT_NE(w, nullptr);
    w->Dead();
    // No clock step lies between the death and the hand-back. Two steps were enough for the
    // treasure's destroy report above, so three leave room for a late one to show.
    UnitFactory::Recycle(w);
    clock.Step(3);
    EXPECT_TRUE(manager.destroyedCreatures.empty());
}

} // namespace
