#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/challenge/controller/BattleController.h"
#include "core/ecs/ObjectPool.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "progression/levels/LevelSystem.h"
#include "progression/run/Node.h"
#include "support/battle/ControllerTest.h"

namespace {

// The challenge controller's bench entering deployment over a started battle with its
// real manager and the level system: warriors 1010 and 1100 unlocked, 1030 locked
// (world 9), the challenge world 1 allowing three 1010 and one 1030, the current node
// adding one 1030 and two 1100.
class BenchFillTest : public testing_support::ControllerTest {
protected:
    struct Controller : KV::BattleController {
        KV_FRAMEWORK_PARENT(Controller, BattleController)
    };

    void SetUp() override {
        ControllerTest::SetUp();
        Write("Campaign.json", R"({"Data":[{"ID":1,"SoldierMax":[1010,3,1030,1]}]})");
        KV::Singleton<KV::ChallengeWorldVODictionary>::Dock();
        clock.Step(2);
        Save().MaxMap = 3;
    }
    void UnlockWarriors() {
        Write("LevelUp.json", R"({"Data":[
            {"ID":1,"Type":0,"Value":1010,"UnLockType":0,"UnLockValue":1},
            {"ID":2,"Type":0,"Value":1100,"UnLockType":0,"UnLockValue":1},
            {"ID":3,"Type":0,"Value":1030,"UnLockType":0,"UnLockValue":9}]})");
        KV::Singleton<KV::LevelUpVODictionary>::Dock();
        clock.Step(2);
        KV::Singleton<KV::LevelSystem>::Dock().Active();
    }
    KV::BattleController& Start() {
        StartOnOpenField();
        Tree().progressNode = *Tree().layerIndex.get(Tree().layerCnt);
        Tree().GetCurNode()->unlockPermission = KV::UnitUnlockPermission{{1030, 1, 1100, 2}};
        controller = &KV::Singleton<KV::ObjectPool>::Dock().Create<Controller>();
        controller->SetFight(&Manager().Body());
        return *controller;
    }
    void TearDown() override {
        if (controller) KV::Singleton<KV::ObjectPool>::Dock().RecycleObj<Controller>(*controller);
        ControllerTest::TearDown();
    }
    glm::vec3 At(std::int32_t x, std::int32_t z) { return Manager().LocationPosition(x, z); }
    std::vector<std::string> Places() const {
        std::vector<std::string> keys;
        for (auto& [place, entry] : *controller->DeployCachedDataDic())
            if (entry) keys.push_back(std::to_string(entry->Key) + ":" + entry->Value);
        return keys;
    }

    Controller* controller = nullptr;
};

TEST_F(BenchFillTest, TheBenchFillsUpToThePermissionsCountingThePlayersUnitsOnly) {
    UnlockWarriors();
    Save().TroopDeployControllerCache = "CT|1010:0";
    KV::BattleController& bench = Start();
    EXPECT_EQ(bench.PermissionTable(),
              (KV::BattleController::UnitPermissions{{1010, 3}, {1030, 2}, {1100, 2}}));
    // One 1010 of the player's on the field; an enemy 1010 holds no place of the player's.
    ASSERT_NE(Manager().Field().units.BuildWarrior(1010, At(5, 4), 2), nullptr);
    ASSERT_NE(Manager().Field().units.BuildWarrior(1010, At(5, 20), 1), nullptr);
    bench.SetMode(KV::ControllerMode::Deploy);
    // Three 1010 allowed, one on the field and one on the bench: one more. 1030 is
    // locked: its permission is set, nothing is benched. 1100 comes from the node alone.
    EXPECT_EQ(Places(), (std::vector<std::string>{"1010:0", "1010:0", "1100:0", "1100:0"}));
    EXPECT_EQ(Save().TroopDeployControllerCache, "CT|1010:0|1010:0|1100:0|1100:0||||||||||");

    // Entering deployment again finds the bench full.
    bench.SetMode(KV::ControllerMode::Deploy);
    EXPECT_EQ(Places().size(), 4u);
}

TEST_F(BenchFillTest, EveryDeploymentDrawsANewOfferOfUnlockedWarriors) {
    UnlockWarriors();
    // A stored offer of a locked unit is never shown again.
    Save().TroopDeployControllerCallCache = "CC|1030:10|1030:10|1030:10";
    KV::BattleController& bench = Start();
    for (int deployment = 0; deployment < 2; ++deployment) {
        bench.SetMode(KV::ControllerMode::Deploy);
        ASSERT_NE(bench.DeployCallUnitsCached(), nullptr);
        ASSERT_EQ(bench.DeployCallUnitsCached()->size(), 3u);
        for (const auto& offer : *bench.DeployCallUnitsCached())
            EXPECT_TRUE(offer->Key == 1010 || offer->Key == 1100) << offer->Key;
        EXPECT_EQ(Save().TroopDeployControllerCallCache.find("1030"), std::string::npos);
    }
}

TEST_F(BenchFillTest, NoUnlockedWarriorGivesAnEmptyOfferAndAnEmptyBench) {
    KV::BattleController& bench = Start();
    bench.SetMode(KV::ControllerMode::Deploy);
    ASSERT_NE(bench.DeployCallUnitsCached(), nullptr);
    EXPECT_TRUE(bench.DeployCallUnitsCached()->empty());
    EXPECT_EQ(Save().TroopDeployControllerCallCache, "CC");
    EXPECT_TRUE(Places().empty());
}

} // namespace
