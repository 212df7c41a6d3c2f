/*
 * Builds a preview unit for the distinct unit ids of the player's troop, and rolls the shop's
 * offers again in exchange for a video. AwakeRefresh wires the button and the SDK events, and
 * availability answers then flow into SetAdBtnState. A click runs OnRefreshClick, whose ShowAD
 * callback creates a new Shop for the current node and passes it to RefreshShop. That shrinks the
 * cards, redraws them at zero scale and grows them again.
 */
#include "battle/units/base/IUnitReadout.h"
#include "battle/units/base/UnitFactory.h"
#include "contracts/Combater.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/ITroop.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "data/model/Model.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/SDK.h"
#include "progression/run/NodeTree.h"
#include "progression/run/Shop.h"
#include "ui/widgets/CallPageParts.h"
#include "ui/battle/shop/UIShop.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"

// The shop's preview units of the line-up and its video refresh of the offers.

namespace KV {
namespace {

// Length of one half of the card change: 0.2 to shrink plus 0.2 to grow, so a card is back at full
// size after about 0.4.
constexpr float RefreshTime = 0.2f;
constexpr const char* AdKey = "ClickAD";
constexpr const char* AdClickCount = "ADClickCount";
constexpr const char* AdSuccess = "SuccesLookAd";
constexpr const char* AdPlacement = "RefreshShop";
constexpr const char* AdSuccessPlacement = "RefreshLevelReward";

// Accepts a null object or one without an Image. Ungreying sets a null material, not whichever one
// the image had before.
void SetGrey(engine::GameObject* go, bool grey) {
    if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr)
        image->SetMaterial(grey ? Source::Public::UIGrayMaterial() : nullptr);
}

} // namespace

void UIShop::GetAllTempUnits() {
    // Comes before the lookups, so the release happens even when there is no battle, manager or
    // troop.
    ReleaseTempUnits();
    IBattleModel* battle = Model::Battle();
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    const ITroop* troop = manager ? manager->PlayerTroop() : nullptr;
    if (!troop) return;
    troop->ForEach([this, manager](std::int32_t unitId) {
        // One preview per id: a troop of 3, 3, 5 gives two units. A failed build is not recorded,
        // so a second copy of that id is tried again.
        if (allTemps.contains(unitId)) return;
        UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
        // Written to the local copy, and before BuildUnit, which receives the identity as part of
        // vo.
        vo.CombaterIdentity = static_cast<std::int32_t>(Combater::Player);
        AUnit* unit = UnitFactory::BuildUnit(&manager->Body(), vo);
        if (!unit) return;
        manager->PreSetUnitComponent(IUnitReadout::UnitOf(unit));
        allTemps[unitId] = unit;
    });
}

void UIShop::AwakeRefresh() {
    engine::Transform* button = transform()->Find("btnGroup/New");
    NewBtn = button ? &button->gameObject() : nullptr;
    // Without the button the SDK handlers below are not set either.
    if (!NewBtn) return;
    UIBaseTrigger::Get(NewBtn.get())->onClick.Set(Guarded([](UIShop& page, engine::GameObject*) { page.OnRefreshClick(); }));
    if (engine::Transform* text = button->Find("Text"))
        if (auto* label = text->gameObject().GetComponent<engine::Text>())
            label->SetText(Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(RefreshLabel));
    SDK& sdk = Singleton<SDK>::Dock();
    // A load event can only enable the button, while HaveAD's answer sets it either way.
    sdk.SetLoadADEvent(Guarded([](UIShop& page, const std::string&) { page.SetAdBtnState(true); }), {});
    sdk.HaveAD(Guarded([](UIShop& page, bool available) { page.SetAdBtnState(available); }));
    sdk.SetCloseADEvent([](const std::string&) {
        if (WQUIPage::GetPageStatus<UIPopUp>()) WQUIPage::ClosePage<UIPopUp>();
        Singleton<SDK>::Dock().IsHaveAd();
    });
}

void UIShop::ShowRefreshButton() {
    // Brings back the button that a successful refresh hides.
    if (NewBtn) NewBtn->SetActive(true);
    Singleton<SDK>::Dock().IsHaveAd();
}

void UIShop::SetAdBtnState(bool isActive) {
    engine::GameObject* button = NewBtn.get();
    if (!button) return;
    // The root image and the one on "face" are greyed separately; the trigger is switched as well,
    // so the look and the clickability change together.
    SetGrey(button, !isActive);
    if (engine::Transform* face = button->transform().Find("face")) SetGrey(&face->gameObject(), !isActive);
    UIBaseTrigger::Get(button)->SetEnabled(isActive);
    if (engine::Transform* text = button->transform().Find("Text"))
        if (auto* label = text->gameObject().GetComponent<engine::Text>())
            label->SetText(
                Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(isActive ? RefreshLabel : NoVideoLabel));
}

void UIShop::OnRefreshClick() {
    SDK& sdk = Singleton<SDK>::Dock();
    // Sent before the video starts, so it counts clicks; the success event goes out only after the
    // offers have been rolled.
    sdk.Custom(AdKey, AdClickCount, AdPlacement);
    sdk.ShowAD(
        Guarded([](UIShop& page, const std::string&, const std::string&, float) {
            // Looked up when the callback runs, not at the click, so the reward comes from the
            // node that is current then.
            IBattleModel* battle = Model::Battle();
            NodeTree* tree = battle ? battle->Tree() : nullptr;
            const Node* node = tree ? tree->GetCurNode() : nullptr;
            if (!node) {
                engine::log::Warning("[UI] UIShop: the run has no current node; the offers are not rolled again");
                return;
            }
            Shop::CreateShop(node->reward);
            page.RefreshShop(Shop::Obj());
            // Allows one refresh until ShowRefreshButton shows the button again.
            if (page.NewBtn) page.NewBtn->SetActive(false);
            Singleton<SDK>::Dock().Custom(AdKey, AdSuccess, AdSuccessPlacement);
        }),
        {});
}

void UIShop::RefreshShop(Shop* shop) {
    // A null shop closes the page instead of leaving the old offers on it.
    if (!shop) {
        WQUIPage::ClosePage(this);
        return;
    }
    // The old offers' units, components and detail lines go before the shrinking starts; new
    // content arrives card by card as each shrink completes.
    ReleaseShopUnits();
    ReleaseShopComponents();
    componentShots.clear();
    DestroyDetailLines();
    for (std::size_t i = 0; i < cardContentTFs.size(); ++i) {
        engine::GameObject* card = cardContentTFs[i].get();
        if (!card) continue;
        auto shrink = engine::Tweens::Scale(card->transform(), 0.f, RefreshTime);
        // Captures the index, not the card, because the list may be shorter or the card gone when
        // the shrink ends.
        shrink->OnComplete(Guarded([i](UIShop& page) {
            engine::GameObject* again = i < page.cardContentTFs.size() ? page.cardContentTFs[i].get() : nullptr;
            if (!again) return;
            page.tweens_.push_back(engine::Tweens::Scale(again->transform(), 1.f, RefreshTime));
            // Reads the shop again, so one created during the shrink is the one drawn. With 3
            // offers and 4 cards, index 3 has no entry and DrawCard gets null.
            const Shop* now = Shop::Obj();
            const ShopVo* vo = now && i < now->shops.size() ? &now->shops[i] : nullptr;
            if (vo && vo->dropDetailId != Shop::NullDropDetailId)
                if (engine::GameObject* content = ContentOf(again))
                    CallPageParts::SetSprite(content, "buy/Image", "icon_BattleStar");
            page.DrawCard(again, vo);
        }));
        tweens_.push_back(shrink);
    }
}

} // namespace KV
