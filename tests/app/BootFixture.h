#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Boot.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/flows/FlowHost.h"
#include "app/flows/GameFlowHost.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "data/model/Model.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "support/FrameworkTest.h"
#include "support/NullServices.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/root/WQUIRoot.h"

namespace testing_support {

// Calls made on the battle model and the screens, in order.
using CallLog = std::vector<std::string>;

// A battle model that notes what the flows ask of it.
class RecordingBattleModel : public KV::IBattleModel {
public:
    RecordingBattleModel(KV::BattleType type, CallLog& log) : type_(type), log_(log) {}
    KV::BattleType BattleType() const override { return type_; }
    std::int32_t MassifType() const override { return massif_; }
    const std::string& BattleMusic() const override { return music_; }
    KV::IBattleManager* Manager() const override { return nullptr; }
    KV::IBattleController* Controller() const override { return nullptr; }
    const KV::WorldVO* WorldVO() const override { return nullptr; }
    KV::MagicObject* MagicObj() const override { return nullptr; }
    KV::NodeTree* Tree() const override { return nullptr; }
    void SetMassifType(std::int32_t type) override {
        massif_ = type < 0 ? 0 : type;
        log_.push_back("SetMassifType " + std::to_string(type));
    }
    void SetMusic(const std::string& clipName) override {
        music_ = clipName;
        log_.push_back("SetMusic " + clipName);
    }
    void AnalysePreDeployTroop() override { log_.push_back("AnlysPreDeployTroop"); }
    void RefreshMapState() override { log_.push_back("RefreshMapState"); }
    void Init() override { log_.push_back("Init"); }
    void End() override {
        massif_ = -1;
        log_.push_back("End");
    }

private:
    KV::BattleType type_;
    CallLog& log_;
    std::int32_t massif_ = -1;
    std::string music_;
};

class RecordingPages : public KV::IFlowPages {
public:
    explicit RecordingPages(CallLog& log) : log_(log) {}
    void CloseAllPages() override { log_.push_back("CloseAllPages"); }
    void ShowLobbyPages() override { log_.push_back("ShowLobbyPages"); }
    void CloseHud() override { log_.push_back("CloseHud"); }
    bool HideStaminaCountdown() override {
        log_.push_back("HideStaminaCountdown");
        return true;
    }
    void ShowStaminaCountdown() override { log_.push_back("ShowStaminaCountdown"); }
    void RefreshOnResume() override { log_.push_back("RefreshOnResume"); }

private:
    CallLog& log_;
};

// The game's flow host with the pages, the saves, the releases and the equipment
// service's start recorded in their place.
class RecordingHost : public KV::GameFlowHost {
public:
    explicit RecordingHost(CallLog& log) : pages_(log), log_(log) {}
    KV::IFlowPages& Pages() override { return pages_; }
    void ActivateEquipSystem() override { log_.push_back("EquipSystem.Active"); }
    void SaveGiftsAndLevels() override { log_.push_back("saveGiftsAndLevels"); }
    void ReleaseUnitFactories() override { log_.push_back("releaseUnitFactories"); }

private:
    RecordingPages pages_;
    CallLog& log_;
};

// Boots of the game on a fresh data folder with the packaged content.
class BootTest : public FrameworkTest {
protected:
    // The start-up steps are info lines.
    void SetUp() override {
        FrameworkTest::SetUp();
        ResetPages();
        engine::log::SetLevel(spdlog::level::info);
    }
    void TearDown() override {
        engine::log::SetLevel(spdlog::level::warn);
        // The resource sets are static: leave none behind for the next test.
        KV::Source::Battle::Release(-1);
        KV::Source::Lobby::UnitHeroPreviewPrefabs.reset();
        KV::Source::Public::Release();
        FrameworkTest::TearDown();
        ResetPages();
    }
    // The page table and the UI root outlive a process reset; the page classes stay.
    static void ResetPages() {
        KV::WQUIPage::ResetAll();
        KV::WQUIRoot::ResetStatics();
    }
    void Prepare() {
        app::AppOptions options;
        options.headless = true;
        options.dataDir = data.Path().string();
        options.contentDir = (SourceDir() / "content").string();
        options.seed = seed;
        app::PrepareProcess(options);
    }
    void Boot() {
        Prepare();
        app::StartGame();
    }
    // Boots with recording doubles for the battle models and the screens.
    void BootWithDoubles() {
        Prepare();
        KV::FlowHost::Install(std::make_unique<RecordingHost>(calls));
        app::StartGame([this] {
            testing_support::TestBattleModels().make = [this](KV::BattleType type) {
                return std::make_unique<RecordingBattleModel>(type, calls);
            };
        });
    }
    // The quit passes, then a fresh process state (the data folder stays).
    void QuitAndRestart() {
        engine::Application::Instance().Quit();
        ResetProcessState();
        ResetPages();
    }

    TempDir data;
    CallLog calls;
    // The run's seed; none picks one.
    std::optional<std::uint64_t> seed;
};

// Boots of the game played through its pages: by the automatic player and by the
// test's own finger. The player, the input's and the UI's frame hooks go with each
// test, and so does a change the test made to the default line-up of a new save.
class PlayedBootTest : public BootTest {
protected:
    // The placeholder map view warns about every cell it has no art for.
    void SetUp() override {
        BootTest::SetUp();
        engine::log::SetLevel(spdlog::level::err);
    }
    void TearDown() override {
        player.reset();
        KV::Define::Setting::DefaultDeployMilitary = lineUp_;
        engine::Input::Reset();
        engine::UiSystem::Reset();
        BootTest::TearDown();
    }
    // The manager of the battle under way, or none.
    static KV::IBattleManager* Manager() {
        KV::IBattleModel* battle = KV::Model::Battle();
        return battle ? battle->Manager() : nullptr;
    }

    std::unique_ptr<KV::AutoPlayer> player;

private:
    std::vector<std::int32_t> lineUp_ = KV::Define::Setting::DefaultDeployMilitary;
};

} // namespace testing_support
