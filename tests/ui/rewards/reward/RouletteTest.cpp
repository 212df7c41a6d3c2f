/*
 * Tests the wheel a challenge reward is shown on, from the odds of its stops through the spin to
 * the payout. A view is opened with a coin offer and a saved multiplier, tapped, and the manual
 * clock is moved on until the wheel and the counting number have finished. The multiplier is held
 * both on the page and in the save, so tests set the saved one before the page opens.
 */
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/helpers/RandomHelper.h"
#include "data/store/SaveObject.h"
#include "engine/scene/Transform.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/rewards/reward/RewardPageTest.h"

using namespace KV;

namespace reward_test {
namespace {

class RouletteTest : public RewardPageTest {
protected:
    // The roulette of a challenge node's wealth (shown here in the normal battle).
    UIReward& ShowWheel(std::int32_t coins, std::int32_t spunBefore = 0) {
        // Set before the page is shown: 0 opens an unspun wheel with the collect buttons hidden,
        // while 3 opens on a finished result.
        Save().Multiple = spunBefore;
        offer = Wealth(RecordType::Coin, coins, 300, RewardType::ChallengeWealth);
        // Read again for each view, since collecting in an earlier round finishes the node it
        // belonged to.
        node = Tree().GetCurNode();
        // Gives the node an offer on record, which the collect test later expects to be gone.
        Tree().RecordRewards({offer});
        UIReward& page = Show({offer});
        EXPECT_TRUE(Active(page.challengeRewardPlaneTF.get()));
        EXPECT_FALSE(Active(page.MainPanel.get()));
        return page;
    }
    static void TapWheel(UIReward& page) { Click(UIBaseTrigger::Get(&page.challengeRewardPlaneTF->gameObject())); }
    static engine::Transform* Button(UIReward& page, const char* name) { return page.btnGroupTF->Find(name); }
    // Reads the first option, so it must run before a collect, which empties the list.
    static std::string Num(UIReward& page) { return Text("num", page.RewardMainActionItems.front().Value.get()); }

    std::shared_ptr<Reward> offer;
};

// The wheel has 19 stops, 10 + 6 + 2 + 1, so a triple comes up on 2 stops of 19 if they are drawn
// evenly.
TEST_F(RouletteTest, TheWheelsStopsGiveEachMultiplierItsShare) {
    UIReward& page = ShowWheel(10);
    std::map<std::int32_t, int> shares;
    for (std::int32_t angle : page.rotationAngles) ++shares[UIReward::MultipleOfAngle(angle)];
    EXPECT_EQ(shares, (std::map<std::int32_t, int>{{1, 10}, {2, 6}, {3, 2}, {4, 1}}));
}

TEST_F(RouletteTest, ASeededSpinStopsTheWheelAtItsMultiplierOnceAndSavesIt) {
    std::map<std::int32_t, std::int32_t> firstResult;
    for (int round = 0; round < 2; ++round) {
        for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            UIReward& page = ShowWheel(10);
            EXPECT_FALSE(Active(page.btnGroupTF.get())) << "no collecting before the spin";
            RandomHelper::Seed(seed);
            TapWheel(page);
            TapWheel(page);  // one spin a view
            // The multiplier is settled and saved by the tap itself, before the clock moves; the
            // turning wheel merely shows it.
            const std::int32_t multiple = page.multiple;
            EXPECT_EQ(Save().Multiple, multiple);
            clock.Advance(3.1f);
            // The wheel turned three times and stopped at a stop of that multiplier.
            const float z = page.rouletteTf->localEulerAngles().z;
            // The wheel's z angle runs against the stop angles: z 340 means stop 20. Rounding
            // takes up float error, and the modulo turns 360 back into 0.
            const std::int32_t stop = (360 - static_cast<std::int32_t>(std::lround(z))) % 360;
            EXPECT_EQ(UIReward::MultipleOfAngle(stop), multiple) << "z " << z;
            EXPECT_TRUE(Active(page.btnGroupTF.get()));
            // The button for the larger collect is offered only for a multiplier above 1.
            EXPECT_EQ(Active(Button(page, "shuangLinqu")), multiple > 1);
            // The number needs this further second to reach the multiplied amount, such as 40 for
            // 10 coins at multiplier 4.
            clock.Advance(1.1f);
            EXPECT_EQ(Num(page), std::to_string(10 * (multiple > 1 ? multiple : 1)));
            // The same seed spins the same way.
            auto [it, first] = firstResult.try_emplace(static_cast<std::int32_t>(seed), multiple);
            // The first round stores each seed's multiplier; the second finds it there and
            // compares.
            if (!first) {
                EXPECT_EQ(it->second, multiple);
            }
            // Ends the view, so that the next seed gets a wheel that can be spun again.
            WQUIPage::ClosePage(&page);
        }
    }
}

TEST_F(RouletteTest, CollectingGrantsTheAmountTimesTheMultiplierOnceOrThreeTimesByVideo) {
    struct Case {
        const char* button;
        std::int32_t coins;
    };
    // 50 coins at multiplier 3 make 150, and the video triples that to 450.
    for (const Case c : {Case{"singleLinqu", 150}, Case{"shuangLinqu", 450}}) {
        SCOPED_TRACE(c.button);
        const std::int32_t before = Record(RecordType::Coin);
        // A result spun before the run stopped: shown at once, and the wheel stays.
        UIReward& page = ShowWheel(50, 3);
        EXPECT_TRUE(Active(page.btnGroupTF.get()));
        EXPECT_TRUE(Active(Button(page, "shuangLinqu")));
        // With a result already there the tap must not spin again, or a player could reroll by
        // reopening the page.
        TapWheel(page);
        EXPECT_EQ(page.multiple, 3);
        clock.Advance(1.1f);
        EXPECT_EQ(Num(page), "150");
        Node* collected = node;
        EXPECT_TRUE(collected->HasRecords());
        Click(UIBaseTrigger::Get(&Button(page, c.button)->gameObject()));
        EXPECT_EQ(Record(RecordType::Coin), before + c.coins);
        EXPECT_FALSE(collected->HasRecords()) << "the node's offers are gone with the collect";
        EXPECT_EQ(collected->nodePhase, NodePhaseType::Finish);
        EXPECT_FALSE(page.isActivated);
        EXPECT_TRUE(page.RewardMainActionItems.empty());
    }
}

} // namespace
} // namespace reward_test
