/*
 * Runs one challenge deployment through the real model and manager and counts the warriors it
 * yields. The fixture's tables set the allowance and the unlocks; the test then takes the model
 * through Set, UnSet and Deploy and steps the clock until the battle plays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/challenge/controller/BattleController.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "progression/levels/LevelSystem.h"
#include "tests/battle/challenge/ChallengeTest.h"

namespace {

// The challenge battle with its real model and manager, its challenge world allowing
// two warriors 1010 (unlocked) and one 1030 (locked until world 9).
class ChallengeDeployTest : public testing_support::ChallengeTest {
protected:
    void WriteMoreTables() override {
        ChallengeTest::WriteMoreTables();
        Write("Campaign.json", R"({"Data":[{"ID":1001,"DefaultStage":40,"HPLevel":[40,80,120],
            "MilitaryPermission":3,"SoldierMax":[1010,2,1030,1]}]})");
        // With MaxMap at 3, as the test saves it, the value 1 is reached and 9 is not.
        Write("LevelUp.json", R"({"Data":[
            {"ID":1,"Type":0,"Value":1010,"UnLockType":0,"UnLockValue":1},
            {"ID":2,"Type":0,"Value":1030,"UnLockType":0,"UnLockValue":9}]})");
    }
};

TEST_F(ChallengeDeployTest, TheModelsControllerFillsTheBenchFromTheChallengeWorldWhenTheDeploymentStarts) {
    KV::Singleton<KV::LevelUpVODictionary>::Dock();
    clock.Step(2);
    KV::Singleton<KV::LevelSystem>::Dock().Active();
    Save().MaxMap = 3;
    Save().NodeTree = StoredTree(1);
    KV::ChallengeBattleManager& manager = StartBattle();
    auto* controller = dynamic_cast<KV::BattleController*>(Battle().Controller());
    ASSERT_NE(controller, nullptr) << "the challenge model takes the challenge's controller";
    Battle().Set();
    Battle().UnSet();
    Save().MapGroup = 5;
    Battle().Deploy();
    // At most five frames are waited, so a deployment that never reaches Playing fails the checks
    // below instead of hanging.
    for (int i = 0; i < 5 && manager.State() != KV::BattleManagerMode::Playing; ++i) clock.Step(1);
    clock.Step(2);
    ASSERT_EQ(controller->GetControllerMode(), KV::ControllerMode::Deploy);
    ASSERT_NE(controller->DeployCachedDataDic(), nullptr);
    std::int32_t onField = 0;
    for (const auto& [id, unit] : manager.ActiveUnits())
        if (unit && unit->Side() == KV::Combater::Player && unit->VO().ID == 1010) ++onField;
    // Every benched id is collected, not just 1010, so a benched 1030 would show in both the sum
    // and the id check.
    std::vector<std::int32_t> benched;
    for (const auto& [place, entry] : *controller->DeployCachedDataDic())
        if (entry) benched.push_back(entry->Key);
    // The world allows two 1010: those on the field and on the bench make two; the
    // locked 1030 is not benched.
    EXPECT_EQ(onField + static_cast<std::int32_t>(benched.size()), 2);
    for (std::int32_t id : benched) EXPECT_EQ(id, 1010);
    // At least one 1010 must be in the saved bench, so of the two allowed at most one can stand on
    // the field.
    EXPECT_NE(Save().TroopDeployControllerCache.find("1010:0"), std::string::npos);
}

} // namespace
