#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/UnitFactories.h"
#include "battle/units/base/UnitFactory.h"
#include "contracts/Services.h"
#include "core/define/Define.h"
#include "core/ecs/Hub.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progression/run/Reward.h"
#include "support/battle/FixtureTables.h"
#include "ui/battle/run/RunPagesTest.h"
#include "ui/rewards/RewardPagesRegistration.h"
#include "ui/rewards/reward/UIReward.h"

namespace package_view_test {

using IdList = KV::Reward::IdList;

// The reward page of the packaged content over the fixture's normal battle, with the
// packaged components, magics and English texts. The line-up is the fixture's three
// military units (1010, 1030, 1100) under their packaged names; 1200 and 1210 are
// further warriors that a unit package can offer, and 110 a hero.
class PackageViewTest : public run_pages_test::RunPagesTest {
protected:
    void SetUp() override {
        RunPagesTest::SetUp();
        engine::SystemLocale::SetOverride(engine::SystemLanguage::English);
        for (const char* table : {"Language.json", "Component.json", "Magic.json"})
            std::filesystem::copy_file(testing_support::SourceDir() / "content/Config" / table,
                                       Packaged() / "Config" / table,
                                       std::filesystem::copy_options::overwrite_existing);
        KV::Singleton<KV::LanguageVODictionary>::Dock().OnInit();
        KV::Singleton<KV::ComponentVODictionary>::Dock().OnInit();
        KV::Singleton<KV::MagicVODictionary>::Dock().OnInit();
        clock.Step(2);
        // Names, synopses and pictures of the packaged units.
        struct Named {
            std::int32_t id, name, synopsis;
        };
        for (const Named n : {Named{1010, 10010101, 10010104}, Named{1030, 10010301, 10010304},
                              Named{1100, 10011001, 10011004}, Named{1200, 10010101, 10010104},
                              Named{1210, 10010301, 10010304}, Named{110, 10001101, 10001104}}) {
            KV::UnitVO& vo = KV::doubles::FixtureTables::Unit(n.id, KV::UnitVO::FunctionWarrior, 100);
            vo.Name = n.name;
            vo.Synopsis = n.synopsis;
            vo.Icon = n.id;
        }
        KV::doubles::FixtureTables::Unit(110, KV::UnitVO::FunctionWarrior, 400).Subclass = 4;
        // The offers build their units and components through the model's factory links.
        KV::Services::Install<KV::IUnitFactory>(std::make_unique<KV::UnitFactories>());
        KV::RegisterRewardPages();
    }
    void TearDown() override {
        KV::Define::Setting::DefaultDeployHero = -1;
        engine::SystemLocale::SetOverride(std::nullopt);
        RunPagesTest::TearDown();
    }

    // Forgets what an earlier battle of the test granted to the run (permissions,
    // preset components, bench and magics).
    void FreshRun() {
        Save().TroopDeployBattlePermission.clear();
        Save().BuildingComponentState.clear();
        Save().TroopDeployControllerCache.clear();
        Save().GetMagicsInBattle.clear();
    }
    // The battle started and the reward page shown over it.
    KV::UIReward& Open() {
        StartBattle();
        // The run map would start its node by itself.
        KV::WQUIPage::ClosePage<KV::UINodeTree>();
        KV::UIReward* page = KV::WQUIPage::ShowPage<KV::UIReward>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    static std::shared_ptr<KV::Reward> Offer(KV::RewardType type, std::optional<IdList> units,
                                             std::optional<IdList> components, std::optional<IdList> targets,
                                             std::optional<IdList> magics, std::int32_t source = 7) {
        auto offer =
            std::make_shared<KV::Reward>(type, source, units, components, targets, magics, KV::RecordType::None, 0);
        // The targets as the offer plans them (the unit components take no plan through
        // the offer's contract yet).
        if (targets && offer->RewardedUnitComponents)
            for (std::size_t i = 0; i < offer->RewardedUnitComponents->size() && i < targets->size(); ++i)
                if (auto* c = dynamic_cast<KV::AUnitComponent*>((*offer->RewardedUnitComponents)[i]))
                    c->PlanToSetUnit((*targets)[i]);
        return offer;
    }
    // The offer as the win of a node shows it: alone, it opens the package view on the
    // next tick.
    void Show(KV::UIReward& page, const std::shared_ptr<KV::Reward>& offer) {
        Manager().Rewards({offer});
        const std::vector<std::int32_t> icons(8, 13);
        page.ShowRewards({offer}, &icons);
        clock.Step(2);
    }

    static std::vector<engine::GameObject*> Cards(KV::UIReward& page) {
        std::vector<engine::GameObject*> cards;
        for (auto& card : page.packageItems)
            if (card) cards.push_back(card.get());
        return cards;
    }
    static int Selected(KV::UIReward& page) {
        int on = 0;
        for (engine::GameObject* card : Cards(page))
            if (auto* toggle = card->GetComponent<engine::Toggle>(); toggle && toggle->isOn()) ++on;
        return on;
    }
    static std::string TextAt(engine::GameObject* go, const char* path) {
        engine::Transform* t = go ? go->transform().Find(path) : nullptr;
        auto* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    }
    static bool ShownAt(engine::GameObject* go, const char* path) {
        engine::Transform* t = go ? go->transform().Find(path) : nullptr;
        return t && t->gameObject().activeSelf();
    }
    void Confirm(KV::UIReward& page) {
        Click(page.Trigger(KV::E_UITrigger::PackageSelectConfirm_Reward_UIReward));
    }
    static int LiveUnits() { return KV::Singleton<KV::Hub<KV::AUnit>>::Dock().GetAllHubCount(); }
    static std::string Language(std::int32_t id) {
        return KV::Singleton<KV::LanguageVODictionary>::Dock().GetLanguageByTextID(id);
    }
};

} // namespace package_view_test
