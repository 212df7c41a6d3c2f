/*
 * Tests the magics held in a battle against fake units and a fake manager. Construction reads
 * id:level pairs from the save text without touching a unit; units take the held magics when they
 * are set up. Later changes of level go at once to the units, to the manager's properties and
 * modifiers, and to the save text. `attached` maps a record id to how often it is attached, so
 * both a record left over from an old level and a double attachment show up as differences.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ModelFixture.h"
#include "data/model/MagicObject.h"
#include "data/store/SaveObject.h"
#include "engine/core/Log.h"

using namespace KV;

namespace {

using Attached = std::map<std::int32_t, int>;

class MagicObjectTest : public testing_support::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        creature = &Unit(1010);
        tower = &Unit(2001, UnitType::Tower);
        assistant = &Unit(30000, UnitType::Assistant);
        camp = &Unit(1010, UnitType::Camp);
        benched = &Unit(1011);
        // The camp is set apart from the listed units and the benched unit is in the bag, so a
        // change has to look in three places. The assistant is listed as a unit but must be passed
        // over.
        normalManager.Units() = {{1, creature}, {2, tower}, {3, assistant}};
        normalManager.Assistants() = {{3, assistant}};
        normalManager.camp = camp;
        ASSERT_TRUE(Model::BagObj().PushUnit(benched));
    }
    // Every unit the magics reach holds exactly `expected`; the assistant holds none.
    void ExpectAttached(const Attached& expected) {
        for (auto* unit : {creature, tower, camp, benched}) EXPECT_EQ(unit->attached, expected) << unit->VO().ID;
        EXPECT_TRUE(assistant->attached.empty());
    }
    // Units attach the held magics when they are set up.
    void SetUpUnits(MagicObject& magics) {
        for (auto* unit : {creature, tower, camp, benched}) magics.AttachMagicToUnit(*unit);
    }
    // Returns a reference to the live save text, so every check sees what the last change left
    // there.
    static const std::string& Saved() { return Model::SaveObject().GetMagicsInBattle; }

    doubles::FakeUnit* creature = nullptr;
    doubles::FakeUnit* tower = nullptr;
    doubles::FakeUnit* assistant = nullptr;
    doubles::FakeUnit* camp = nullptr;
    doubles::FakeUnit* benched = nullptr;
};

TEST_F(MagicObjectTest, ReadsTheSavedMagicsWithoutTouchingUnitsAndWritesThemBack) {
    Model::SaveObject().GetMagicsInBattle = "7:2,x,99:1,9:1";
    engine::log::Capture log;
    MagicObject magics;
    EXPECT_TRUE(log.Contains("\"x\" is not an id:level pair"));
    EXPECT_TRUE(log.Contains("magic 99 level 1 has no record"));
    ASSERT_EQ(magics.MagicMap().size(), 2u);
    // Record ids in this table are the magic id times 100 plus the level: magic 7 at level 2 is
    // record 702.
    EXPECT_EQ(magics.GetMagicVoByMagicId(7)->ID, 702);
    EXPECT_EQ(magics.GetMagicVoByMagicId(9)->ID, 901);
    ExpectAttached({});

    // Emptying the text first shows that it is rebuilt from what the object holds. The malformed
    // "x" is gone, and the unknown magic follows the known ones.
    Model::SaveObject().GetMagicsInBattle.clear();
    magics.SaveBattleMagic();
    // A saved magic the table does not know is kept as it was.
    EXPECT_EQ(Saved(), "7:2,9:1,99:1");
}

TEST_F(MagicObjectTest, RaisingSettingAndLoweringAttachEveryMagicExactlyOnce) {
    Model::SaveObject().GetMagicsInBattle = "9:1";
    MagicObject magics;
    // The constructor attached nothing, so magic 9 has to reach the units here. The AddMagic calls
    // below reach them without this step.
    SetUpUnits(magics);
    ExpectAttached({{901, 1}});

    magics.AddMagic(7);
    ExpectAttached({{901, 1}, {701, 1}});
    EXPECT_EQ(Saved(), "9:1,7:1");

    magics.AddMagic(7);
    // Raising the level swaps the records: 701 has to be detached as 702 is attached, or both
    // levels would act together.
    ExpectAttached({{901, 1}, {702, 1}});
    EXPECT_EQ(Saved(), "9:1,7:2");

    // Level 2 is already held and level 9 has no record, so both calls are refused and leave the
    // units as they were. Level 3 is higher than the held one and is accepted.
    EXPECT_FALSE(magics.AddNewMagic(7, 2));
    EXPECT_FALSE(magics.AddNewMagic(7, 9));
    ExpectAttached({{901, 1}, {702, 1}});
    EXPECT_TRUE(magics.AddNewMagic(7, 3));
    ExpectAttached({{901, 1}, {703, 1}});

    {
        engine::log::Capture log;
        // Level 3 is the highest, so this call logs a line and changes neither the units nor the
        // save text.
        magics.AddMagic(7);
        EXPECT_TRUE(log.Contains("Add To Magic 7 --- MaxLevel"));
    }
    ExpectAttached({{901, 1}, {703, 1}});
    EXPECT_EQ(Saved(), "9:1,7:3");

    magics.RemoveMagic(7, 1);
    ExpectAttached({{901, 1}, {702, 1}});
    {
        engine::log::Capture log;
        // Taking 2 from level 2 leaves no level, so the magic is dropped altogether and its pair
        // leaves the save text.
        magics.RemoveMagic(7, 2);
        EXPECT_TRUE(log.Contains("Remove To Magic 7 --- MinLevel"));
    }
    ExpectAttached({{901, 1}});
    EXPECT_EQ(Saved(), "9:1");
    magics.RemoveMagic(9, 1);
    // Magic 9 is no longer held by now, and removing it again must change nothing.
    magics.RemoveMagic(9, 1);
    ExpectAttached({});
    EXPECT_EQ(Saved(), "");
}

TEST_F(MagicObjectTest, PlacementPropertiesAndModifiersFollowTheHeldLevel) {
    normalManager.troop.ids = {1010, 2001};
    MagicObject magics;

    EXPECT_TRUE(magics.AddNewMagic(11, 1));
    using Properties = decltype(normalManager.properties);
    using Modifiers = decltype(normalManager.modifiers);
    // Both troop ids could be given the property, but this magic applies to unit 1010 only.
    EXPECT_EQ(normalManager.properties, (Properties{{{2, 1010}, 1}}));
    EXPECT_EQ(normalManager.modifiers, (Modifiers{{{4, 2, 300}, 1}}));
    EXPECT_EQ(normalManager.modifierSaves, 1);
    // The assistant's record shares magic tag 4 with the magic.
    EXPECT_EQ(normalManager.assistantRefreshes, 1);

    magics.AddMagic(11);
    EXPECT_EQ(normalManager.properties, (Properties{{{2, 1010}, 2}}));
    // The property grew to 2 with the level but the modifier stays at 1: the one from level 1 is
    // taken back when level 2 sets its own.
    EXPECT_EQ(normalManager.modifiers, (Modifiers{{{4, 2, 300}, 1}}));

    magics.SetPreSetPropertyToUnit(1010);
    magics.SetPreSetPropertyToUnit(2001);
    // Setting the held level for unit 1010 once more adds its 2 again, which makes 4; unit 2001
    // gets nothing.
    EXPECT_EQ(normalManager.properties, (Properties{{{2, 1010}, 4}}));
    // Takes the 4 back to 2, the share of the magic itself, so that the removal below can empty
    // the map.
    magics.UnSetPreSetPropertyToUnit(1010);

    magics.RemoveMagic(11, 2);
    EXPECT_TRUE(normalManager.properties.empty());
    EXPECT_TRUE(normalManager.modifiers.empty());
}

TEST_F(MagicObjectTest, QueriesAndUnitEffectsOfTheHeldMagics) {
    MagicObject magics;
    for (std::int32_t id : {13, 14, 15, 17, 20, 21}) ASSERT_TRUE(magics.AddNewMagic(id, 1));

    // A kind that no held magic has gives an empty optional, not an empty list.
    EXPECT_EQ(magics.GetMagicVosByKind(99), std::nullopt);
    ASSERT_TRUE(magics.GetMagicVosByKind(3));
    EXPECT_EQ(magics.GetMagicVosByKind(3)->size(), 6u);
    EXPECT_EQ(magics.GetMagicCraftManRecover(), 5);
    EXPECT_TRUE(magics.CanWalkInWater());

    creature->buffs = {62};
    // Buffs 61 and 62 exclude each other: 0 gives 61, 1 gives 62 and -1 gives neither. The unit
    // starts with 62 to show that the old buff is taken off before the new one goes on.
    magics.DamageCorrectBySpeed(*creature, 0);
    EXPECT_EQ(creature->buffs, std::vector<std::int32_t>{61});
    magics.DamageCorrectBySpeed(*creature, 1);
    EXPECT_EQ(creature->buffs, std::vector<std::int32_t>{62});
    magics.DamageCorrectBySpeed(*creature, -1);
    EXPECT_TRUE(creature->buffs.empty());

    {
        engine::log::Capture log;
        magics.WadeInWater(*creature, true);
        EXPECT_TRUE(log.Contains("magic 21 (record 2101) of type 104 has no entry 1"));
    }
    // The entry missing from magic 21 is logged but does not end the call, so the unit still gets
    // buff 70.
    EXPECT_EQ(creature->buffs, std::vector<std::int32_t>{70});
    magics.WadeInWater(*creature, false);
    EXPECT_TRUE(creature->buffs.empty());

    ASSERT_TRUE(magics.ChangeBullet(*creature));
    EXPECT_EQ(magics.ChangeBullet(*creature)->ID, 77);
    EXPECT_EQ(magics.ChangeBullet(*tower), std::nullopt);
}

TEST_F(MagicObjectTest, GainingARewardMagicGrantsItsDropOnce) {
    MagicObject magics;
    RecordCentre::SetRecord(RecordType::BattleStar, 10, 1);
    ASSERT_TRUE(magics.AddNewMagic(16, 1));
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleStar, 1), 14);
    // The grant of 4 belongs to gaining the magic. If refreshing the held magics repeated it, the
    // amount would be 18.
    magics.RefreshBattleMagics();
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleStar, 1), 14);
}

// The fields of a reward offer that the magics read and change.
enum class Kind { None = 0, Wealth = 1, UnitPackage = 2 };
// ReviseReward works with this local type, so it relies on the field names alone; renaming one
// here breaks the match.
struct Reward {
    Kind RewardType = Kind::None;
    RecordType RewardedRecordType = RecordType::None;
    std::int32_t RewardWealthValue = 0;
    std::optional<std::vector<doubles::FakeUnit*>> RewardedUnits;
};

TEST_F(MagicObjectTest, RevisedRewardsGetMoreStarsAndLevelledUnits) {
    MagicObject magics;
    ASSERT_TRUE(magics.AddNewMagic(18, 1));
    ASSERT_TRUE(magics.AddNewMagic(19, 1));
    auto make = [](Reward r) { return std::make_shared<Reward>(std::move(r)); };
    std::vector<std::shared_ptr<Reward>> rewards{
        make({Kind::Wealth, RecordType::BattleCoin, 10, {}}),
        make({Kind::Wealth, RecordType::BattleStar, 3, {}}),
        make({Kind::Wealth, RecordType::BattleStar, 7, {}}),
        make({Kind::UnitPackage, RecordType::None, 0, std::vector{creature, tower}}),
        make({Kind::UnitPackage, RecordType::None, 0, std::nullopt}),
    };

    magics.ReviseReward(rewards);
    // Of the three wealth offers, only the 3 stars are raised, to 8; the coins and the 7 stars
    // keep their values.
    EXPECT_EQ(rewards[0]->RewardWealthValue, 10);
    EXPECT_EQ(rewards[1]->RewardWealthValue, 8);
    EXPECT_EQ(rewards[2]->RewardWealthValue, 7);
    EXPECT_EQ(creature->levelUps, 1);
    // Levelling the creature moved it from record 1010 to 1011, while the tower in the same
    // package was left alone.
    EXPECT_EQ(creature->VO().ID, 1011);
    EXPECT_EQ(tower->levelUps, 0);
}

} // namespace
