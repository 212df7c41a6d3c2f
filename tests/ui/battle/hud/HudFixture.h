#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/combat/effects/EffectComponents.h"
#include "contracts/IFightHud.h"
#include "contracts/Services.h"
#include "ui/battle/hud/FightHud.h"
#include "contracts/BattleType.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventData.h"
#include "support/battle/FieldBattleManager.h"
#include "support/ui/SingleClick.h"
#include "tests/data/model/ModelFakes.h"
#include "ui/battle/hud/HudPagesRegistration.h"
#include "ui/battle/hud/UIBattleSetter.h"
#include "uikit/UiFrameworkFixture.h"
#include "uikit/UiFrameworkRegistration.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/root/WQUIRoot.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/battle/hud/ControllerHud.h"

namespace hud_test {

// The battle pages over the packaged content on the framework tests' portrait screen:
// an open store with its records, the language table, a battle model of the chosen
// type whose manager is a FieldBattleManager, and the HUD's links filled as at start.
class HudTest : public ui_framework_test::UiFrameworkTest {
protected:
    void SetUp() override {
        UiFrameworkTest::SetUp();
        KV::RegisterUiFrameworkPages();
        KV::RegisterEffectComponents();
        bool open = false;
        KV::DataBase::On([&open] { open = true; });
        for (int i = 0; i < 10 && !open; ++i) Frames(1);
        ASSERT_TRUE(open) << "the store did not open";
        KV::Singleton<KV::RecordCentre>::Dock().Active();
        KV::Singleton<KV::LanguageVODictionary>::Dock();
        UseBattle(KV::BattleType::NormalBattle);
        KV::RegisterHudPages();
        KV::Services::Install<KV::IFightHud>(std::make_unique<KV::FightHud>());
        KV::Services::Install<KV::IControllerHud>(std::make_unique<KV::ControllerHud>());
        KV::WQUIRoot::Instance();
        Frames(2);
    }
    void TearDown() override {
        KV::Model::Battle(nullptr);
        engine::Screen::Reset();
        UiFrameworkTest::TearDown();
        engine::Paths::Reset();
    }

    // A battle model whose gate to play is set by the test.
    class GateBattle : public KV::doubles::FakeBattleModel {
    public:
        using FakeBattleModel::FakeBattleModel;
        std::int32_t ToPlayGate() const override { return gate; }
        std::int32_t gate = 1;
    };

    // The current battle becomes one of that type, with the same manager.
    void UseBattle(KV::BattleType type) {
        battle = std::make_unique<GateBattle>(type);
        battle->manager = &manager;
        manager.JoinRun(battle.get());
        KV::Model::Battle(battle.get());
    }
    std::int32_t Tag() const { return static_cast<std::int32_t>(battle->BattleType()); }

    // The HUD as the battle shows it for the deployment.
    KV::UIBattleSetter& Deploy() {
        KV::Services::Get<KV::IFightHud>().OnDeploy();
        KV::UIBattleSetter* page = KV::WQUIPage::GetPage<KV::UIBattleSetter>();
        EXPECT_TRUE(page && page->isActive());
        return *page;
    }
    // The fight start as the input controller runs it: the page closes, then opens
    // again in the fight phase.
    KV::UIBattleSetter& StartFight() {
        KV::ControllerHud hud;
        hud.CloseDeployPage();
        hud.OnStartFight();
        return *KV::WQUIPage::GetPage<KV::UIBattleSetter>();
    }

    // An object of a page by path, and whether it shows itself.
    static engine::GameObject* Find(const KV::WQUIPage& page, const std::string& path) {
        engine::Transform* t = page.transform() ? page.transform()->Find(path) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? &t->gameObject() : nullptr;
    }
    static bool Shown(const KV::WQUIPage& page, const std::string& path) {
        engine::GameObject* go = Find(page, path);
        return go && go->activeSelf();
    }
    // A plain click on an object's pointer relay.
    void Click(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        testing_support::SingleClick(*KV::UIBaseTrigger::Get(go));
    }
    static std::string Language(std::int32_t id) {
        return KV::Singleton<KV::LanguageVODictionary>::Dock().GetLanguageByTextID(id);
    }

    KV::doubles::FieldBattleManager manager;
    std::unique_ptr<GateBattle> battle;
};

} // namespace hud_test
