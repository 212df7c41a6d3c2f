#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/manager/BattleModel.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/model/ModelLinks.h"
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
#include "engine/core/WallClock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "support/FrameworkTest.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/WidgetRegistration.h"
#include "ui/framework/page/WQUIPage.h"
#include "ui/framework/popup/UIPopUp.h"
#include "ui/framework/trigger/UIBaseTrigger.h"
#include "ui/lobby/shell/LobbyShellRegistration.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/lobby/top/TopPagesRegistration.h"
#include "ui/lobby/top/UIShotCut.h"

namespace testing_support {

// The lobby page of the packaged content on a portrait screen of 750 x 1334, over an
// open store in a temporary folder and the packaged tables, with the game's normal
// battle model. The battle flow's jump is counted instead of run. Set the saves up,
// then Open() the page.
class WorldPageTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Paths::SetPersistentFolder(persistent_.Path());
        engine::Paths::SetPackagedFolder(SourceDir() / "content");
        engine::SystemLocale::SetOverride(engine::SystemLanguage::English);
        engine::WallClock::Set(clock_);
        KV::ResetUiFrameworkState();
        engine::RegisterUiComponents();
        engine::RegisterRenderComponents();
        KV::RegisterUiFrameworkComponents();
        KV::RegisterUiWidgetComponents();
        KV::RegisterUiFrameworkPages();
        KV::RegisterLobbyShellPages();
        KV::RegisterTopPages();
        engine::Screen::SetSize(750, 1334);
        engine::UiSystem::Instance().SetScreenSize({750.f, 1334.f});
        engine::Resources::SetRoot(SourceDir() / "content/Resources");
        bool open = false;
        KV::DataBase::On([&open] { open = true; });
        for (int i = 0; i < 10 && !open; ++i) Frames(1);
        ASSERT_TRUE(open) << "the store did not open";
        KV::Singleton<KV::RecordCentre>::Dock().Active();
        KV::Singleton<KV::LanguageVODictionary>::Dock();
        KV::Singleton<KV::WorldVODictionary>::Dock();
        KV::Singleton<KV::ChallengeWorldVODictionary>::Dock();
        KV::Singleton<KV::MapVODictionary>::Dock();
        KV::Singleton<KV::LevelUpVODictionary>::Dock();
        KV::Singleton<KV::UnitVODictionary>::Dock();
        KV::Singleton<KV::StageReachRewardVODictionary>::Dock();
        Frames(2);
        KV::Singleton<KV::ModelLinks>::Dock().MakeBattle =
            [](KV::BattleType type) -> std::unique_ptr<KV::IBattleModel> {
            if (type == KV::BattleType::NormalBattle) return std::make_unique<KV::NormalBattle>();
            return nullptr;
        };
        KV::FlowProcess::RegisterJump(KV::GameState::BattleFlow, [this] { ++battleJumps; });
    }
    void TearDown() override {
        KV::FlowProcess::JumpAction().clear();
        KV::ResetUiFrameworkState();
        engine::SystemLocale::SetOverride(std::nullopt);
        engine::Screen::Reset();
        FrameworkTest::TearDown();
        engine::Paths::Reset();
    }

    // Shows the lobby page and lets its entry run.
    KV::UILobby& Open() {
        page = KV::WQUIPage::ShowPage<KV::UILobby>();
        EXPECT_NE(page, nullptr);
        Seconds(1.f);
        return *page;
    }
    void Seconds(float seconds, float dt = 0.05f) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }

    static KV::SaveObject& Normal() { return KV::Model::NormalSave(); }
    static KV::SaveObject& Challenge() { return KV::Model::ChallengeSave(); }
    // The normal save as its table holds it, once the writes so far are done.
    static KV::SaveObject Stored() {
        KV::Singleton<KV::DataBase>::Dock().Flush();
        return KV::SaveObject::Load("Save");
    }
    static void SetStamina(std::int32_t amount) {
        KV::RecordCentre::SetRecord(KV::RecordType::Physical, amount, 0);
    }
    static bool ShortcutShown() { return KV::WQUIPage::GetPageStatus<KV::UIShotCut>(); }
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
        clock_->AdvanceSeconds(1.0);
        engine::PointerEventData e;
        trigger->OnPointerClick(e);
    }
    // Presses the popup box's second option.
    void ConfirmPopUp() {
        KV::UIPopUp* popup = KV::WQUIPage::GetPage<KV::UIPopUp>();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->isBoxOn_B);
        clock_->AdvanceSeconds(1.0);
        engine::PointerEventData e;
        popup->Trigger(KV::E_UITrigger::Option02_PopFrame_UIPopUp)->OnPointerClick(e);
    }

    KV::UILobby* page = nullptr;
    int battleJumps = 0;

private:
    TempDir persistent_;
    std::shared_ptr<engine::ManualWallClock> clock_ = std::make_shared<engine::ManualWallClock>(1'700'000'000'000);
};

} // namespace testing_support
