#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BootFixture.h"
#include "app/autoplay/AutoPlayer.h"
#include "battle/core/BattleDigest.h"
#include "contracts/IBattleBody.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattlePresentation.h"
#include "contracts/NullBattlePresentation.h"
#include "contracts/Services.h"
#include "core/define/Define.h"
#include "core/helpers/CosmeticRandom.h"
#include "core/hub/IdGenerator.h"
#include "presentation/BattlePresentation.h"
#include "support/app/ChildPlay.h"

namespace {

using Setting = KV::Define::Setting;

// What one play of a seed's first fights left: the digests of each fight taken every
// five seconds of its time and once it was decided, and the automatic player's lines.
struct Play {
    std::vector<std::string> digests;
    std::vector<std::string> lines;
};

// Seed 1's first fights on the shipped content, played by the automatic player through
// the pages in frames of 1/60 s, each play on a fresh data folder and process state.
class BattleDigestTest : public testing_support::PlayedBootTest {
protected:
    static constexpr int Fights = 2;
    static constexpr double SampleSeconds = 5.0;

    // The play in a fresh process (a child of this one), so that no play's process state
    // (its streams, ids, pools and services) reaches the next.
    Play PlayInChild(const std::function<void()>& change, const std::function<void()>& eachFrame) {
        const std::filesystem::path file = data.Path() / ("play-" + std::to_string(++plays_) + ".txt");
        const std::string text = testing_support::PlayInChild(file, [&] {
            const Play play = PlayFirstFights(change, eachFrame);
            std::string out;
            for (const std::string& digest : play.digests) out += "digest " + digest + "\n";
            for (const std::string& line : play.lines) out += "line " + line + "\n";
            return out;
        });
        Play play;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find('\n', at);
            const std::string line = text.substr(at, end - at);
            if (line.rfind("digest ", 0) == 0) play.digests.push_back(line.substr(7));
            if (line.rfind("line ", 0) == 0) play.lines.push_back(line.substr(5));
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return play;
    }

private:
    int plays_ = 0;

    // `change` runs once the game has started, `eachFrame` before every frame.
    Play PlayFirstFights(const std::function<void()>& change, const std::function<void()>& eachFrame) {
        testing_support::TempDir folder;
        app::AppOptions options;
        options.headless = true;
        options.seed = 1;
        options.dataDir = folder.Path().string();
        options.contentDir = (testing_support::SourceDir() / "content").string();
        app::PrepareProcess(options);
        app::StartGame();
        if (change) change();
        Play play;
        player = std::make_unique<KV::AutoPlayer>([&play](const std::string& line) { play.lines.push_back(line); });
        const auto decided = [&play] {
            int fights = 0;
            for (const std::string& line : play.lines) fights += line.rfind("battle ", 0) == 0;
            return fights;
        };
        int samples = 0;
        bool sampledEnd = false;
        for (int frame = 0; frame < 400 * 60 && decided() < Fights && !player->Done(); ++frame) {
            if (eachFrame) eachFrame();
            Frames(1);
            player->Step();
            KV::IBattleManager* manager = Manager();
            if (!manager) continue;
            const KV::BattleManagerMode state = manager->State();
            if (state == KV::BattleManagerMode::Playing) {
                sampledEnd = false;
                const int due = static_cast<int>(std::floor(manager->Body().Time() / SampleSeconds));
                if (due > samples) {
                    samples = due;
                    play.digests.push_back(KV::BattleDigest::Of(*manager).line);
                }
            } else if (state == KV::BattleManagerMode::Finish || state == KV::BattleManagerMode::Settlement) {
                if (!sampledEnd) play.digests.push_back("end " + KV::BattleDigest::Of(*manager).line);
                sampledEnd = true;
                samples = 0;
            }
        }
        player.reset();
        return play;
    }
};

// The fights' outcome depends on the seed only: not on whether the units' views are
// there, nor on where the damage numbers float, nor on what the rest of the process
// shows of it (the views' stream) or the ids the process gives out while a fight runs. Each play is a
// process of its own, so equal plays are also two processes giving the same lines.
TEST_F(BattleDigestTest, TheViewsAndCosmeticChangesLeaveTheFightsAsTheyWere) {
    const Play shown = PlayInChild(
        [] { KV::Services::Install<KV::IBattlePresentation>(std::make_unique<KV::BattlePresentation>()); }, {});
    ASSERT_EQ(std::count_if(shown.lines.begin(), shown.lines.end(),
                            [](const std::string& line) { return line.rfind("battle ", 0) == 0; }),
              Fights)
        << testing::PrintToString(shown.lines);
    ASSERT_GE(shown.digests.size(), 4u);

    const Play bare = PlayInChild(
        [] { KV::Services::Install<KV::IBattlePresentation>(std::make_unique<KV::NullBattlePresentation>()); }, {});
    EXPECT_EQ(bare.digests, shown.digests);
    EXPECT_EQ(bare.lines, shown.lines);

    const float left = Setting::DamageHUDFlxRandomLeft;
    const float right = Setting::DamageHUDFlxRandomRight;
    const Play moved = PlayInChild(
        [] {
            KV::Services::Install<KV::IBattlePresentation>(std::make_unique<KV::BattlePresentation>());
            Setting::DamageHUDFlxRandomLeft = -1.5f;
            Setting::DamageHUDFlxRandomRight = 1.5f;
        },
        [this] {
            // More shown while a fight is played: more draws of the views' stream and more
            // ids of the process's counter. (The run's own choices between fights, its
            // node tree, shops and rewards, draw from the process's stream, as they should:
            // a draw of that stream mid-fight changes the next rewards, not the fight.)
            const KV::IBattleManager* manager = Manager();
            if (!manager || manager->State() != KV::BattleManagerMode::Playing) return;
            KV::CosmeticRandom::Stream().Range(0, 1000);
            KV::IdGenerator::GenerateUniqueID();
        });
    Setting::DamageHUDFlxRandomLeft = left;
    Setting::DamageHUDFlxRandomRight = right;
    EXPECT_EQ(moved.digests, shown.digests);
    EXPECT_EQ(moved.lines, shown.lines);
}

} // namespace
