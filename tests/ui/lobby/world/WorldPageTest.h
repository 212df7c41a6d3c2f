#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/core/BattleModel.h"
#include "battle/normal/BattleModels.h"
#include "contracts/Services.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/stage/StageReachRewardVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/NullServices.h"
#include "support/lobby/LobbyScreenTest.h"
#include "support/ui/SingleClick.h"
#include "uikit/WidgetRegistration.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/shell/LobbyShellRegistration.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/lobby/top/TopPagesRegistration.h"
#include "ui/lobby/top/UIShortcut.h"
#include "ui/lobby/top/WealthBar.h"

namespace testing_support {

// The lobby page with its wealth bar and shortcut popup over the packaged tables, with
// the game's normal battle model. The battle flow's jump is counted instead of run.
// Set the saves up, then Open() the page.
class WorldPageTest : public LobbyScreenTest {
protected:
    void SetUp() override {
        LobbyScreenTest::SetUp();
        KV::RegisterUiWidgetComponents();
        KV::RegisterLobbyShellPages();
        KV::RegisterTopPages();
        KV::Services::Install<KV::IWealthBar>(std::make_unique<KV::WealthBar>());
        KV::Singleton<KV::WorldVODictionary>::Dock();
        KV::Singleton<KV::ChallengeWorldVODictionary>::Dock();
        KV::Singleton<KV::MapVODictionary>::Dock();
        KV::Singleton<KV::LevelUpVODictionary>::Dock();
        KV::Singleton<KV::UnitVODictionary>::Dock();
        KV::Singleton<KV::StageReachRewardVODictionary>::Dock();
        Frames(2);
        KV::Services::Install<KV::IBattleModels>(std::make_unique<KV::BattleModels>());
    }

    // Shows the lobby page and lets its entry run.
    KV::UILobby& Open() {
        page = KV::WQUIPage::ShowPage<KV::UILobby>();
        EXPECT_NE(page, nullptr);
        Seconds(1.f);
        return *page;
    }

    static KV::SaveObject& Normal() { return KV::Model::NormalSave(); }
    static KV::SaveObject& Challenge() { return KV::Model::ChallengeSave(); }
    // The normal save as its table holds it, once the writes so far are done.
    static KV::SaveObject Stored() {
        Flush();
        return KV::SaveObject::Load("Save");
    }
    static void SetStamina(std::int32_t amount) {
        KV::RecordCentre::SetRecord(KV::RecordType::Physical, amount, 0);
    }
    static bool ShortcutShown() { return KV::WQUIPage::GetPageStatus<KV::UIShortcut>(); }
    static std::int32_t Stamina() { return KV::RecordCentre::CheckRecord(KV::RecordType::Physical, 0); }

    // A part of the page's content strip.
    engine::Transform* Part(const std::string& path) const {
        engine::Transform* content = page && page->contentT ? page->contentT.get() : nullptr;
        return content ? content->Find(path) : nullptr;
    }
    bool Shown(const std::string& path) const {
        engine::Transform* t = Part(path);
        return t && t->gameObject().activeSelf();
    }
    std::string Text(const std::string& path) const {
        engine::Transform* t = Part(path);
        auto* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<no text at " + path + ">");
    }
    // Clicks the control at `path` through its trigger.
    void Click(const std::string& path) {
        engine::Transform* t = Part(path);
        ASSERT_NE(t, nullptr) << path;
        auto* trigger = t->gameObject().GetComponent<KV::UIBaseTrigger>();
        ASSERT_NE(trigger, nullptr) << path;
        clock->AdvanceSeconds(1.0);
        testing_support::SingleClick(*trigger);
    }
    // Presses the popup box's second option.
    void ConfirmPopUp() {
        KV::UIPopUp* popup = KV::WQUIPage::GetPage<KV::UIPopUp>();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->isBoxOn_B);
        clock->AdvanceSeconds(1.0);
        testing_support::SingleClick(*popup->Trigger(KV::E_UITrigger::Option02_PopFrame_UIPopUp));
    }

    KV::UILobby* page = nullptr;
    // The jumps to the battle flow the pages asked for.
    static int BattleJumps() { return TestFlowJumps().JumpsTo(KV::GameState::BattleFlow); }

};

} // namespace testing_support
