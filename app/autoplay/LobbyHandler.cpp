#include <algorithm>

#include "app/autoplay/LobbyWalk.h"
#include "app/autoplay/PageControls.h"
#include "app/autoplay/PageHandlers.h"
#include "core/define/Define.h"
#include "core/helpers/TimeHelper.h"
#include "engine/core/Time.h"
#include "tutorial/GuideCode.h"
#include "tutorial/GuideSystem.h"
#include "engine/core/Log.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "progression/levels/LevelStruct.h"
#include "progression/lobby/Farming.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/levelup/LobbyLevelUp.h"
#include "ui/lobby/reach/RewardBox.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/lobby/world/LobbyRunStart.h"

namespace KV {
namespace {

bool ChildShown(const engine::Transform* root, const char* path) {
    const engine::Transform* at = root ? root->Find(path) : nullptr;
    return at && PageControls::Shown(&at->gameObject());
}

// The dot of a card is set whether or not its list is on the screen.
bool DotOn(const engine::GameObject& card) {
    const engine::Transform* dot = card.transform().Find("Dot");
    return dot && dot->gameObject().activeSelf();
}

// A shown button that takes a tap (a greyed one does nothing).
bool Usable(const engine::GameObject* go) {
    if (!PageControls::Shown(go)) return false;
    const auto* button = go->GetComponent<engine::Button>();
    return !button || button->interactable();
}

bool Clicked(const engine::Transform* button) {
    const auto* trigger = button ? button->gameObject().GetComponent<UIBaseTrigger>() : nullptr;
    return trigger && trigger->OnClickTime != UIBaseTrigger::NeverClicked;
}

} // namespace

LobbyHandler::LobbyHandler(bool walk, std::optional<std::int64_t> idleUntil)
    : walk_(walk ? std::make_unique<LobbyWalk>() : nullptr), idleUntil_(idleUntil) {}

LobbyHandler::~LobbyHandler() = default;

PageTurn LobbyHandler::Next(WQUIPage& page) {
    auto& lobby = static_cast<UILobby&>(page);
    engine::GameObject* continueButton = lobby.frontContinueTF ? &lobby.frontContinueTF->gameObject() : nullptr;
    const bool newRun = !PageControls::Shown(continueButton);
    // The start taken (also by the tutorial's hand): the lobby shows on while it leaves.
    engine::GameObject* challenge = PageControls::TriggerObject(page, E_UITrigger::StartChallenge_Container_UILobby);
    const bool challengeTaken = Clicked(challenge ? &challenge->transform() : nullptr);
    starting_ = starting_ || Clicked(lobby.frontStartButtonTF.get()) || Clicked(lobby.frontContinueTF.get()) ||
                challengeTaken;
    // The challenge's start taken: its line-up page opens over the lobby. The world
    // tab and its start are nothing a player wants meanwhile (a player short of a
    // world's stamina would be stopped there).
    if (challengeTaken) return PageTurn::Wait();
    // A unit's detail panel (the level-up guide ends on it): raised again while its
    // button takes it before a new run, else closed.
    engine::GameObject* close = PageControls::TriggerObject(page, E_UITrigger::CloseLevelUp_Container_UILobby);
    if (PageControls::Shown(close)) {
        engine::GameObject* upgrade = PageControls::TriggerObject(page, E_UITrigger::Upgrade_Container_UILobby);
        if (newRun && Usable(upgrade)) return PageControls::TapClick(page, upgrade, upgrade->name());
        // Raised as far as it goes: its card is not opened again this start.
        if (lobby.levelUp && lobby.levelUp->currentLevelUpStruct)
            spent_.insert(lobby.levelUp->currentLevelUpStruct->UnitId);
        return PageControls::TapClick(page, close, close->name());
    }
    // The panel still shows while its upgrade plays or it shrinks away.
    if (lobby.levelUpT && PageControls::Shown(&lobby.levelUpT->gameObject())) return PageTurn::Wait();
    // The world done: the lobby is only stayed in, its starts left alone.
    if (farmStay_ == FarmStay::Staying) {
        PageTurn turn = AfterWorld(lobby);
        return turn.kind == PageTurn::Kind::Pass ? PageTurn::Wait() : turn;
    }
    if (newRun && !starting_)
        if (PageTurn turn = BeforeRun(lobby); turn.kind != PageTurn::Kind::Pass) return turn;
    // A run under way: the walk comes before its continue.
    if (!newRun && !starting_ && walk_)
        if (PageTurn turn = walk_->Next(lobby); turn.kind != PageTurn::Kind::Pass) return turn;
    if (lobby.curMenu != UILobby::WorldTab) return Tab(lobby, UILobby::WorldTab);
    for (engine::Transform* button : {lobby.frontContinueTF.get(), lobby.frontStartButtonTF.get()}) {
        engine::GameObject* go = button ? &button->gameObject() : nullptr;
        if (!PageControls::Shown(go)) continue;
        // A new world's run pays its stamina at the start; a run under way goes on free.
        if (button == lobby.frontStartButtonTF.get() &&
            ShortOfStamina(Define::Setting::MissionPhysicalCost, "a new world's run"))
            return PageTurn::Wait();
        return PageControls::TapClick(page, go, go->name());
    }
    return PageTurn::Wait();
}

bool LobbyHandler::ShortOfStamina(std::int32_t cost, std::string_view what) {
    auto why = PageControls::ShortOfStamina(cost, what);
    if (!why) return false;
    blocked_ = std::move(why);
    return true;
}

PageTurn LobbyHandler::BeforeRun(UILobby& lobby) {
    // The reward box marks a reached reward on the world tab.
    engine::Transform* box = lobby.mapContainerT ? lobby.mapContainerT->Find(RewardBox::ButtonPath) : nullptr;
    const engine::Transform* marker = box ? box->Find("HaveReword") : nullptr;
    if (lobby.curMenu == UILobby::WorldTab && marker && marker->gameObject().activeSelf())
        return PageControls::TapClick(lobby, &box->gameObject(), "Reward");
    if (PageTurn turn = Farm(lobby); turn.kind != PageTurn::Kind::Pass) return turn;
    if (PageTurn turn = HeroPanelWork(lobby); turn.kind != PageTurn::Kind::Pass) return turn;
    if (PageTurn turn = LevelUpCards(lobby); turn.kind != PageTurn::Kind::Pass) return turn;
    // Everything spent: a look round the lobby's pages before the start.
    if (walk_)
        if (PageTurn turn = walk_->Next(lobby); turn.kind != PageTurn::Kind::Pass) return turn;
    // The challenge tab opens with the furthest normal world; a run there is played
    // once the game can make a challenge battle.
    if (Model::NormalSave().MaxMap >= Define::Setting::DefaultUnlockChallengeStage) {
        if (!challengePlayable_) challengePlayable_ = LobbyRunStart::HasChallengeBattle();
        if (*challengePlayable_) {
            if (lobby.curMenu != UILobby::ChallengeTab) return Tab(lobby, UILobby::ChallengeTab);
            if (ShortOfStamina(Define::Setting::SpeceMissionPhysicalCost, "a challenge run")) return PageTurn::Wait();
            PageTurn start = PageControls::TapTrigger(lobby, E_UITrigger::StartChallenge_Container_UILobby);
            return start.kind == PageTurn::Kind::Pass ? PageTurn::Wait() : start;
        }
    }
    return PageTurn::Pass();
}

PageTurn LobbyHandler::LevelUpCards(UILobby& lobby) {
    if (!lobby.levelUp || !lobby.menuT || lobby.menuT->childCount() <= UILobby::LevelUpTab)
        return PageTurn::Pass();
    const bool menuDot = ChildShown(lobby.menuT->GetChild(UILobby::LevelUpTab), "Dot");
    engine::GameObject* card = nullptr;
    for (const auto& [unitId, go] : lobby.levelUpUnitGoes) {
        engine::GameObject* candidate = go.get();
        // A hero's card opens the hero's own sheet, not this panel.
        if (!candidate || !DotOn(*candidate) || spent_.count(unitId)) continue;
        if (Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId).isHeroCreatureUnitVO()) continue;
        card = candidate;
        break;
    }
    if (!menuDot || !card) return PageTurn::Pass();
    if (lobby.curMenu != UILobby::LevelUpTab) return Tab(lobby, UILobby::LevelUpTab);
    // The troop and special lists lie beside the hero list.
    if (lobby.showHeroView) {
        engine::GameObject* troops = lobby.levelUp->troopBtn.get();
        return PageControls::Shown(troops) ? PageControls::TapClick(lobby, troops, "troop") : PageTurn::Wait();
    }
    return PageControls::TapClick(lobby, card, "LevelUpCard");
}

PageTurn LobbyHandler::Farm(UILobby& lobby) {
    if (farmOpened_) return PageTurn::Pass();
    Farming& farm = Singleton<Farming>::Dock();
    if (farm.isInFarmingFirstStep()) return PageTurn::Pass();
    const auto& barn = farm.CheckHarvestBarn();
    if (std::none_of(barn.begin(), barn.end(), [](const Farming::HarvestItem& i) { return i.Value > 0; }))
        return PageTurn::Pass();
    if (lobby.curMenu != UILobby::WorldTab) return Tab(lobby, UILobby::WorldTab);
    engine::GameObject* button = lobby.farmingButton.get();
    if (!PageControls::Shown(button)) return PageTurn::Pass();
    PageTurn turn = PageControls::TapClick(lobby, button, "Farm");
    turn.before = [this] { farmOpened_ = true; };
    return turn;
}

LobbyHandler::Stay LobbyHandler::StayAfterWorld() {
    // A tutorial guide leads the player on (often into the next run): it is played on
    // the next start.
    if (GuideSystem::Running() != GuideCode::None) farmStay_ = FarmStay::Over;
    if (farmStay_ == FarmStay::Unasked) {
        const float now = engine::Time::unscaledTime();
        if (afterWorldSince_ < 0.f) afterWorldSince_ = now;
        if (now - afterWorldSince_ < SettleTime) return Stay::Settling;
        farmStay_ = FarmStay::Over;
        // Only the farm's first hour holds the barn back: a start that finds the farm past
        // it harvests before its run.
        const Farming& farm = Singleton<Farming>::Dock();
        if (!idleUntil_ || farmOpened_ || !farm.isInFarmingFirstStep()) return Stay::Leaving;
        const std::int64_t due = Farming::SingleHarvestCoinTimeInterval - farm.TimeFromLastHarvest();
        if (TimeHelper::ClientNowSeconds() + due + FarmStayMargin > *idleUntil_) return Stay::Leaving;
        engine::log::Info("AutoPlayer: the farm's barn can be harvested in {} s; the player stays in the lobby for it",
                          due);
        farmStay_ = FarmStay::Staying;
    }
    return farmStay_ == FarmStay::Staying ? Stay::Staying : Stay::Leaving;
}

PageTurn LobbyHandler::AfterWorld(UILobby& lobby) {
    Farming& farm = Singleton<Farming>::Dock();
    if (farmStay_ != FarmStay::Staying) return PageTurn::Pass();
    if (farm.isInFarmingFirstStep()) {
        // Still in the farm's first hour: the player waits, and leaves without the harvest
        // once the point it may stay until is past (or the barn's page was opened and
        // showed none).
        if (!farmOpened_ && TimeHelper::ClientNowSeconds() <= *idleUntil_) return PageTurn::Wait();
        farmStay_ = FarmStay::Over;
        return PageTurn::Pass();
    }
    PageTurn turn = Farm(lobby);
    if (turn.kind == PageTurn::Kind::Pass) farmStay_ = FarmStay::Over;
    return turn;
}

PageTurn LobbyHandler::HeroPanelWork(UILobby& lobby) {
    if (heroOpened_ || !lobby.levelUp || !lobby.menuT || lobby.menuT->childCount() <= UILobby::LevelUpTab)
        return PageTurn::Pass();
    const std::int32_t heroId = Define::Setting::DefaultLevelUpHero;
    if (!FitHandler::HasWork(heroId)) return PageTurn::Pass();
    engine::GameObject* card = nullptr;
    for (const auto& [unitId, go] : lobby.levelUpUnitGoes)
        if (unitId == heroId) card = go.get();
    if (!card) return PageTurn::Pass();
    if (lobby.curMenu != UILobby::LevelUpTab) return Tab(lobby, UILobby::LevelUpTab);
    if (!lobby.showHeroView) {
        engine::GameObject* heroes = lobby.levelUp->heroBtn.get();
        return PageControls::Shown(heroes) ? PageControls::TapClick(lobby, heroes, "hero") : PageTurn::Wait();
    }
    PageTurn turn = PageControls::TapClick(lobby, card, "HeroCard");
    turn.before = [this] { heroOpened_ = true; };
    return turn;
}

PageTurn LobbyHandler::Tab(UILobby& lobby, int index) {
    if (!lobby.menuT || lobby.menuT->childCount() <= index) return PageTurn::Wait();
    engine::GameObject& tab = lobby.menuT->GetChild(index)->gameObject();
    return PageControls::TapClick(lobby, &tab, tab.name());
}

} // namespace KV
