/*
 * Gives callers one set of page operations and passes each on to the part that does the work. The
 * parts differ in when they exist: level-up calls are ignored until InitLevelUpView has run, shop
 * calls create the panel on demand, and the world, challenge, farm and settings calls expect their
 * part to be there already. Gift clocks and video rows are handled here directly, on the page's
 * own GiftHandles and RechargeViewGos.
 */
#include "ui/lobby/shell/UILobby.h"

#include <memory>

#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UnitPortrait.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/farm/LobbyFarmButton.h"
#include "ui/lobby/levelup/LobbyLevelUp.h"
#include "ui/lobby/mall/LobbyMall.h"
#include "ui/lobby/reach/RewardBox.h"
#include "ui/lobby/settings/LobbySettings.h"
#include "ui/lobby/world/LobbyChallengeWorlds.h"
#include "ui/lobby/world/LobbyWorldMap.h"

// The lobby's content-page operations: the gift clocks' stop, the red-dot refresh and
// the video rows' availability, and the operations the page's level-up views, shop
// panel (made on first use), reward box, world map, challenge page, farm button and settings block carry out, called by the page itself, the
// wealth bar, the reward pages and the farm.

namespace KV {

void UILobby::ClearGiftClocks() {
    // Each handle is cancelled in place, by reference, before the vector is cleared; clearing
    // first would drop the handles needed to stop the timers.
    for (auto& handle : GiftHandles) qo_Timer::Cancel(&handle);
    GiftHandles.clear();
}

// Before InitLevelUpView the first call does nothing, while the second still creates the shop
// panel if there is none.
void UILobby::RefreshRedDot() {
    RefreshLevelUp2();
    RefreshTreasureBox();
}

void UILobby::RefreshADBtn(bool available) {
    // An answer that arrives while the page is not active is dropped and not remembered, so the
    // rows need another call once the page shows again.
    if (!isActivated) return;
    const std::int32_t caption = available ? 900114 : 900117;
    const std::string text = Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(caption);
    for (const auto& [group, rows] : RechargeViewGos) {
        for (const auto& ref : rows) {
            engine::GameObject* row = ref.get();
            // Rows are picked by object name and the match is case-sensitive: a name containing
            // "AD" qualifies, one containing only "Ad" does not. Empty references are skipped as
            // well.
            if (!row || row->name().find("AD") == std::string::npos) continue;
            for (const char* path : {"numBg", "Icon", "AdCont/Ad"})
                if (engine::Transform* part = row->transform().Find(path))
                    if (auto* image = part->gameObject().GetComponent<engine::Image>())
                        image->SetMaterial(available ? nullptr : Source::Public::UIGrayMaterial());
            if (engine::Transform* label = row->transform().Find("AdCont/Ad/Text"))
                if (auto* rich = label->gameObject().GetComponent<engine::Text>()) rich->SetText(text);
            // Disabling the trigger goes with the grey look, so a row without an available ad does
            // not react to clicks. A row lacking any of these parts still gets the rest updated.
            if (auto* trigger = row->GetComponent<UIBaseTrigger>()) trigger->SetEnabled(available);
        }
    }
}

// ---- Level-up views ----

void UILobby::InitLevelUpView() {
    // The new object is stored before Init runs, so page operations called during Init already
    // reach it. A repeated call destroys the previous views and builds new ones.
    levelUp = std::make_unique<LobbyLevelUp>(*this);
    levelUp->Init();
}

void UILobby::RefreshLevelUp() {
    // The null check here and in the forwarders below lets other pages ask for a refresh before
    // the views have been built.
    if (levelUp) levelUp->RefreshLevelUp();
}

void UILobby::RefreshLevelUp2() {
    if (levelUp) levelUp->RefreshLevelUp2();
}

void UILobby::RefreshLevelUpNode(std::int32_t unitId) {
    if (levelUp) levelUp->RefreshLevelUpNode(unitId);
}

void UILobby::ChangeHeroOrTroopView(bool hero) {
    if (levelUp) levelUp->ChangeHeroOrTroopView(hero);
}

void UILobby::RefreshHeroLevelView() {
    if (levelUp) levelUp->RefreshHeroLevelView();
}

void UILobby::SetUpgradeButtonStatus() {
    if (levelUp) levelUp->SetUpgradeButtonStatus();
}

std::string UILobby::GetUnitSpriteName(const UnitVO& unit) { return UnitPortrait::SpriteName(unit); }

// A unit whose sprite is "unit_5" has the preview sprite "unit_5_show".
std::string UILobby::GetUnitSpriteShowName(const UnitVO& unit) { return UnitPortrait::SpriteName(unit) + "_show"; }

// ---- Shop panel ----

namespace {

// Any shop operation may be the first to arrive, so a refresh can create the panel before InitMall
// has run. page.mall is set only after the constructor returns; a LobbyMall constructor that
// called one of these operations would enter here again and build another panel.
LobbyMall& MallOf(UILobby& page) {
    if (!page.mall) page.mall = std::make_shared<LobbyMall>(page);
    return *page.mall;
}

} // namespace

void UILobby::InitMall() { MallOf(*this).InitMall(); }
void UILobby::RefreshGiftClocks() { MallOf(*this).RefreshGiftClocks(); }
void UILobby::RefreshTreasureBox() { MallOf(*this).RefreshTreasureBox(); }
void UILobby::RefreshLevelBoxBtn() { MallOf(*this).RefreshLevelBoxBtn(); }
void UILobby::SetDailySellCounting() { MallOf(*this).SetDailySellCounting(); }

// ---- Stage-reach reward box ----

bool UILobby::NextStageRewardReached() {
    // The question has a side effect: each call first binds the box to the current map container.
    // The timer handle stays a field of the page, and the box works through its address.
    RewardBoxShake.Bind(mapContainerT.get(), &boxShakeHandle);
    return RewardBox::NextRewardReached();
}

// ---- World map and challenge worlds ----

void UILobby::InitWorld() { worldMap_->InitWorld(); }
// Unlike the level-up calls, the world and challenge forwarders dereference their part unchecked,
// so worldMap_ and challengeWorlds_ must be set before any of them is called.
void UILobby::RefreshWorldInfo() { worldMap_->RefreshWorldInfo(); }
void UILobby::SetWorldIdx(int idx) { worldMap_->SetWorldIdx(idx); }
void UILobby::SetStrengthStatus() { worldMap_->SetStrengthStatus(); }
void UILobby::OnUnitIconClick(std::int32_t unitId) { worldMap_->OnUnitIconClick(unitId); }
void UILobby::OnWorldBeginDrag() { worldMap_->OnWorldBeginDrag(); }
void UILobby::OnWorldDrag() { worldMap_->OnWorldDrag(); }
void UILobby::OnWorldEndDrag(engine::Vector2 vector) { worldMap_->OnWorldEndDrag(vector); }
void UILobby::OnWorldValueChanged() { worldMap_->OnWorldValueChanged(); }
void UILobby::InitChallengeWorld() { challengeWorlds_->InitChallengeWorld(); }
void UILobby::RefreshChallengeWorldInfo() { challengeWorlds_->RefreshChallengeWorldInfo(); }
void UILobby::SetChallengeWorldIdx(int idx) { challengeWorlds_->SetChallengeWorldIdx(idx); }

// ---- Farm button and settings block ----

void UILobby::RefreshFarmingRedDot() { farmButton_->RefreshFarmingRedDot(); }
// The same precondition holds for farmButton_ and settings_.
void UILobby::InitSetting() { settings_->InitSetting(); }
void UILobby::OnLanguageChanged() { settings_->OnLanguageChanged(); }

} // namespace KV
