#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/helpers/TimeHelper.h"
#include "core/hub/SingletonHub.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/level/PlayerLevelVODictionary.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"
#include "progression/lobby/Gift.h"
#include "support/FrameworkTest.h"
#include "support/PortraitUi.h"
#include "uikit/UiFrameworkRegistration.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/root/WQUIRoot.h"

namespace testing_support {

// English; with BASTION_SCREENSHOT_LANGUAGE=CN the pages show in Chinese, so that the
// pictures of the screenshot tests can be looked at in both languages (the tests' own
// text checks expect English).
inline engine::SystemLanguage ScreenshotLanguage() {
    const char* code = std::getenv("BASTION_SCREENSHOT_LANGUAGE");
    return code && std::string(code) == "CN" ? engine::SystemLanguage::ChineseSimplified : engine::SystemLanguage::English;
}

// The lobby's pages over the packaged content on a portrait screen of 750 x 1334: an
// open store in a fresh data folder, the records and the gift store running, the mall,
// drop, language and player level tables loaded, the tables writing into the current
// save, the English texts and a calendar clock that moves only when told to. Game time
// runs by Frames / Seconds.
class LobbyScreenTest : public FrameworkTest {
protected:
    // 2026-09-01 12:00:00 UTC.
    static constexpr std::int64_t kStart = 1788264000;

    void SetUp() override {
        FrameworkTest::SetUp();
        // The data folder and the language first: the UI root stores the language.
        engine::Paths::SetPackagedFolder(SourceDir() / "content");
        engine::Paths::SetPersistentFolder(persistent_.Path());
        engine::SystemLocale::SetOverride(ScreenshotLanguage());
        OpenPortraitUi();
        clock = std::make_shared<engine::ManualWallClock>(kStart * 1000, 0);
        engine::WallClock::Set(clock);
        KV::TimeHelper::ResetCache();
        bool ready = false;
        KV::DataBase::On([&ready] { ready = true; });
        for (int i = 0; i < 10 && !ready; ++i) Frames(1);
        ASSERT_TRUE(ready) << "the store did not open";
        KV::Singleton<KV::RecordCentre>::Dock().Active();
        KV::Singleton<KV::RechargeVODictionary>::Dock();
        // The daily sells roll their goods from the drop table into the current save.
        KV::Singleton<KV::DropVODictionary>::Dock();
        KV::Model::LinkCurrentSave();
        KV::Singleton<KV::LanguageVODictionary>::Dock();
        KV::Singleton<KV::PlayerLevelVODictionary>::Dock();
        KV::Singleton<KV::SpriteDictionary>::Dock();
        Frames(2);
        KV::Singleton<KV::Gift>::Dock().Active();
        KV::WQUIRoot::Instance();
        Frames(1);
    }
    void TearDown() override {
        KV::ResetUiFrameworkState();
        engine::SystemLocale::SetOverride(std::nullopt);
        FrameworkTest::TearDown();
        engine::Paths::Reset();
        engine::Screen::Reset();
        KV::TimeHelper::ResetCache();
    }
    // Runs frames for `seconds` of game time in steps of `dt`; the calendar clock
    // moves along with it.
    void Seconds(float seconds, float dt = 0.05f) {
        const int n = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < n; ++i) {
            clock->AdvanceSeconds(dt);
            Frames(1, dt);
        }
    }
    // Moves the calendar clock alone (time spent away from the game).
    void Away(std::int64_t seconds) { clock->SetUtcMilliseconds(clock->UtcMilliseconds() + seconds * 1000); }
    std::int64_t Now() const { return clock->UtcMilliseconds() / 1000; }
    // Waits for every queued write.
    static void Flush() { KV::Singleton<KV::DataBase>::Dock().Flush(); }
    std::filesystem::path DbFile() const { return persistent_.Path() / "database.db"; }
    // The last floating tip, cleared.
    static std::string TakeTip() {
        KV::UIPopUp* popup = KV::WQUIPage::GetPage<KV::UIPopUp>();
        if (!popup || !popup->isTipsOn) return {};
        std::string tip = popup->curTipText;
        popup->CloseTips();
        return tip;
    }

    std::shared_ptr<engine::ManualWallClock> clock;

private:
    TempDir persistent_;
};

} // namespace testing_support
