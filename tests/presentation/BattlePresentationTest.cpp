#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "app/autoplay/AutoPlayer.h"
#include "battle/units/base/AUnit.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattlePresentation.h"
#include "contracts/Services.h"
#include "engine/core/WallClock.h"
#include "presentation/BattlePresentation.h"
#include "support/app/ChildPlay.h"
#include "tests/app/BootFixture.h"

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
    void PlaceBar(std::uint64_t owner, const char* tag, const glm::vec3& at) override {
        views_.PlaceBar(owner, tag, at);
    }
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

// The shipped game's first stage from seed 1, on a fresh data folder and in a fresh
// process (a child of this one), taken there and played to the fight's result by the
// automatic player with fixed-step frames and a calendar clock that follows them, with
// the presentation the test installs after the start-up. The text holds the player's
// lines and the last field seen in the fight: every unit's record, hit points and
// position (to 1/100).
class BattlePresentationTest : public testing_support::PlayedBootTest {
protected:
    using Maker = std::function<std::unique_ptr<IBattlePresentation>()>;

    std::string PlayInChild(const Maker& presentation) {
        const std::filesystem::path file = data.Path() / ("play-" + std::to_string(++plays_) + ".txt");
        return testing_support::PlayInChild(file, [this, &presentation] { return PlayFirstStage(presentation); });
    }

private:
    static std::string Field() {
        KV::IBattleManager* manager = Manager();
        std::string out;
        if (!manager) return out;
        auto r = [](float v) { return std::to_string(std::lround(v * 100.f)); };
        for (const auto& [id, unit] : manager->ActiveUnits())
            if (auto* u = dynamic_cast<KV::AUnit*>(unit)) {
                const glm::vec3 p = u->Position();
                out += std::to_string(id) + ":" + std::to_string(u->VO().ID) + ":" + std::to_string(u->CurHP()) + "/" +
                       std::to_string(u->HasAttributes() ? u->CurAttr().HP() : 0) + "@" + r(p.x) + "," + r(p.y) + "," +
                       r(p.z) + ";";
            }
        return out;
    }

    std::string PlayFirstStage(const Maker& presentation) {
        constexpr std::int64_t start = 1767268800000; // 2026-01-01 12:00 UTC
        auto clock = std::make_shared<engine::ManualWallClock>(start, 0);
        engine::WallClock::Set(clock);
        testing_support::TempDir folder;
        app::AppOptions options;
        options.headless = true;
        options.seed = 1;
        options.dataDir = folder.Path().string();
        options.contentDir = (testing_support::SourceDir() / "content").string();
        app::PrepareProcess(options);
        app::StartGame();
        KV::Services::Install<IBattlePresentation>(presentation());
        std::vector<std::string> played;
        player = std::make_unique<KV::AutoPlayer>([&played](const std::string& line) { played.push_back(line); });
        std::string field;
        for (int i = 0; i < 60 * 600 && !player->Done() && played.empty(); ++i) {
            Frames(1);
            clock->SetUtcMilliseconds(start + std::llround((i + 1) * 1000.0 / 60.0));
            player->Step();
            if (!player->Fighting()) continue;
            if (std::string now = Field(); !now.empty()) field = std::move(now);
        }
        std::string out;
        for (const std::string& line : played) out += line + "\n";
        return out + "field: " + field + "\n" + "numbers: " + std::to_string(numbers_) + "\n";
    }

protected:
    int numbers_ = 0;

private:
    int plays_ = 0;
};

// What the battle is at its end, without the count of numbers shown.
std::string Battle(const std::string& play) { return play.substr(0, play.rfind("numbers: ")); }

// Where floating numbers go and how many float is the views' business: the fight is the
// same with the game's numbers and with twice as many shown elsewhere.
TEST_F(BattlePresentationTest, TheFightIsTheSameWithTheNumbersShownElsewhereAndTwice) {
    const std::string shown = PlayInChild([] { return std::make_unique<KV::BattlePresentation>(); });
    const std::string moved = PlayInChild([this] { return std::make_unique<NumbersElsewhere>(numbers_); });

    // The fight was won, and numbers were shown over its units on the way.
    ASSERT_EQ(shown.rfind("battle 1-1: won in ", 0), 0u) << shown;
    EXPECT_EQ(moved.find("numbers: 0\n"), std::string::npos) << moved;
    EXPECT_EQ(Battle(moved), Battle(shown)) << "the battle with its numbers shown elsewhere";
}

} // namespace
