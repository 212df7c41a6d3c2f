/*
 * Runs a fixed list of lobby steps, one turn per call to Next. A step that answers Pass is behind
 * the walk at once; any other answer goes to the caller and the step stays current. Tab and list
 * steps end by state, when the lobby already shows what they want, while steps wrapped in Once end
 * when the caller runs the turn's before callback. The caller therefore has to run that callback,
 * or such a step is offered again. The list order matters: the card steps count on the tab and
 * list steps ahead of them.
 */
#include "app/autoplay/LobbyWalk.h"

#include <string>
#include <utility>

#include "app/autoplay/PageControls.h"
#include "app/autoplay/ScreenTapper.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/RecordType.h"
#include "data/store/SaveObject.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/lobby/levelup/LobbyLevelUp.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/lobby/top/UITop.h"

namespace KV {
namespace {

// The bound itself counts as open: with a bound of 3, a MaxMap of 2 is locked and 3 is not.
bool MallLocked() { return Model::NormalSave().MaxMap < Define::Setting::DefaultUnlockMallStage; }
bool ChallengeLocked() { return Model::NormalSave().MaxMap < Define::Setting::DefaultUnlockChallengeStage; }

// A tap on a control a finger reaches now; Pass (the step is left out) otherwise.
PageTurn TapIfReachable(UILobby& lobby, engine::GameObject* go, const std::string& name) {
    // Shown also turns away a null object, so callers may hand in the result of a failed lookup
    // and Reachable is not asked about it.
    if (!PageControls::Shown(go) || !ScreenTapper::Reachable(go)) return PageTurn::Pass();
    return PageControls::TapClick(lobby, go, name);
}

// The first card of the shown list whose unit is (or is not) a hero.
engine::GameObject* FirstCard(UILobby& lobby, bool hero) {
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    // First means first in the iteration order of levelUpUnitGoes. Empty refs and cards inactive
    // in the hierarchy are skipped.
    for (const auto& [unitId, ref] : lobby.levelUpUnitGoes) {
        engine::GameObject* card = ref.get();
        if (card && PageControls::Shown(card) && units.GetUnitVOByID(unitId).isHeroCreatureUnitVO() == hero)
            return card;
    }
    // TapIfReachable turns this null into Pass, so a list without a fitting card drops the step.
    return nullptr;
}

// The level-up tab with its hero list (or its troop list) in front.
PageTurn ToList(UILobby& lobby, bool heroes) {
    // This test is also what ends the step after a tap: the step is asked again and finds the
    // wanted list in front.
    if (lobby.showHeroView == heroes) return PageTurn::Pass();
    engine::GameObject* button = lobby.levelUp ? (heroes ? lobby.levelUp->heroBtn : lobby.levelUp->troopBtn).get() : nullptr;
    return TapIfReachable(lobby, button, heroes ? "hero" : "troop");
}

// A tap on the cell of the wealth bar over the lobby that shows `type` (it opens the
// board that fills it up).
PageTurn TapWealthCell(RecordType type, const std::string& name) {
    UITop* bar = WQUIPage::GetPage<UITop>();
    if (!bar || !bar->isActivated) return PageTurn::Pass();
    auto cells = bar->wealthViews.find(type);
    // The views are keyed by record type, then by a number; the cell under 0 is the one tapped. A
    // missing type or cell leaves the step out.
    if (cells == bar->wealthViews.end()) return PageTurn::Pass();
    auto cell = cells->second.find(0);
    engine::GameObject* go = cell == cells->second.end() ? nullptr : cell->second.get();
    // The same gate as TapIfReachable, spelled out because the tap belongs to the UITop page and
    // not to the lobby.
    if (!PageControls::Shown(go) || !ScreenTapper::Reachable(go)) return PageTurn::Pass();
    return PageControls::TapClick(*bar, go, name);
}

} // namespace

LobbyWalk::LobbyWalk() {
    steps_ = {
        {"mall tab", [](UILobby& lobby) { return MallLocked() ? PageTurn::Pass() : ToTab(lobby, UILobby::MallTab); }},
        {"level-up tab", [](UILobby& lobby) { return ToTab(lobby, UILobby::LevelUpTab); }},
        {"troop list", [](UILobby& lobby) { return ToList(lobby, false); }},
        {"troop detail", [this](UILobby& lobby) { return Once(TapIfReachable(lobby, FirstCard(lobby, false), "LevelUpCard")); }},
        {"hero list", [](UILobby& lobby) { return ToList(lobby, true); }},
        {"hero sheet", [this](UILobby& lobby) { return Once(TapIfReachable(lobby, FirstCard(lobby, true), "HeroCard")); }},
        {"equipment bag", [this](UILobby& lobby) {
            return Once(TapIfReachable(lobby, lobby.levelUp ? lobby.levelUp->weaponBtn.get() : nullptr, "WeaponBox"));
        }},
        {"challenge tab", [this](UILobby& lobby) {
            // A locked tab answers a tap with a tip and stays where it was.
            if (!ChallengeLocked()) return ToTab(lobby, UILobby::ChallengeTab);
            // While the tab is locked curMenu does not turn to it, so ToTab would keep asking for
            // the same tap; Once ends the step with the first one. GetChild needs the count check
            // before it: an index of 3 takes at least 4 children.
            engine::GameObject* tab =
                lobby.menuT && lobby.menuT->childCount() > UILobby::ChallengeTab
                    ? &lobby.menuT->GetChild(UILobby::ChallengeTab)->gameObject()
                    : nullptr;
            // The name argument is evaluated before TapIfReachable can test the pointer, hence the
            // empty string for a null tab.
            return Once(TapIfReachable(lobby, tab, tab ? tab->name() : std::string()));
        }},
        {"challenge tips", [this](UILobby& lobby) {
            // Skips the tips when the step before could not turn the tab, as with a locked one.
            if (lobby.curMenu != UILobby::ChallengeTab) return PageTurn::Pass();
            engine::Transform* content = lobby.contentT.get();
            engine::Transform* tips = content ? content->Find("Challenge/Face/Tips") : nullptr;
            return Once(TapIfReachable(lobby, tips ? &tips->gameObject() : nullptr, "Tips"));
        }},
        {"settings tab", [](UILobby& lobby) { return ToTab(lobby, UILobby::SettingsTab); }},
        {"language list", [this](UILobby& lobby) {
            engine::Transform* button = lobby.settingsBlock ? lobby.settingsBlock->Find("GameObject/Button") : nullptr;
            return Once(TapIfReachable(lobby, button ? &button->gameObject() : nullptr, "Language"));
        }},
        {"world tab", [](UILobby& lobby) { return ToTab(lobby, UILobby::WorldTab); }},
        {"farm", [this](UILobby& lobby) { return Once(TapIfReachable(lobby, lobby.farmingButton.get(), "Farm")); }},
        {"daily gifts", [this](UILobby& lobby) { return Once(TapIfReachable(lobby, lobby.dailyGiftBtn.get(), "DailyGift")); }},
        {"stage chest", [this](UILobby& lobby) {
            // A page opened on the way may have turned the tab (new cards send a player
            // to the level-up lists).
            if (lobby.curMenu != UILobby::WorldTab) return ToTab(lobby, UILobby::WorldTab);
            // The tab tap above is not wrapped in Once, so the step stays current after it and
            // comes back here when the world tab shows; the tap on the chest is what ends it.
            return Once(TapIfReachable(lobby, lobby.worldLevelBoxBtn.get(), "LevelBox"));
        }},
        {"stamina board", [this](UILobby&) { return Once(TapWealthCell(RecordType::Physical, "Physical")); }},
        {"coin board", [this](UILobby&) { return Once(TapWealthCell(RecordType::Coin, "Coin")); }},
        {"diamond board", [this](UILobby&) { return Once(TapWealthCell(RecordType::Diamond, "Diamond")); }},
    };
}

PageTurn LobbyWalk::Next(UILobby& lobby) {
    // Steps with nothing to do are passed over within one call, so the caller gets the next real
    // turn without spending a call on each of them.
    while (next_ < steps_.size()) {
        const std::size_t at = next_;
        PageTurn turn = steps_[at].second(lobby);
        if (turn.kind != PageTurn::Kind::Pass) {
            // tried_ starts at the largest size_t, which matches no step, so step 0 is logged too.
            // Later turns of the same step are silent.
            if (at != tried_) engine::log::Info("AutoPlayer: the lobby walk: {}", steps_[at].first);
            tried_ = at;
            return turn;
        }
        // A step that passes without having handed out a turn is logged here. One that tapped
        // first, say step 1 with tried_ at 1, was done by its tap and moves on without this line.
        if (at != tried_) engine::log::Info("AutoPlayer: the lobby walk: {}: nothing to tap", steps_[at].first);
        ++next_;
    }
    return PageTurn::Pass();
}

PageTurn LobbyWalk::Once(PageTurn turn) {
    // Next advances past a Pass by itself; counting it here as well would skip a step.
    if (turn.kind == PageTurn::Kind::Pass) return turn;
    // The step is over once the finger is down: the page it opens takes over.
    std::function<void()> before = std::move(turn.before);
    // A callback already on the turn is kept and runs first. The new one holds this, so the walk
    // must outlive the turn, and it must run once per turn: from step 3 one run leads to 4, a
    // second to 5 with step 4 never asked.
    turn.before = [this, before = std::move(before)] {
        if (before) before();
        ++next_;
    };
    return turn;
}

PageTurn LobbyWalk::ToTab(UILobby& lobby, int index) {
    // The tap itself does not end the step; curMenu reaching index does, on a later call.
    if (lobby.curMenu == index) return PageTurn::Pass();
    if (!lobby.menuT || lobby.menuT->childCount() <= index) return PageTurn::Pass();
    engine::GameObject& tab = lobby.menuT->GetChild(index)->gameObject();
    return TapIfReachable(lobby, &tab, tab.name());
}

} // namespace KV
