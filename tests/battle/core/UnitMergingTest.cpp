#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/units/base/AUnit.h"
#include "battle/units/support/CacheUnit.h"
#include "core/helpers/RandomHelper.h"
#include "core/media/AudioSystem.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/audio/AudioBackend.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "support/FrameworkTest.h"
#include "support/NullServices.h"
#include "support/WaveFile.h"
#include "battle/normal/NormalBattle.h"
#include "support/battle/ManagerTest.h"
#include "tests/contracts/NullBattleController.h"

namespace {

using testing_support::ManagerTest;
using Ids = std::vector<std::int32_t>;

// A bench that takes pushed components and offers the unit entries put on it.
class BenchController : public KV::doubles::NullBattleController {
public:
    bool PushNewCachedComponent(std::int32_t componentId) override {
        pushed.push_back(componentId);
        return true;
    }
    CachedUnitsMap* DeployCachedUnitsDic() override { return &bench; }

    Ids pushed;
    CachedUnitsMap bench;
};

// A normal battle whose manager meets that bench as its controller.
class BenchBattle : public KV::NormalBattle {
public:
    explicit BenchBattle(BenchController& bench) : bench(bench) {}
    KV::IBattleController* Controller() const override { return &bench; }

private:
    BenchController& bench;
};

class CountingBackend final : public engine::NullAudioBackend {
public:
    void Play(int, const engine::AudioClip& clip, bool, float, float) override { plays.push_back(clip.name()); }
    std::vector<std::string> plays;
};

// A running normal battle whose world merges from drop 70. Unit 1010 takes component
// types 1 and 2 and one plug. Components: 901 type 1 without a copy limit, 902 type 1
// at most one copy, 903 type 1 at most two, 904 type 3 (no slot of 1010 takes it);
// 905 type 2 at most one copy.
class UnitMergingTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        KV::UnitVO& unit = KV::doubles::FixtureTables::Unit(1010, 100);
        unit.ComponentSlot = {1, 2};
        unit.ComponentMax = 1;
        Component(901, 1, 0);
        Component(902, 1, 1);
        Component(903, 1, 2);
        Component(904, 3, 0);
        Component(905, 2, 1);

        auto& worlds = KV::Singleton<KV::WorldVODictionary>::Dock();
        std::vector<KV::WorldVO> records = worlds.m_MapWorldVO.Records();
        for (KV::WorldVO& world : records) world.UnitCombineDropID = 70;
        worlds.m_MapWorldVO = KV::FileOrderMap<KV::WorldVO>(std::move(records));

        controller = &bench;
        testing_support::TestBattleModels().make = [this](KV::BattleType type) -> std::unique_ptr<KV::IBattleModel> {
            if (type == KV::BattleType::NormalBattle) return std::make_unique<BenchBattle>(bench);
            return nullptr;
        };
    }
    void TearDown() override {
        if (controller)
            for (auto& [stage, entry] : controller->bench) entry->Clear();
        ManagerTest::TearDown();
    }
    static void Component(std::int32_t id, std::int32_t type, std::int32_t maxCount) {
        KV::ComponentVO& vo = KV::doubles::FixtureTables::Component(id, {});
        vo.Type = type;
        vo.MaxCount = maxCount;
    }
    // Drop 70: group 7 with weight 0 (never drawn) and group 8 with the given outcomes.
    static void MergeDrop(std::vector<KV::DropDetailVO> outcomes) {
        auto& drops = KV::Singleton<KV::DropVODictionary>::Dock();
        KV::DropVO drop;
        drop.DropID = 70;
        KV::DropItem never, always;
        never.GroupID = 7;
        never.Probability = 0;
        always.GroupID = 8;
        always.Probability = 5;
        drop.Detail = {never, always};
        drops.m_DropVOList[70] = {drop};
        KV::DropDetailVO wrong;
        wrong.GroupID = 7;
        wrong.Probability = 100;
        wrong.RewardValue = 901;
        drops.m_DropDetailVO[7] = {wrong};
        for (KV::DropDetailVO& outcome : outcomes) outcome.GroupID = 8;
        drops.m_DropDetailVO[8] = std::move(outcomes);
    }
    static KV::DropDetailVO Outcome(std::int32_t component, std::int32_t weight, Ids unlock = {}) {
        KV::DropDetailVO vo;
        vo.Probability = weight;
        vo.RewardType = 1;
        vo.RewardValue = component;
        vo.UnlockUnit = std::move(unlock);
        return vo;
    }
    // The components rolled by `draws` first merges, one seed each.
    std::set<std::string> Rolls(int draws, const std::string& first = "0", const std::string& second = "0") {
        std::set<std::string> results;
        for (int seed = 1; seed <= draws; ++seed) {
            KV::RandomHelper::Seed(static_cast<std::uint64_t>(seed));
            results.insert(Manager().CombineUnit(1010, first, second));
        }
        return results;
    }

    BenchController bench;
    BenchController* controller = nullptr;
};

TEST_F(UnitMergingTest, TroopsWithComponentsKeepTheFirstsTakeTheSecondsUpToEachLimitAndPoolThePlugs) {
    StartBattle();
    struct Case {
        const char* first;
        const char* second;
        std::int32_t plugSlots;
        const char* merged;
        Ids toBench;
    };
    const Case cases[] = {
        // Two copies of the one-copy 902 meet: the second is not taken over; the
        // second plug has no slot left and goes to the bench.
        {"2,901,902^SP,4001", "2,902,903^SP,4002", 1, "3,901,902,903^SP,4001", {4002}},
        // 903 may be held twice: once in each is kept twice, twice and once is kept twice.
        {"1,903", "1,903", 1, "2,903,903", {}},
        {"1,903,903", "1,903", 1, "2,903,903", {}},
        // A component of the second without a record, and the second's star, are not read.
        {"2,901", "0,999,905", 1, "3,901,905", {}},
        // No plug slot: every pooled plug goes to the bench, in order.
        {"1,901^SP,4001,4002", "1,901^SP,4003", 0, "2,901,901", {4001, 4002, 4003}},
        {"1,901^SP,4001", "1,901^SP,4002,4003", 2, "2,901,901^SP,4001,4002", {4003}},
        // Plug parts without ids pool to nothing; no plug part at all gives no "^".
        {"1,901^SP", "1,901^SP", 1, "2,901,901", {}},
        {"1,901", "1,902", 1, "2,901,902", {}},
        // Only the second has plugs.
        {"1,901", "1,901^SP,4005", 1, "2,901,901^SP,4005", {}},
    };
    for (const Case& c : cases) {
        KV::Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO[1010].ComponentMax = c.plugSlots;
        controller->pushed.clear();
        EXPECT_EQ(Manager().CombineUnit(1010, c.first, c.second), c.merged) << c.first << " + " << c.second;
        EXPECT_EQ(controller->pushed, c.toBench) << c.first << " + " << c.second;
    }
}

TEST_F(UnitMergingTest, AFirstMergeRollsOneComponentTheUnitCanMountAndThePlayerMayStillTake) {
    // The line-up is 1010, 1030 and 1100; 1030's evolution level rejects 901.
    testing_support::TestLevelEntries().rejections = [](std::int32_t unitId) -> std::optional<Ids> {
        if (unitId == 1030) return Ids{901};
        return std::nullopt;
    };
    MergeDrop({
        Outcome(904, 50),                // no slot of 1010 takes type 3
        Outcome(902, 50),                // at most one copy, and a placed troop holds it
        Outcome(905, 50),                // at most one copy, and the bench's troop holds it
        Outcome(901, 50, {1030}),        // tied to a line-up unit that rejects it
        Outcome(903, 50, {5555}),        // tied to units none of which is in the line-up
        Outcome(901, 10, {5555, 1100}),  // tied to a line-up unit that takes it
        Outcome(903, 10),
    });
    StartBattle();
    Save().TroopDeployPositions = "PT|1030>4>4";
    Save().TroopDeployProperties = "PT|1030>1,902";
    Manager().Positions().AnalyseTroopsPositions(*controller, false);
    ASSERT_EQ(Manager().Positions().Components().at(1030).front(), Ids{902});
    KV::UnitVO vo = KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(1010);
    KV::AUnit* benched = KV::UnitFactory::BuildUnit(vo);
    ASSERT_NE(benched, nullptr);
    benched->MountSavedComponents({905}, false);
    ASSERT_EQ(benched->PickedUnitComponents().size(), 1u);
    controller->bench[engine::GameObject::Create("Slot")] =
        std::make_shared<KV::CacheUnit>(KV::CacheUnitType::Unit, std::vector<KV::AUnit*>{benched});
    controller->bench[engine::GameObject::Create("EmptySlot")] = std::make_shared<KV::CacheUnit>(1030);

    // Star 1 with one component whatever the stars were; the second's components
    // are not carried over, the plugs are.
    EXPECT_EQ(Rolls(40), (std::set<std::string>{"1,901", "1,903"}));
    EXPECT_EQ(Rolls(40, "", "2,905"), (std::set<std::string>{"1,901", "1,903"}));
    EXPECT_EQ(Rolls(40, "3^SP,4001"), (std::set<std::string>{"1,901^SP,4001", "1,903^SP,4001"}));
    EXPECT_TRUE(controller->pushed.empty());
}

TEST_F(UnitMergingTest, AFirstMergeWithNothingLeftToRollOrNoDropGivesStarOneWithoutAComponent) {
    StartBattle();
    // The world's merge drop is missing.
    EXPECT_EQ(Manager().CombineUnit(1010, "0", "0^SP,4001"), "1^SP,4001");
    // Every outcome filtered away.
    MergeDrop({Outcome(904, 10), Outcome(903, 10, {5555})});
    EXPECT_EQ(Rolls(10), (std::set<std::string>{"1"}));
    // A drop whose only group of weight has no outcomes.
    MergeDrop({});
    EXPECT_EQ(Manager().CombineUnit(1010, "", ""), "1");
    // Outcomes of weight 0: a draw of 0 takes the first one left.
    MergeDrop({Outcome(904, 0), Outcome(902, 0), Outcome(903, 0)});
    EXPECT_EQ(Rolls(5), (std::set<std::string>{"1,902"}));
}

TEST_F(UnitMergingTest, EveryMergePlaysTheLevelUpSound) {
    testing_support::TempDir sounds;
    testing_support::WriteSilentWave(sounds.Path() / "Audio/AudioEffect/SE_UI_LevelUp.wav", 0.1f);
    engine::Resources::SetRoot(sounds.Path());
    auto audio = std::make_shared<CountingBackend>();
    engine::AudioBackend::Set(audio);
    KV::Singleton<KV::AudioSystem>::Dock();
    StartBattle();
    Manager().CombineUnit(1010, "1,901", "1,901");
    Manager().CombineUnit(1010, "0", "");
    EXPECT_EQ(audio->plays, (std::vector<std::string>{"SE_UI_LevelUp", "SE_UI_LevelUp"}));
    engine::AudioBackend::Set(nullptr);
}

} // namespace
