/*
 * Builds fire and freeze assistants from unit records and checks which of the global battle
 * settings they write. The factory picks kind and side by the record's id; in the battle flow the
 * assistant then copies its attack, and for fire its cooldown, into the settings of that side.
 * Those settings are static and shared by all the tests, so they are reset around each one.
 */
#include <gtest/gtest.h>

#include "battle/combat/skills/AssistantFactory.h"
#include "battle/units/camps/AAssistant.h"
#include "battle/units/CampsTest.h"
#include "core/define/Define.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::CampsTest;
using Setting = Define::Setting;

class AssistantTest : public CampsTest {
protected:
    void SetUp() override {
        CampsTest::SetUp();
        ResetValues();
        for (std::int32_t id : {30000, 30001, 30010, 30011}) {
            UnitVO& vo = FixtureTables::Unit(id, 0);
            vo.ATK = 12;
            vo.Cooldown = 1.5f;
        }
    }
    // These defaults differ from the records' 12 and 1.5, so a value an assistant has written can
    // be told from an untouched one.
    static void ResetValues() {
        Setting::PlayerFireDamage = Setting::EnemyFireDamage = 3;
        Setting::PlayerFireDamageInterval = Setting::EnemyFireDamageInterval = 1.f;
        Setting::PlayerIceEffectiveValue = Setting::EnemyIceEffectiveValue = 3;
    }
    void TearDown() override {
        ResetValues();
        CampsTest::TearDown();
    }
    // The assistant of the record, built by the factory in the battle flow and inited.
    AUnit* Assistant(std::int32_t id) {
        UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(id);
        // A null from the factory passes through the cast as null, so callers check the result
        // before using it.
        auto* unit = dynamic_cast<AUnit*>(AssistantFactory::BuildAssistant(vo));
        clock.Step(2);
        return unit;
    }
};

TEST_F(AssistantTest, EachAssistantWritesTheValuesOfItsOwnSideOnly) {
    EnterBattleFlow();
    struct Case {
        std::int32_t id;
        std::int32_t playerFire, enemyFire;
        float playerInterval, enemyInterval;
        std::int32_t playerIce, enemyIce;
    };
    // A fire row changes damage and interval of one side, a freeze row only the ice value: 30001
    // puts 12 and 1.5 on the enemy's fire and leaves the rest at 3 and 1.
    const Case cases[] = {
        {30000, 12, 3, 1.5f, 1.f, 3, 3},
        {30001, 3, 12, 1.f, 1.5f, 3, 3},
        {30010, 3, 3, 1.f, 1.f, 12, 3},
        {30011, 3, 3, 1.f, 1.f, 3, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Without this, the values written by the previous row would still stand and fail the next
        // one.
        ResetValues();
        AUnit* a = Assistant(c.id);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->UType(), UnitType::Assistant);
        EXPECT_EQ(Setting::PlayerFireDamage, c.playerFire);
        EXPECT_EQ(Setting::EnemyFireDamage, c.enemyFire);
        EXPECT_FLOAT_EQ(Setting::PlayerFireDamageInterval, c.playerInterval);
        EXPECT_FLOAT_EQ(Setting::EnemyFireDamageInterval, c.enemyInterval);
        EXPECT_EQ(Setting::PlayerIceEffectiveValue, c.playerIce);
        EXPECT_EQ(Setting::EnemyIceEffectiveValue, c.enemyIce);
    }
}

TEST_F(AssistantTest, TheFactorySetsTheSideAndTheKindByTheRecord) {
    const std::pair<std::int32_t, Combater> sides[] = {
        {30000, Combater::Player}, {30001, Combater::Enemy}, {30010, Combater::Player}, {30011, Combater::Enemy}};
    for (auto [id, side] : sides) {
        AUnit* a = Assistant(id);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Side(), side);
        auto* assistant = dynamic_cast<AAssistant*>(a);
        ASSERT_NE(assistant, nullptr);
        EXPECT_EQ(assistant->AssistantType(), id < 30010 ? AssistantType::FireEffectController
                                                         : AssistantType::FreezeEffectController);
    }
    UnitVO other = FixtureTables::Unit(30002, 0);
    EXPECT_EQ(AssistantFactory::BuildAssistant(other), nullptr);
}

TEST_F(AssistantTest, AFreezeAssistantWithoutAttackWritesNoneWhereThePlainStatsWouldGiveOne) {
    EnterBattleFlow();
    // The attack has to be cleared before the build, because Assistant copies the record. From the
    // same zero the fire assistant below writes 1, while freeze writes 0.
    FixtureTables::Unit(30010, 0).ATK = 0;
    AUnit* freeze = Assistant(30010);
    ASSERT_NE(freeze, nullptr);
    EXPECT_EQ(Setting::PlayerIceEffectiveValue, 0);
    FixtureTables::Unit(30000, 0).ATK = 0;
    Assistant(30000);
    EXPECT_EQ(Setting::PlayerFireDamage, 1);
}

TEST_F(AssistantTest, OutsideTheBattleFlowNoValueIsWritten) {
    Assistant(30000);
    EXPECT_EQ(Setting::PlayerFireDamage, 3);
}

} // namespace
