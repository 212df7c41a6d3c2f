#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/store/RecordCentre.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/run/Shop.h"
#include "ui/battle/run/RunPagesTest.h"
#include "ui/battle/shop/ShopPagesRegistration.h"
#include "ui/battle/shop/UIShop.h"
#include "uikit/popup/UIPopUp.h"

namespace shop_page_test {

// Drop details of the packaged tables: unit 1030, component 1 (quality 1), perk 3
// (kind 2), 5 and 1 life points.
inline constexpr std::int32_t Unit1030 = 7;
inline constexpr std::int32_t Component1 = 9;
inline constexpr std::int32_t Perk3 = 16;
inline constexpr std::int32_t Life5 = 19;
inline constexpr std::int32_t Life1 = 20;

// The shop page of the packaged content over the run pages' fixture battle: the
// packaged component, perk, drop and stage-reward tables, and a shop node whose slots
// a test chooses; the run map opens it as a player's node start does.
class ShopPageTest : public run_pages_test::RunPagesTest {
protected:
    static constexpr std::int32_t Normal = 1;
    void SetUp() override {
        RunPagesTest::SetUp();
        for (const char* name : {"Component.json", "Magic.json", "Drop.json", "DropDetail.json", "StageReward.json"})
            Write(name, Packaged(name));
        KV::Singleton<KV::ComponentVODictionary>::Dock().OnInit();
        KV::Singleton<KV::MagicVODictionary>::Dock().OnInit();
        KV::Singleton<KV::DropVODictionary>::Dock().OnInit();
        KV::Singleton<KV::StageRewardVODictionary>::Dock().OnInit();
        clock.Step(2);
        KV::RegisterShopPages();
        KV::Services::Install<KV::IRunNodePages>(std::make_unique<ShopNodePages>());
    }

    // The run's node pages with the real in-run shop; the others open nothing.
    class ShopNodePages final : public KV::IRunNodePages {
    public:
        void OnAssign(std::int32_t) override {}
        void OnFail(std::int32_t) override {}
        void ShowShop() override { KV::WQUIPage::ShowPage<KV::UIShop>(); }
        void ShowReward(const RewardOffer&) override {}
    };

    static std::string Packaged(const char* name) {
        std::ifstream in(testing_support::SourceDir() / "content/Config" / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The battle at a shop node of these slots, its page opened by the run map, with
    // `stars` battle stars, camp life `life` of `most` and the bench text `bench`.
    KV::UIShop& Open(std::vector<KV::ShopVo> slots, std::int32_t stars, const std::string& bench = "CT||||",
                     std::int32_t life = 3, std::int32_t most = 3) {
        if (!KV::Model::Battle() || !KV::Model::Battle()->Manager()) StartBattle();
        KV::RecordCentre::SetRecord(KV::RecordType::BattleStar, stars, Normal);
        KV::RecordCentre::SetRecord(KV::RecordType::BattleCampHPMax, most, Normal);
        KV::RecordCentre::SetRecord(KV::RecordType::BattleCampHP, life, Normal);
        Save().TroopDeployControllerCache = bench;
        KV::Node* node = Tree().GetCurNode();
        node->type = 4;
        node->reward = 110;
        node->dropDetailId = std::move(slots);
        KV::WQUIPage::ShowPage<KV::UINodeTree>();
        KV::WQUIPage::GetPage<KV::UINodeTreeSingleLineProceed>()->NextDoor();
        KV::UIShop* page = KV::WQUIPage::GetPage<KV::UIShop>();
        EXPECT_TRUE(page && page->isActivated);
        clock.Advance(0.7f);
        return *page;
    }

    static engine::GameObject* Content(KV::UIShop& page, std::size_t card) {
        return card < page.cardContentTFs.size() ? KV::UIShop::ContentOf(page.cardContentTFs[card].get()) : nullptr;
    }
    static engine::GameObject* Part(KV::UIShop& page, std::size_t card, const char* path) {
        engine::GameObject* content = Content(page, card);
        engine::Transform* t = content ? content->transform().Find(path) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    static std::string TextOf(KV::UIShop& page, std::size_t card, const char* path) {
        engine::GameObject* go = Part(page, card, path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    static bool Visible(KV::UIShop& page, std::size_t card, const char* path) {
        engine::GameObject* go = Part(page, card, path);
        return go && go->activeSelf();
    }
    // The buy button takes clicks and has its own look.
    static bool BuyEnabled(KV::UIShop& page, std::size_t card) {
        engine::GameObject* buy = Part(page, card, "buy");
        auto* trigger = buy ? buy->GetComponent<KV::UIBaseTrigger>() : nullptr;
        auto* image = buy ? buy->GetComponent<engine::Image>() : nullptr;
        const bool enabled = trigger && trigger->enabled();
        EXPECT_EQ(enabled, image && !image->material()) << "the buy button's look differs from its state";
        return enabled;
    }
    // A player's click on the buy button, enabled or not (the step checks again).
    void Buy(KV::UIShop& page, std::size_t card) {
        engine::GameObject* buy = Part(page, card, "buy");
        ASSERT_NE(buy, nullptr);
        KV::UIBaseTrigger* trigger = KV::UIBaseTrigger::Get(buy);
        trigger->onClick.Invoke(buy);
    }
    static std::int32_t Stars() { return KV::RecordCentre::CheckRecord(KV::RecordType::BattleStar, Normal); }
    static std::int32_t Life() { return KV::RecordCentre::CheckRecord(KV::RecordType::BattleCampHP, Normal); }
    static std::string Tip() {
        KV::UIPopUp* popup = KV::WQUIPage::GetPage<KV::UIPopUp>();
        return popup && KV::WQUIPage::GetPageStatus<KV::UIPopUp>() ? popup->curTipText : "";
    }
    static std::string Text(std::int32_t id) {
        return KV::Singleton<KV::LanguageVODictionary>::Dock().GetLanguageByTextID(id);
    }
};

} // namespace shop_page_test
