#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "tests/app/BootFixture.h"
#include "app/autoplay/AutoPlayer.h"
#include "battle/units/base/AUnit.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattlePresentation.h"
#include "contracts/NullBattlePresentation.h"
#include "contracts/Services.h"
#include "presentation/BattlePresentation.h"

namespace {

using KV::IBattlePresentation;

// The game's presentation with its floating numbers shown elsewhere and twice over: a
// change of what is shown only.
class NumbersElsewhere final : public IBattlePresentation {
public:
    explicit NumbersElsewhere(int& numbers) : numbers_(numbers) {}

    void ShowNumber(const std::string& text, const glm::vec3& at, engine::Ease moveEase, engine::Ease flexEase,
                    const char* tag) override {
        ++numbers_;
        views_.ShowNumber(text, at + glm::vec3(0.5f, 1.5f, 0.f), moveEase, flexEase, tag);
        views_.ShowNumber(text, at - glm::vec3(0.5f, 0.f, 0.f), moveEase, flexEase, tag);
    }
    void ShowSign(const glm::vec3& at, float life, const char* tag) override { views_.ShowSign(at, life, tag); }
    void ShowTips(std::int32_t textId) override { views_.ShowTips(textId); }
    bool ShowStar(std::uint64_t owner, std::int32_t star) override { return views_.ShowStar(owner, star); }
    void PlaceStar(std::uint64_t owner, const glm::vec3& at) override { views_.PlaceStar(owner, at); }
    void HideStar(std::uint64_t owner) override { views_.HideStar(owner); }
    void ShowPlugSlots(std::uint64_t owner) override { views_.ShowPlugSlots(owner); }
    void LightPlugSlots(std::uint64_t owner, std::int32_t lit, std::int32_t slots) override {
        views_.LightPlugSlots(owner, lit, slots);
    }
    void PlacePlugSlots(std::uint64_t owner, const glm::vec3& at) override { views_.PlacePlugSlots(owner, at); }
    void HidePlugSlots(std::uint64_t owner) override { views_.HidePlugSlots(owner); }
    void ShowComponentIcon(std::uint64_t owner, std::int32_t icon, const glm::vec3& at) override {
        views_.ShowComponentIcon(owner, icon, at);
    }
    void PlaceComponentIcon(std::uint64_t owner, const glm::vec3& at) override { views_.PlaceComponentIcon(owner, at); }
    void HideComponentIcon(std::uint64_t owner) override { views_.HideComponentIcon(owner); }
    bool AttachBar(std::uint64_t owner, const char* tag, const char* part, bool clock) override {
        return views_.AttachBar(owner, tag, part, clock);
    }
    void PlaceBar(std::uint64_t owner, const char* tag, const glm::vec3& at) override { views_.PlaceBar(owner, tag, at); }
    void FillBar(std::uint64_t owner, const char* tag, float ratio) override { views_.FillBar(owner, tag, ratio); }
    void SetBarFill(std::uint64_t owner, const char* tag, float fill) override { views_.SetBarFill(owner, tag, fill); }
    void RaiseBar(std::uint64_t owner, const char* tag) override { views_.RaiseBar(owner, tag); }
    void RecycleBar(std::uint64_t owner, const char* tag) override { views_.RecycleBar(owner, tag); }
    void DressCreatureBar(std::uint64_t owner, const char* tag, const glm::vec2& size, const Badge& badge,
                          bool badgeActive) override {
        views_.DressCreatureBar(owner, tag, size, badge, badgeActive);
    }
    void DressLevelHead(std::uint64_t owner, const char* tag, const Badge& badge, bool badgeActive) override {
        views_.DressLevelHead(owner, tag, badge, badgeActive);
    }
    void DressBuildingBar(std::uint64_t owner, const char* tag, KV::Combater side, bool levelBadge,
                          std::int32_t recordId) override {
        views_.DressBuildingBar(owner, tag, side, levelBadge, recordId);
    }
    void ReleaseUnitViews() override { views_.ReleaseUnitViews(); }

private:
    KV::BattlePresentation views_;
    int& numbers_;
};

// One unit of the fight as the battle holds it.
struct UnitState {
    std::uint64_t id = 0;
    std::int32_t record = 0;
    std::int32_t hp = 0;
    std::int32_t maxHp = 0;
    glm::vec3 at{0.f};
    bool operator==(const UnitState&) const = default;
};

void PrintTo(const UnitState& unit, std::ostream* out) {
    *out << "unit " << unit.id << " (record " << unit.record << "): " << unit.hp << " HP at (" << unit.at.x << ", "
         << unit.at.y << ", " << unit.at.z << ")";
}

// The shipped game's first fight from seed 1, taken there and played by the automatic
// player with fixed-step frames, each time on a fresh data folder and with the
// presentation the test installs after the start-up.
class BattlePresentationTest : public testing_support::PlayedBootTest {
protected:
    static constexpr int FightFrames = 60 * 30;

    using Maker = std::function<std::unique_ptr<IBattlePresentation>()>;

    // Every active unit of the fight `FightFrames` frames after it began.
    std::vector<UnitState> PlayFirstFight(const Maker& presentation) {
        if (player) {
            player.reset();
            QuitAndRestart();
        }
        folders_.push_back(std::make_unique<testing_support::TempDir>());
        app::AppOptions options;
        options.headless = true;
        options.dataDir = folders_.back()->Path().string();
        options.contentDir = (testing_support::SourceDir() / "content").string();
        options.seed = 1;
        app::PrepareProcess(options);
        app::StartGame();
        KV::Services::Install<IBattlePresentation>(presentation());
        player = std::make_unique<KV::AutoPlayer>([](const std::string&) {});
        for (int i = 0; i < 60 * 200 && !player->Fighting(); ++i) {
            Frames(1);
            player->Step();
        }
        if (!player->Fighting()) {
            ADD_FAILURE() << "the first fight never began";
            return {};
        }
        for (int i = 0; i < FightFrames && Manager(); ++i) {
            Frames(1);
            player->Step();
        }
        std::vector<UnitState> units;
        KV::IBattleManager* manager = Manager();
        if (!manager) {
            ADD_FAILURE() << "the fight ended before the frames ran out";
            return units;
        }
        for (const auto& [id, unit] : manager->ActiveUnits())
            if (auto* u = dynamic_cast<KV::AUnit*>(unit))
                units.push_back({id, u->VO().ID, u->CurHP(), u->HasAttributes() ? u->CurAttr().HP() : 0, u->Position()});
        return units;
    }

    std::vector<std::unique_ptr<testing_support::TempDir>> folders_;
};

TEST_F(BattlePresentationTest, TheFightIsTheSameWithTheViewsWithoutThemAndWithTheNumbersElsewhere) {
    int numbers = 0;
    const std::vector<UnitState> shown =
        PlayFirstFight([] { return std::make_unique<KV::BattlePresentation>(); });
    const std::vector<UnitState> unseen =
        PlayFirstFight([] { return std::make_unique<KV::NullBattlePresentation>(); });
    const std::vector<UnitState> moved =
        PlayFirstFight([&numbers] { return std::make_unique<NumbersElsewhere>(numbers); });

    // The fight got far enough for the views to matter: units were hit and numbers shown.
    ASSERT_GT(numbers, 0);
    int hurt = 0;
    for (const UnitState& unit : shown) hurt += unit.hp < unit.maxHp ? 1 : 0;
    ASSERT_GT(hurt, 0);
    EXPECT_EQ(unseen, shown) << "the battle without its views";
    EXPECT_EQ(moved, shown) << "the battle with its numbers shown elsewhere";
}

} // namespace
