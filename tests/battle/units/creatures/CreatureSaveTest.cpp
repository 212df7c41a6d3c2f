/*
 * Checks the text a creature is saved as: a star level, the ids of its ordinary components, and
 * after "^SP" the ids of its special plugs. Tests mount components or read a text, then compare
 * the written text, the star and the mounted ids. Reading replaces what was mounted, except for
 * presets and for an empty text, and broken items cost no more than themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/creatures/ACreature.h"
#include "support/battle/CreaturesTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::CreaturesTest;

class CreatureSaveTest : public CreaturesTest {
protected:
    void SetUp() override {
        CreaturesTest::SetUp();
        // Ids without a record here, such as 99999, serve as unknown components in the broken
        // texts.
        for (std::int32_t id : {3005, 3007, 3009}) FixtureTables::Component(id, {});
        FixtureTables::Component(4001, {}, 1);
        creature = dynamic_cast<ScriptedCreature*>(Build(100));
        ASSERT_NE(creature, nullptr);
    }
    // A special plug is listed here too, in mount order with the rest, so 4001 can appear in both
    // helpers' results.
    std::vector<std::int32_t> Mounted() const {
        std::vector<std::int32_t> ids;
        for (const AUnitComponent* c : creature->PickedUnitComponents()) ids.push_back(c->ID());
        return ids;
    }
    std::vector<std::int32_t> Plugs() const {
        // A creature that holds no plug list and one that holds an empty list both come out as
        // empty.
        const auto& plugs = creature->PluggedPidUnitComponents();
        return plugs ? *plugs : std::vector<std::int32_t>{};
    }

    ScriptedCreature* creature = nullptr;
};

TEST_F(CreatureSaveTest, StarComponentsAndSpecialPlugsAreWrittenAndReadBack) {
    EXPECT_EQ(creature->ToSaveValue(), "0");
    creature->StarLevel = 2;
    creature->MountSavedComponents({3005, 3007}, false);
    creature->MountSavedComponents({4001}, true);
    const std::string saved = creature->ToSaveValue();
    EXPECT_EQ(saved, "2,3005,3007^SP,4001");

    auto* other = dynamic_cast<ScriptedCreature*>(Build(100));
    ASSERT_NE(other, nullptr);
    other->FromSaveValue(saved);
    EXPECT_EQ(other->StarLevel, 2);
    EXPECT_EQ(other->ToSaveValue(), saved);
    ASSERT_TRUE(other->PluggedPidUnitComponents());
    EXPECT_EQ(*other->PluggedPidUnitComponents(), std::vector<std::int32_t>{4001});
}

// A plug of the same id as an ordinary component: the text reads back as written,
// the ordinary components in their order.
TEST_F(CreatureSaveTest, APlugOfAnOrdinaryComponentsIdIsWrittenBackWhereItWasRead) {
    // In the second text 4001 occurs twice as an ordinary component and once as a plug. A writer
    // that left out each component whose id is plugged would give "1,3005,3005^SP,4001".
    for (const char* text : {"2,4001,3005^SP,4001", "1,3005,4001,3005,4001^SP,4001"}) {
        SCOPED_TRACE(text);
        auto* read = dynamic_cast<ScriptedCreature*>(Build(100));
        ASSERT_NE(read, nullptr);
        read->FromSaveValue(text);
        EXPECT_EQ(read->ToSaveValue(), text);
    }
}

TEST_F(CreatureSaveTest, PresetComponentsAreNeitherWrittenNorUnmounted) {
    // The preset has to be known before mounting. Then 3005 is left out and "0,3007" is written;
    // reading "1,3009" removes 3007, keeps 3005 and adds 3009 behind it.
    manager.Presets()[100] = {3005};
    creature->MountSavedComponents({3005, 3007}, false);
    EXPECT_EQ(creature->ToSaveValue(), "0,3007");
    creature->FromSaveValue("1,3009");
    EXPECT_EQ(creature->StarLevel, 1);
    EXPECT_EQ(Mounted(), (std::vector<std::int32_t>{3005, 3009}));
}

TEST_F(CreatureSaveTest, AStarAloneUnmountsTheRestAndAnEmptyTextOnlyResetsTheStar) {
    creature->MountSavedComponents({3005}, false);
    creature->MountSavedComponents({4001}, true);
    creature->StarLevel = 3;
    // An empty text and a lone star are different orders: "" sets the star to 0 and keeps 3005 and
    // 4001, while "4" sets it to 4 and removes both, along with the plug list.
    creature->FromSaveValue("");
    EXPECT_EQ(creature->StarLevel, 0);
    EXPECT_EQ(Mounted(), (std::vector<std::int32_t>{3005, 4001}));
    creature->FromSaveValue("4");
    EXPECT_EQ(creature->StarLevel, 4);
    EXPECT_TRUE(Mounted().empty());
    EXPECT_TRUE(Plugs().empty());
}

TEST_F(CreatureSaveTest, InANormalBattleASavedStarAboveFourIsCutToFourWhenTheCreatureIsSetUp) {
    EnterBattleFlow();
    auto* c = dynamic_cast<ScriptedCreature*>(Build(100));
    ASSERT_NE(c, nullptr);
    c->FromSaveValue("6");
    // The cut belongs to the setup that runs in these frames. Outside the battle flow a star of 5
    // is read back as 5, as a case below shows.
    clock.Step(3);
    EXPECT_EQ(c->StarLevel, 4);
}

TEST_F(CreatureSaveTest, BrokenItemsAreSkippedAndTheRestIsRead) {
    struct Case {
        const char* text;
        std::int32_t star;
        std::vector<std::int32_t> mounted, plugs;
    };
    // An unreadable star counts as 0 and the ids behind it are still read, but with nothing at all
    // before "^SP" the plug is not mounted either.
    for (const Case& c : {Case{"2,abc,,99999,3005", 2, {3005}, {}}, Case{"x,3007", 0, {3007}, {}},
                          Case{"1^SP", 1, {}, {}}, Case{"1^SP,zz,4001", 1, {4001}, {4001}},
                          Case{"^SP,4001", 0, {}, {}}, Case{"5,3005^", 5, {3005}, {}}}) {
        SCOPED_TRACE(c.text);
        // The lone star clears the creature between cases, so that a text which removes nothing
        // cannot show the components of the case before.
        creature->FromSaveValue("0");
        creature->FromSaveValue(c.text);
        EXPECT_EQ(creature->StarLevel, c.star);
        EXPECT_EQ(Mounted(), c.mounted);
        EXPECT_EQ(Plugs(), c.plugs);
    }
}

} // namespace
