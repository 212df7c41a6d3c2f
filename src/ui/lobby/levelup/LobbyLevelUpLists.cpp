/*
 * Builds the scrollable card lists of the lobby's level-up page and keeps their contents, click
 * actions and red dots in step with the player's progress. Init must run first: it finds the lists
 * and the hidden card templates that RefreshLevelUp2 later clones. Each clone is filled through
 * SetLevelUpValue and recorded in page_.levelUpUnitGoes, the shared list that RefreshLevelUpNode
 * and RefreshLevelUp walk to update single cards or only their dots. A click looks the unit up
 * again and opens either the hero sheet or the page's own detail panel. Callbacks hold a weak copy
 * of life_, so they do nothing after it expires.
 */
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelSystem.h"
#include "contracts/IUnitSheets.h"
#include "contracts/Services.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/levelup/LevelUpRules.h"
#include "ui/lobby/levelup/LevelUpWidgets.h"
#include "ui/lobby/levelup/LobbyLevelUp.h"
#include "ui/lobby/shell/LobbyPages.h"
#include "ui/lobby/shell/UILobby.h"

// The level-up page's lists: cards, tabs, weapon box and red dots.

namespace KV {
namespace {

using W = LevelUpWidgets;

// These paths are relative to levelViewTF. The hero and troop lists both sit under
// Viewport/Content, the strip that ChangeHeroOrTroopView slides sideways, so one tween moves them
// together.
const char* const HeroListPath = "Viewport/Content/HeroContent/Heroes/view/Heroes";
const char* const TroopListPath = "Viewport/Content/TroopContent/view/content/Defense";
const char* const SpecialListPath = "Viewport/Content/TroopContent/view/content/Special";
const char* const HeroLevelPath = "Viewport/Content/HeroContent/LevelUP";

const LevelVO& Step(std::int32_t group, std::int32_t level) {
    return Singleton<LevelVODictionary>::Dock().GetLevelVOByGroupIdAndLevel(group, level);
}

// Gives null when the unit has no unlock record of that level type, so callers test the result
// before they read it.
const LevelUpVO* Unlock(std::int32_t unitId, std::int32_t type) {
    return Singleton<LevelUpVODictionary>::Dock().GetLevelUpByUidTid(unitId, type);
}

UnitVO Unit(std::int32_t unitId) { return Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId); }

// Heroes are tracked by two entries, a unit level and an evolution level. Their cards show the
// evolution one, so lookups for a card must take the type from here rather than assume UnitLevel.
std::int32_t LevelType(const UnitVO& unit) {
    return unit.isHeroCreatureUnitVO() ? LevelStruct::EvolutionLevel : LevelStruct::UnitLevel;
}

// The step a card counts against: the evolution step for a hero, the unit level step
// otherwise.
const LevelVO& CardStep(const UnitVO& unit, const LevelStruct& entry) {
    // The group has to match the type of the entry passed in: an evolution entry's Level is an
    // index into EvolutionLevelGroup, and looking it up in LevelGroup would give the price of an
    // unrelated step.
    return Step(unit.isHeroCreatureUnitVO() ? unit.EvolutionLevelGroup : unit.LevelGroup, entry.Level);
}

// The card template is the list's own child named "Brief". The result is null when the list or
// that child is absent, which Init treats as a broken page.
engine::GameObject* Template(engine::Transform* list) {
    engine::Transform* brief = list ? list->Find("Brief") : nullptr;
    return brief ? &brief->gameObject() : nullptr;
}

// Sets the toggle without raising its change event, so correcting the tab's look from code doesn't
// run its listeners.
void SetToggle(engine::GameObject* go, bool on) {
    if (auto* toggle = go ? go->GetComponent<engine::Toggle>() : nullptr) toggle->SetIsOnWithoutNotify(on);
}

} // namespace

LobbyLevelUp::LobbyLevelUp(UILobby& page) : page_(page) {}

// Running tweens would go on moving panels and could still call back after this object is gone, so
// each stored one is stopped here. Empty pointers are skipped because a tween exists only once its
// animation has been started.
LobbyLevelUp::~LobbyLevelUp() {
    for (const engine::TweenPtr& tween : panelTweens_)
        if (tween) tween->Kill();
    for (const engine::TweenPtr& tween : {slide_, barTween_})
        if (tween) tween->Kill();
    if (upgradeSequence_) upgradeSequence_->Kill();
}

// Looks a path up below the page root, so it is of use only after levelViewTF has been found.
engine::GameObject* LobbyLevelUp::Part(const char* path) const { return W::Part(levelViewTF.get(), path); }

// Finds the page's nodes, hooks up the buttons and hides the templates. It must run before any
// refresh. Lists and card templates are mandatory; the buttons are optional, and each is tested
// before its click action is set.
void LobbyLevelUp::Init() {
    engine::Transform* content = page_.contentT.get();
    levelViewTF = content ? content->Find("LevelUp") : nullptr;
    if (!levelViewTF) {
        engine::log::Error("[UI] UILobby: the template has no level-up page \"LevelUp\".");
        return;
    }
    engine::Transform* view = levelViewTF.get();
    levelContentTF = view->Find("Viewport/Content");
    heroContentTF = view->Find(HeroListPath);
    troopContentTF = view->Find(TroopListPath);
    spaceContentTF = view->Find(SpecialListPath);
    heroLevelT = view->Find(HeroLevelPath);
    heroItemPref = Template(heroContentTF.get());
    troopItemPref = Template(troopContentTF.get());
    spaceItemPref = Template(spaceContentTF.get());
    heroBtn = Part("Viewport/BtnGroup/hero");
    troopBtn = Part("Viewport/BtnGroup/troop");
    weaponBtn = Part("Viewport/Content/HeroContent/LevelUP/WeaponBox");
    fullLevelTF = Part("Viewport/Content/HeroContent/LevelUP/up/fullLevel");
    if (!levelContentTF || !heroContentTF || !troopContentTF || !spaceContentTF || !heroItemPref || !troopItemPref ||
        !spaceItemPref) {
        engine::log::Error("[UI] UILobby: the level-up page lacks its lists or card templates.");
        // Clears the root again, so a page without its lists ends up with the same null
        // levelViewTF as a page that was not found at all.
        levelViewTF = nullptr;
        return;
    }
    std::weak_ptr<int> alive = life_;
    if (engine::GameObject* weapon = weaponBtn.get())
        UIBaseTrigger::Get(weapon)->onClick.Set([](engine::GameObject*) {
            // The equipment bag opens in its show state without a history entry.
            LobbyPages::Show("UIEquipDoom");
        });
    // A click on the tab already in view is ignored. This matters because ChangeHeroOrTroopView
    // picks its direction from the current flag, so an extra call would slide the strip away from
    // the tab that was clicked.
    if (engine::GameObject* hero = heroBtn.get())
        UIBaseTrigger::Get(hero)->onClick.Set([this, alive](engine::GameObject*) {
            if (!alive.expired() && !page_.showHeroView) ChangeHeroOrTroopView(true);
        });
    if (engine::GameObject* troop = troopBtn.get())
        UIBaseTrigger::Get(troop)->onClick.Set([this, alive](engine::GameObject*) {
            if (!alive.expired() && page_.showHeroView) ChangeHeroOrTroopView(false);
        });
    if (engine::GameObject* up = Part("Viewport/Content/HeroContent/LevelUP/up/up"))
        UIBaseTrigger::Get(up)->onClick.Set([this, alive](engine::GameObject*) {
            if (!alive.expired()) UpLevelHeroLevel();
        });
    // The templates stay in the lists as hidden children and are only cloned. That is why the
    // clones have to be shown explicitly in RefreshLevelUp2.
    for (engine::GameObject* go : {heroItemPref.get(), troopItemPref.get(), spaceItemPref.get(), fullLevelTF.get()})
        W::Show(go, false);
    page_.levelUpUnitGoes.clear();
    BindDetail();
}

// Rebuilds all cards from the player's unit-level entries: old cards are destroyed first, then
// units are sorted into three groups by tab, ordered, and cloned in that order. Use
// RefreshLevelUpNode or RefreshLevelUp when the set and order of cards do not change.
void LobbyLevelUp::RefreshLevelUp2() {
    if (!Ready()) return;
    RefreshHeroLevelView();
    for (auto& [unitId, card] : page_.levelUpUnitGoes) GameObjectExtension::Destroy(card.get());
    page_.levelUpUnitGoes.clear();

    std::vector<LevelUpRules::HeroKey> heroes;
    std::vector<LevelUpRules::Sortable> troops, specials;
    LevelSystem& levels = Singleton<LevelSystem>::Dock();
    // The walk covers unit-level entries for heroes too, so a hero without one gets no card even
    // if it has an evolution entry.
    for (const LevelStruct* entry : levels.GetLevelUpList(LevelStruct::UnitLevel)) {
        const LevelUpVO* row = Unlock(entry->UnitId, entry->Type);
        if (!row) {
            engine::log::Warning("[UI] UILobby: unit {} has no unlock record of level type {}; it gets no card.",
                              entry->UnitId, entry->Type);
            continue;
        }
        const std::int32_t unitId = row->Value;
        const LevelUpRules::Sortable unit{unitId, row->UnLockValue, row->Order};
        switch (row->Tab) {
        case LevelUpRules::HeroTab: {
            const LevelStruct* evolution = levels.GetLevelUpByID(unitId, LevelStruct::EvolutionLevel);
            const LevelUpVO* evolutionRow = Unlock(unitId, LevelStruct::EvolutionLevel);
            // Heroes are ordered by their evolution data, not by the unit-level row that put them
            // on this tab. A missing evolution entry counts as locked and a missing evolution row
            // as quality 0, so the hero is still listed.
            heroes.push_back({unitId, evolution && evolution->isUnlockUsed(), evolutionRow ? evolutionRow->Quality : 0});
            break;
        }
        case LevelUpRules::TroopTab:
        case LevelUpRules::SpecialTab: {
            // Listed units are compared by their unit-level unlock records.
            std::vector<LevelUpRules::Sortable>& list = row->Tab == LevelUpRules::TroopTab ? troops : specials;
            // Troops and specials are put in order as they are inserted, so only the hero list
            // needs a sort after the loop.
            LevelUpRules::InsertByUnlock(list, unit);
            break;
        }
        // A row with any other tab value produces no card.
        default: break;
        }
    }
    LevelUpRules::SortHeroes(heroes);

    // The clone is shown before it is filled because its template is hidden. A failed clone skips
    // that unit and leaves the rest of the list intact.
    auto make = [this](engine::GameObject* from, std::int32_t unitId) {
        engine::GameObject* card = GameObjectExtension::Clone(from, true);
        if (!card) return;
        W::Show(card, true);
        SetUnitLevelUpItem(unitId, *card);
    };
    for (const auto& hero : heroes) make(heroItemPref.get(), hero.unitId);
    for (const auto& troop : troops) make(troopItemPref.get(), troop.unitId);
    for (const auto& special : specials) make(spaceItemPref.get(), special.unitId);

    // Brings the page back to the heroes after a rebuild. The toggles are set by hand because no
    // click took place, and silently so that they don't start a second slide.
    if (!page_.showHeroView) {
        ChangeHeroOrTroopView(true);
        SetToggle(heroBtn.get(), true);
        SetToggle(troopBtn.get(), false);
    }
}

// Fills a new card and records it under its unit id.
void LobbyLevelUp::SetUnitLevelUpItem(std::int32_t unitId, engine::GameObject& card) {
    const std::int32_t type = LevelType(Unit(unitId));
    const LevelUpVO* row = Unlock(unitId, type);
    LevelStruct* entry = Singleton<LevelSystem>::Dock().GetLevelUpByID(unitId, type);
    if (row && entry) SetLevelUpValue(*row, *entry, card);
    else engine::log::Warning("[UI] UILobby: unit {} lacks its level entry or unlock record of type {}.", unitId, type);
    // The card is recorded even when its data was missing, since the next rebuild destroys only
    // the cards found in this list.
    page_.levelUpUnitGoes.emplace_back(unitId, &card);
}

// Refills the first live card of the unit and stops. Nothing happens when the unit has no card or
// its card object is already gone.
void LobbyLevelUp::RefreshLevelUpNode(std::int32_t unitId) {
    for (auto& [id, ref] : page_.levelUpUnitGoes) {
        engine::GameObject* card = ref.get();
        if (id != unitId || !card) continue;
        const std::int32_t type = LevelType(Unit(unitId));
        const LevelUpVO* row = Unlock(unitId, type);
        LevelStruct* entry = Singleton<LevelSystem>::Dock().GetLevelUpByID(unitId, type);
        if (row && entry) SetLevelUpValue(*row, *entry, *card);
        return;
    }
}

// Writes the whole look of one card and may run repeatedly on the same card. Because a unit can
// unlock between two fills, the unlocked branch must undo what the locked branch set, such as the
// grey icon and the lock. cur and entry must be of the type LevelType gives for the unit.
void LobbyLevelUp::SetLevelUpValue(const LevelUpVO& cur, LevelStruct& entry, engine::GameObject& card) {
    const UnitVO unit = Unit(entry.UnitId);
    const bool hero = unit.isHeroCreatureUnitVO();
    engine::Transform* t = &card.transform();
    if (hero) W::SetSprite(card.GetComponent<engine::Image>(), fmt::format("unitQuality_{}", cur.Quality));
    else W::Show(t, "Quality", false);
    engine::Image* icon = W::ImageAt(t, "Icon");
    W::SetSprite(icon, UILobby::GetUnitSpriteName(unit));

    const LevelVO& step = CardStep(unit, entry);
    const bool unlocked = entry.isUnlockUsed();
    // A locked hero that unlocks with cards counts them against its unlock price, also
    // before its first evolution step (locked heroes stand at level 0, which has none).
    const bool byUnlockPrice = hero && !unlocked && cur.UnLockType == 1;
    // With UnLockType 1, UnLockValue 20 and 5 cards held, a locked hero shows "5/20" and the bar
    // is filled from the same two numbers. Once it is unlocked, the cost comes from the Card value
    // of its current evolution step.
    const std::int32_t cost = byUnlockPrice ? cur.UnLockValue : step.Card;
    W::SetText(t, "State/Card/Text",
               byUnlockPrice ? fmt::format("{}/{}", entry.Card, cost) : LevelUpRules::Counter(entry.Card, cost));
    W::SetFill(W::ImageAt(t, "State/Card/Progress"), LevelUpRules::Fill(entry.Card, cost));

    const SaveObject& save = Model::NormalSave();
    if (hero) {
        W::Show(t, "Dot", LevelUpRules::HeroDot(entry, step, cur.UnLockValue));
    } else {
        // The highest map reached selects the world whose MaxLevel goes into the dot rule for
        // units that aren't heroes. RefreshLevelUp passes the same inputs, and the two must stay
        // alike or a dot would change depending on which refresh ran last.
        const WorldVO& world = Singleton<WorldVODictionary>::Dock().GetWorldInfoById(save.MaxMap);
        W::Show(t, "Dot",
                LevelUpRules::UnitDot(RecordCentre::CheckRecord(RecordType::Coin, 0), step, entry, save.MaxMap,
                                      cur.UnLockValue, world.MaxLevel));
    }
    W::SetText(t, "Name", W::Language(unit.Name));
    W::SetText(t, "State/LevIcon/Lev", fmt::format("{}", entry.Level));
    W::Show(t, "State/LevIcon", !hero);

    if (unlocked) {
        W::SetGrey(icon, false);
        W::Show(t, "LockIcon", false);
        W::Show(t, "State/Card", true);
        W::Show(t, "State/Lock", false);
        W::Show(t, "State/Fragments", hero);
        W::Show(t, "State/LevIcon", !hero);
        if (hero) W::SetSprite(t, "State/Fragments", fmt::format("fragments-{}", unit.ID));
    } else {
        W::SetGrey(icon, true);
        W::Show(t, "State/UpArrow", false);
        W::Show(t, "LockIcon", true);
        // Overrides the level icon set above: a locked card shows no level, whatever its kind.
        W::Show(t, "State/LevIcon", false);
        const std::string worldText = fmt::format("World {}", cur.UnLockValue);
        if (!hero) {
            W::Show(t, "State/Lock", true);
            W::SetText(t, "State/Lock/Text", worldText);
            W::Show(t, "State/Fragments", false);
            W::Show(t, "State/Card", false);
        } else {
            // The unlock type decides what a locked hero displays. Type 0 with value 3 shows
            // "World 3", type 1 shows the fragment icon and card counter, and types 2 and 3 show
            // the price beside a coin or diamond icon, so type 2 with value 500 reads "500" with
            // the coin. Other types leave these nodes as they were.
            switch (cur.UnLockType) {
            case 0:
                W::Show(t, "State/Lock", true);
                W::SetText(t, "State/Lock/Text", worldText);
                W::Show(t, "State/Lock/IconBG", false);
                W::Show(t, "State/Fragments", false);
                W::Show(t, "State/Card", false);
                break;
            case 1:
                W::Show(t, "State/Lock", false);
                W::Show(t, "State/Fragments", true);
                W::SetSprite(t, "State/Fragments", fmt::format("fragments-{}", unit.ID));
                W::Show(t, "State/Card", true);
                break;
            case 2:
            case 3:
                W::Show(t, "State/Lock", true);
                W::SetText(t, "State/Lock/Text", fmt::format("{}", cur.UnLockValue));
                W::Show(t, "State/Lock/IconBG", true);
                W::SetSprite(t, "State/Lock/IconBG/Icon", cur.UnLockType == 2 ? "icon_Coin" : "icon_Diamond");
                W::Show(t, "State/Fragments", false);
                W::Show(t, "State/Card", false);
                break;
            default: break;
            }
        }
    }

    // One click action per card: a refill replaces it.
    const std::int32_t unitId = unit.ID;
    std::weak_ptr<int> alive = life_;
    // Only the unit id is captured, not cur or entry, so a click works with the entry and record
    // as they are at that moment.
    UIBaseTrigger::Get(&card)->onClick.Set([this, alive, unitId](engine::GameObject* go) {
        if (!alive.expired()) OnCardClick(unitId, go);
    });
}

// Looks up the unit's data again and opens its detail. A locked unit that isn't a hero gets only a
// tip with its unlock value, while a locked hero still opens, so its sheet can be seen before it
// is owned.
void LobbyLevelUp::OnCardClick(std::int32_t unitId, engine::GameObject* card) {
    const UnitVO unit = Unit(unitId);
    const std::int32_t type = LevelType(unit);
    const LevelUpVO* cur = Unlock(unitId, type);
    LevelStruct* entry = Singleton<LevelSystem>::Dock().GetLevelUpByID(unitId, type);
    if (!cur || !entry || !card) return;
    const bool hero = unit.isHeroCreatureUnitVO();
    if (!entry->isUnlockUsed() && !hero) {
        if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>())
            popup->SetTips(fmt::format("{}{}", W::Language(LockedTip), cur->UnLockValue));
        return;
    }
    // The selection is stored before the hero branch below, so it is up to date whichever view
    // opens.
    currentLevelUpVO = cur;
    currentLevelUpStruct = entry;
    currentLevelUpObj = card;
    // Stops the previous pop animation first; otherwise a quick second click would leave two
    // tweens scaling the same panel.
    for (const engine::TweenPtr& tween : panelTweens_)
        if (tween) tween->Kill();
    panelTweens_.clear();
    engine::Transform* panels[] = {FitContentPanel.get(), nullptr, nullptr};
    if (UIBaseTrigger* close = page_.Trigger(E_UITrigger::CloseLevelUp_Container_UILobby))
        panels[1] = &close->transform();
    if (UIBaseTrigger* upgrade = page_.Trigger(E_UITrigger::Upgrade_Container_UILobby))
        panels[2] = &upgrade->transform();
    // Each panel that exists starts at scale 0 and grows to 1 over PopTime. Missing ones stay null
    // in the array and are skipped.
    for (engine::Transform* panel : panels) {
        if (!panel) continue;
        panel->SetLocalScale(engine::Vector3(0.f));
        panelTweens_.push_back(engine::Tweens::Scale(*panel, 1.f, PopTime));
    }
    // Heroes are shown by the unit sheet service, so the page's own level-up panel stays as it is
    // and the container isn't hidden.
    if (hero) {
        IUnitSheets& links = Services::Get<IUnitSheets>();
        links.SetShowHeroFit(unit);
        return;
    }
    W::Show(page_.levelUpT ? &page_.levelUpT->gameObject() : nullptr, true);
    W::Show(page_.containerT ? &page_.containerT->gameObject() : nullptr, false);
    ShowLevelUpUnit(*cur, *entry, true);
    SetUpgradeButtonStatus();
}

// Slides the strip to the other list. The argument is only the value showHeroView takes once the
// slide completes; the direction comes from the flag's present value. Callers must therefore pass
// the opposite of the current flag, as the three calls in this file do.
void LobbyLevelUp::ChangeHeroOrTroopView(bool changed) {
    auto* strip = levelContentTF ? dynamic_cast<engine::RectTransform*>(levelContentTF.get()) : nullptr;
    if (!strip) return;
    // Offset 0 shows the troops and SlidePosition the heroes. With showHeroView false, a click on
    // the hero tab moves the strip to SlidePosition, and the flag turns true when it arrives.
    const float to = page_.showHeroView ? 0.f : SlidePosition;
    slide_ = engine::Tweens::AnchorPosX(*strip, to, page_.slideTime);
    std::weak_ptr<int> alive = life_;
    slide_->OnComplete([this, alive, changed] {
        if (!alive.expired()) page_.showHeroView = changed;
    });
}

// Sets the red dot on the lobby menu's level-up tab. With onlySwitchOn set, a false value is
// ignored, so a caller that knows of just one reason for the dot can light it without clearing a
// dot lit for another reason.
void LobbyLevelUp::SetMenuDot(bool on, bool onlySwitchOn) {
    engine::Transform* menu = page_.menuT.get();
    // The child count is checked first because LevelUpTab is used as an index into the menu's
    // children.
    if (!menu || menu->childCount() <= UILobby::LevelUpTab) return;
    engine::GameObject* dot = W::Part(menu->GetChild(UILobby::LevelUpTab), "Dot");
    if (onlySwitchOn && !on) return;
    W::Show(dot, on);
}

// Recomputes the red dots on the upgrade button, cards, troop tab, weapon box and menu tab without
// rebuilding or refilling cards. It suits changes in coins or fragments, which affect what can be
// afforded but not which cards exist.
void LobbyLevelUp::RefreshLevelUp() {
    if (!Ready()) return;
    const SaveObject& save = Model::NormalSave();
    const WorldVO& world = Singleton<WorldVODictionary>::Dock().GetWorldInfoById(save.MaxMap);
    LevelSystem& levels = Singleton<LevelSystem>::Dock();
    const LevelVODictionary& steps = Singleton<LevelVODictionary>::Dock();
    const UnitVO hero = Unit(Define::Setting::DefaultLevelUpHero);
    const LevelStruct* heroEntry = levels.GetLevelUpByID(hero.ID, LevelStruct::UnitLevel);
    // A default hero without an entry counts as level 0, so its step and price can still be looked
    // up.
    const std::int32_t heroLevel = heroEntry ? heroEntry->Level : 0;
    const LevelVO& heroStep = Step(hero.LevelGroup, heroLevel);
    const LevelVO* heroTop = steps.GetMaxLevel(hero.LevelGroup);
    const std::int32_t frags = RecordCentre::CheckRecord(RecordType::HeroFrag, 0);
    const std::int32_t coin = RecordCentre::CheckRecord(RecordType::Coin, 0);
    // The hero's next level costs both fragments and coins, and holding exactly the price is
    // enough. With a price of 10 fragments and 200 coins, 10 and 200 pass, but 10 and 199 do not.
    const bool heroAffordable = frags >= heroStep.Card && coin >= heroStep.Coin;

    bool troopDot = false;
    W::Show(W::Part(troopBtn ? &troopBtn->transform() : nullptr, "Dot"), false);
    // The button's dot also needs a level left to gain: at the group's top level, or when the
    // group has no top step, it stays off however much the player holds.
    W::Show(Part("Viewport/Content/HeroContent/LevelUP/up/Dot"),
            heroAffordable && heroTop && heroLevel < heroTop->Level);
    int lit = 0;
    for (auto& [unitId, ref] : page_.levelUpUnitGoes) {
        engine::GameObject* card = ref.get();
        if (!card) continue;
        const UnitVO unit = Unit(unitId);
        bool dot = false;
        if (unit.isHeroCreatureUnitVO()) {
            const LevelStruct* evolution = levels.GetLevelUpByID(unitId, LevelStruct::EvolutionLevel);
            const LevelUpVO* row = Unlock(unitId, LevelStruct::EvolutionLevel);
            // Heroes are judged by their evolution entry and evolution step, as on their cards. If
            // either the entry or the unlock record is missing, the dot goes off.
            if (evolution && row)
                dot = LevelUpRules::HeroDot(*evolution, Step(unit.EvolutionLevelGroup, evolution->Level),
                                            row->UnLockValue);
        } else {
            const LevelStruct* entry = levels.GetLevelUpByID(unitId, LevelStruct::UnitLevel);
            const LevelUpVO* row = Unlock(unitId, LevelStruct::UnitLevel);
            if (entry && row)
                dot = LevelUpRules::UnitDot(coin, Step(unit.LevelGroup, entry->Level), *entry, save.MaxMap,
                                            row->UnLockValue, world.MaxLevel);
            // Only units that aren't heroes feed the troop tab's dot, since heroes are listed
            // under the other tab. One lit card is enough, and later cards can't clear it.
            troopDot = troopDot || dot;
        }
        W::Show(&card->transform(), "Dot", dot);
        if (dot) ++lit;
    }
    W::Show(W::Part(troopBtn ? &troopBtn->transform() : nullptr, "Dot"), troopDot);
    EquipSystem& equips = Singleton<EquipSystem>::Dock();
    // The weapon box lights up when the equipment system finds something to compose among all
    // weapons.
    const bool weaponDot = EquipSystem::CanCompose(equips.AllWeapons());
    W::Show(W::Part(weaponBtn ? &weaponBtn->transform() : nullptr, "Dot"), weaponDot);
    // The menu dot sums up the page: a composable weapon, any lit card, or an affordable hero
    // level below the current world's MaxLevel. Passing false lets this call also switch the dot
    // off, which is right here because all of these reasons have just been checked.
    SetMenuDot(weaponDot || lit > 0 || (heroAffordable && heroLevel < world.MaxLevel), false);
}

} // namespace KV
