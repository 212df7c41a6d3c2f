#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitFactories.h"
#include "contracts/Services.h"
#include "data/store/RecordCentre.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/SDK.h"
#include "platform/TestSDKAdapter.h"
#include "progression/run/Reward.h"
#include "ui/battle/run/RunPagesTest.h"
#include "ui/lobby/top/TopPagesRegistration.h"
#include "ui/rewards/BattleRewardPage.h"
#include "ui/rewards/RewardPagesRegistration.h"
#include "ui/rewards/reward/UIReward.h"
#include "ui/lobby/top/WealthBar.h"
#include "contracts/IBattleRewardPage.h"
#include "contracts/Services.h"

namespace reward_test {

// The reward page of the packaged content over a real normal battle at its first
// node (its model, manager and stage tree, the manual clock), with the real wealth
// bar, the rewarded videos of the SDK's test double, and drop 500 rolling 10 battle
// stars.
class RewardPageTest : public run_pages_test::RunPagesTest {
protected:
    static constexpr std::int32_t Normal = static_cast<std::int32_t>(KV::BattleType::NormalBattle);
    static constexpr std::int32_t StarDrop = 500;

    void SetUp() override {
        RunPagesTest::SetUp();
        KV::SingletonHub::Instance().Register(typeid(KV::SDK),
                                              std::make_unique<KV::SDK>(std::make_unique<KV::TestSDKAdapter>()));
        Write("Drop.json", R"({"Data":[{"ID":1,"DropID":500,"Detail":[{"GroupID":1,"Probability":1}]}]})");
        Write("DropDetail.json", R"({"Data":[
            {"ID":101,"GroupID":1,"Probability":1,"RewardType":2,"RewardValue":10,"RewardValue2":0}]})");
        auto& drops = KV::Singleton<KV::DropVODictionary>::Dock();
        drops.InitDrops("/Drop.json");
        drops.InitDetails("/DropDetail.json");
        // The packaged texts, in English.
        std::filesystem::copy_file(testing_support::SourceDir() / "content/Config/Language.json",
                                   Packaged() / "Config/Language.json",
                                   std::filesystem::copy_options::overwrite_existing);
        KV::LanguageVODictionary::Area = KV::LanguageArea::English;
        KV::Singleton<KV::LanguageVODictionary>::Dock();
        clock.Step(1);
        KV::LanguageVODictionary::Area = KV::LanguageArea::English;
        // The offers build their units and components with the real factories.
        KV::Services::Install<KV::IUnitFactory>(std::make_unique<KV::UnitFactories>());
        KV::RegisterTopPages();
        KV::Services::Install<KV::IWealthBar>(std::make_unique<KV::WealthBar>());
        KV::RegisterRewardPages();
        KV::Services::Install<KV::IBattleRewardPage>(std::make_unique<KV::BattleRewardPage>());
        StartBattle();
        node = Tree().GetCurNode();
        ASSERT_NE(node, nullptr);
    }

    static std::shared_ptr<KV::Reward> Wealth(KV::RecordType type, std::int32_t amount, std::int32_t source = 0,
                                              KV::RewardType kind = KV::RewardType::Wealth) {
        return std::make_shared<KV::Reward>(kind, source, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                            type, amount);
    }

    // The page shown with the offers as the battle's win shows it; its first view
    // opens on the next tick.
    KV::UIReward& Show(const KV::UIReward::RewardList& offers, std::vector<std::int32_t> icons = {}) {
        Manager().Rewards(offers);
        EXPECT_TRUE(KV::Services::Get<KV::IBattleRewardPage>().ShowRewards(Manager().Rewards(), icons));
        clock.Step(2);
        KV::UIReward* page = KV::WQUIPage::GetPage<KV::UIReward>();
        EXPECT_TRUE(page && page->isActivated);
        return *page;
    }
    // The option object of an offer, or none.
    static engine::GameObject* Option(KV::UIReward& page, const std::shared_ptr<KV::Reward>& offer) {
        for (const auto& option : page.RewardMainActionItems)
            if (option.Key == offer) return option.Value.get();
        return nullptr;
    }
    // A player's tap on an option.
    static void Tap(KV::UIReward& page, const std::shared_ptr<KV::Reward>& offer) {
        engine::GameObject* option = Option(page, offer);
        ASSERT_NE(option, nullptr);
        Click(&option->transform().Find("Button")->gameObject());
    }
    static std::int32_t Record(KV::RecordType type, std::int32_t tag = 0) {
        return KV::RecordCentre::CheckRecord(type, tag);
    }
    static std::string Text(const std::string& path, engine::GameObject* go) {
        engine::Transform* t = go ? go->transform().Find(path) : nullptr;
        auto* label = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        return label ? label->text() : std::string("<no text at ") + path + ">";
    }
    static std::string Language(std::int32_t id) {
        return KV::Singleton<KV::LanguageVODictionary>::Dock().GetLanguageByTextID(id);
    }
    static bool Active(const engine::Transform* t) { return t && t->gameObject().activeInHierarchy(); }
    static bool Active(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    // The tap on a trigger of the page.
    static void Press(KV::UIReward& page, KV::E_UITrigger name) { Click(page.Trigger(name)); }

    KV::Node* node = nullptr;
};

} // namespace reward_test
