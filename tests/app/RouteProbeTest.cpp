#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BootFixture.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/autoplay/RouteProbe.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "data/model/Model.h"
#include "engine/path/PathService.h"

namespace {

using Cells = std::vector<KV::IBattleManager::Cell>;

// The shipped game's first battle at its deployment, reached by the automatic player:
// the scene's own path graph, the map's birth points and bases.
class RouteProbeTest : public testing_support::PlayedBootTest {
protected:
    void SetUp() override {
        PlayedBootTest::SetUp();
        seed = 1;
    }
    static KV::IBattleController* Controller() {
        KV::IBattleModel* battle = KV::Model::Battle();
        return battle ? battle->Controller() : nullptr;
    }
    void PlayToTheDeployment() {
        Boot();
        player = std::make_unique<KV::AutoPlayer>([](const std::string&) {});
        for (int i = 0; i < 60 * 100 && !(Manager() && Controller() && Controller()->DeployCachedDataDic()); ++i) {
            Frames(1);
            player->Step();
        }
        player.reset();
    }
    static Cells Row(std::int32_t y, std::int32_t from, std::int32_t to) {
        Cells cells;
        for (std::int32_t x = from; x <= to; ++x) cells.push_back({x, y});
        return cells;
    }
};

// A wall across the whole field leaves the monsters no way; one that leaves a gap at
// the side sends them round it; no wall changes nothing.
TEST_F(RouteProbeTest, AWallAcrossTheFieldCutsTheRoutesAndOneWithAGapLengthensThem) {
    PlayToTheDeployment();
    KV::IBattleManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    std::optional<KV::RouteProbe> routes = KV::RouteProbe::Of(*manager);
    ASSERT_TRUE(routes);
    const auto live = routes->Costs(*engine::PathService::Active()->graph(0));
    ASSERT_FALSE(live.empty());
    for (const auto& cost : live) EXPECT_TRUE(cost) << "a monster's way is cut before anything was placed";
    constexpr std::int32_t Middle = 12;
    EXPECT_EQ(routes->GainOfBlocking({}), std::optional<std::uint64_t>(0));
    EXPECT_EQ(routes->GainOfBlocking(Row(Middle, 0, 13)), std::nullopt);
    const std::optional<std::uint64_t> gap = routes->GainOfBlocking(Row(Middle, 0, 12));
    ASSERT_TRUE(gap);
    EXPECT_GT(*gap, 0u);
}

} // namespace
