/*
 * Picks the next move for an automatic run through the barn, hero, equipment bag and equipment
 * detail pages. Each Next reads its page as it stands and returns one PageTurn, so a sequence of
 * taps comes from repeated calls, not from a loop in here. FitHandler and EquipBagHandler remember
 * what they have opened; tapped slots and items are marked in the turn's `before` callback, so
 * building a turn does not mark them. HasWork and FitHandler::Next share CanEvolve and Worn and
 * have to agree on what counts as work. The page casts are unchecked, so each handler must get its
 * own page type.
 */
#include <tuple>

#include "app/autoplay/PageControls.h"
#include "app/autoplay/PageHandlers.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "progression/levels/LevelStruct.h"
#include "progression/levels/LevelSystem.h"
#include "uikit/page/WQUIPage.h"
#include "progression/levels/EquipSystem.h"
#include "ui/units/barn/UIFarmingFragmentBarn.h"
#include "ui/units/equip/BagRowView.h"
#include "ui/units/equip/UIEquipDoom.h"
#include "ui/units/fit/UIFit.h"
#include "ui/units/hero/HeroPanel.h"
#include "ui/units/weapon/UIEquipInfo.h"

namespace KV {
namespace {

// The shown hero can take its next evolution step now.
bool CanEvolve(std::int32_t heroId) {
    const LevelStruct* entry = Singleton<LevelSystem>::Dock().GetLevelUpByID(heroId, LevelStruct::EvolutionLevel);
    if (!entry || !entry->isUnlockUsed()) return false;
    const std::int32_t group = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(heroId).EvolutionLevelGroup;
    const LevelVODictionary& rows = Singleton<LevelVODictionary>::Dock();
    const LevelVO* top = rows.GetMaxLevel(group);
    // The cap is tested first: at the group's top level, say 5 of 5, the comparison fails and
    // neither the row lookup nor HeroPanel::CanEvolve runs. A group without a top row also gives
    // false.
    return top && entry->Level < top->Level &&
           HeroPanel::CanEvolve(*entry, rows.GetLevelVOByGroupIdAndLevel(group, entry->Level));
}

// The item the hero wears at the equip point, or none.
EquipSystem::Item Worn(std::int32_t heroId, std::int32_t point) {
    const EquipSystem::Slots* slots = Singleton<EquipSystem>::Dock().GetHeroWeaponedWeapons(heroId);
    // Null covers three cases alike: a hero without a slot list, a point outside the list (point 3
    // of three slots) and an empty slot. Callers treat them all as nothing worn.
    if (!slots || point < 0 || point >= static_cast<std::int32_t>(slots->size())) return nullptr;
    return (*slots)[static_cast<std::size_t>(point)];
}

} // namespace

PageTurn BarnHandler::Next(WQUIPage& page) {
    auto& barn = static_cast<UIFarmingFragmentBarn&>(page);
    engine::GameObject* submit = barn.SubmitButton.get();
    const engine::Transform* button = submit ? submit->transform().Find("Button") : nullptr;
    if (button && PageControls::Shown(&button->gameObject()))
        return PageControls::TapClick(page, &button->gameObject(), "Harvest");
    return PageControls::TapBackdrop(page);
}

// Answers from the data alone, without a page. The evolution entry gates the weapon points too:
// without a used unlock the answer is false even if a worn item could be levelled.
bool FitHandler::HasWork(std::int32_t heroId) {
    const LevelStruct* entry = Singleton<LevelSystem>::Dock().GetLevelUpByID(heroId, LevelStruct::EvolutionLevel);
    if (!entry || !entry->isUnlockUsed()) return false;
    if (CanEvolve(heroId)) return true;
    const UnitVO record = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(heroId);
    for (std::int32_t point = 0; point < 3; ++point) {
        const EquipSystem::Item worn = Worn(heroId, point);
        // A filled point counts when its item can be levelled up, an empty one when something
        // wearable exists for that point and the hero's equip type.
        if (worn ? worn->CanBeLevelUp() : !Singleton<EquipSystem>::Dock().GetWearableEquipObj(point, record.EquipType).empty())
            return true;
    }
    return false;
}

PageTurn FitHandler::Next(WQUIPage& page) {
    auto& fit = static_cast<UIFit&>(page);
    HeroPanel* hero = fit.heroPanel();
    const bool shown = hero && hero->Shown();
    // opened_ lasts for one showing of the hero panel: it is emptied on the change from hidden to
    // shown, so a slot is not tapped twice in one showing. The comparison needs the old shown_,
    // which is why that is updated afterwards.
    if (shown && !shown_) opened_.clear();
    shown_ = shown;
    const std::int32_t heroId = Define::Setting::DefaultLevelUpHero;
    if (shown && CanEvolve(heroId)) {
        // Evolving takes two turns: the first opens the evolution tab, a later call finds its view
        // open and taps the evolve button. While the needed control is not on show the turn waits,
        // instead of going on to the weapons or leaving the page.
        if (!hero->showEvolutionView) {
            engine::GameObject* tab = hero->evolutionTab.get();
            return PageControls::Shown(tab) ? PageControls::TapClick(page, tab, "evolution") : PageTurn::Wait();
        }
        engine::GameObject* evolve = hero->evolutionGo.get();
        return PageControls::Shown(evolve) ? PageControls::TapClick(page, evolve, "evolve") : PageTurn::Wait();
    }
    // A look at the evolution tab, once a start, when the hero cannot evolve yet.
    if (shown && lookRound_ && !evolutionSeen_) {
        // The mark is set on finding the view open, not on tapping the tab, so a tap that did not
        // open it is repeated. With the tab hidden, control goes on to the weapon slots.
        if (hero->showEvolutionView) {
            evolutionSeen_ = true;
        } else if (engine::GameObject* tab = hero->evolutionTab.get(); PageControls::Shown(tab)) {
            return PageControls::TapClick(page, tab, "evolution");
        }
    }
    engine::GameObject* head = shown ? hero->heroHeadTF.get() : nullptr;
    const engine::Transform* weapons = head ? head->transform().Find("weaponry") : nullptr;
    if (weapons && PageControls::Shown(&weapons->gameObject())) {
        const UnitVO record = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(heroId);
        for (std::int32_t point = 0; point < 3; ++point) {
            const engine::Transform* slot = weapons->Find(std::to_string(point));
            // With point 0 already in opened_ and point 1 empty but wearable, the loop passes over
            // 0 and acts on 1; point 2 is left to a later call.
            if (!slot || opened_.count(point)) continue;
            const EquipSystem::Item worn = Worn(heroId, point);
            const bool wanted = worn ? worn->CanBeLevelUp()
                                     : !Singleton<EquipSystem>::Dock().GetWearableEquipObj(point, record.EquipType).empty();
            if (!wanted) continue;
            // An open evolution view is left before a slot is tapped. The point is not marked on
            // this path, so the next call comes back to it.
            if (hero->showEvolutionView) {
                engine::GameObject* tab = hero->informationTab.get();
                return PageControls::Shown(tab) ? PageControls::TapClick(page, tab, "information") : PageTurn::Wait();
            }
            PageTurn turn = PageControls::TapClick(page, &slot->gameObject(), "weapon" + std::to_string(point));
            turn.before = [this, point] { opened_.insert(point); };
            return turn;
        }
    }
    // No evolution or slot is left to handle, so the page is closed: first by the cancel trigger,
    // and by the background picture when the trigger yields Pass.
    PageTurn turn = PageControls::TapTrigger(page, E_UITrigger::Cancel_Fit_UIFit);
    if (turn.kind != PageTurn::Kind::Pass) return turn;
    engine::GameObject* backdrop = fit.FitBG.get();
    if (!PageControls::Shown(backdrop)) return PageTurn::Wait();
    turn = PageControls::TapClick(page, backdrop, "FitBG");
    turn.anyPart = true;
    return turn;
}

PageTurn EquipBagHandler::Next(WQUIPage& page) {
    auto& bag = static_cast<UIEquipDoom&>(page);
    using State = UIEquipDoom::EquipDoomState;
    // The picture of the bag's first item that a tap takes.
    engine::GameObject* firstItem = nullptr;
    for (BagRowView* row : page.transform() ? page.transform()->gameObject().GetComponentsInChildren<BagRowView>()
                                            : std::vector<BagRowView*>{})
        for (const auto& [index, entry] : row->views()) {
            engine::GameObject* cell = entry.cell.get();
            // There is no break: a firstItem already found makes the later cells fall through
            // here, which keeps the first match.
            if (firstItem || !entry.data || !entry.data->IsActivated || !cell) continue;
            const engine::Transform* content = cell->transform().childCount() ? cell->transform().GetChild(0) : nullptr;
            const engine::Transform* face = content ? content->Find("Face") : nullptr;
            if (face && PageControls::Shown(&face->gameObject())) firstItem = &face->gameObject();
        }
    if (bag.CurWeaponDoomState == State::Equip && firstItem) return PageControls::TapClick(page, firstItem, "Face");
    // Opened to browse (the lobby's weapon box): a look at an item, and at what compose
    // and decompose offer, then back through the states to the bag, and out.
    if (bag.CurWeaponDoomState == State::Show && !itemSeen_ && firstItem) {
        PageTurn turn = PageControls::TapClick(page, firstItem, "Face");
        turn.before = [this] { itemSeen_ = true; };
        return turn;
    }
    if (bag.CurWeaponDoomState == State::Show) {
        // The flags travel as pointers so that one loop body serves both buttons and the callback
        // marks the right one; they point into the handler and are valid only as long as it lives.
        // A hidden button is skipped without being marked.
        for (auto [button, name, seen] : {std::tuple{bag.ComposeButton.get(), "Compose", &composeSeen_},
                                          std::tuple{bag.DecomposeButton.get(), "Decompose", &decomposeSeen_}}) {
            if (*seen || !PageControls::Shown(button)) continue;
            PageTurn turn = PageControls::TapClick(page, button, name);
            turn.before = [seen] { *seen = true; };
            return turn;
        }
    }
    // In the Compose and Decompose states the marks are kept. Clearing them there would make the
    // bag open the same view again on each return to Show, and it would never get to closing.
    PageTurn turn = PageControls::TapBackdrop(page);
    // From the bag itself the backdrop closes the page: the next opening is browsed again.
    if (bag.CurWeaponDoomState != State::Compose && bag.CurWeaponDoomState != State::Decompose)
        turn.before = [this] { itemSeen_ = composeSeen_ = decomposeSeen_ = false; };
    return turn;
}

PageTurn EquipInfoHandler::Next(WQUIPage& page) {
    auto& info = static_cast<UIEquipInfo&>(page);
    engine::GameObject* up = info.upLevelBtn.get();
    // Nothing is remembered between calls: the button is tapped again as long as the item can be
    // levelled and the button shows, and the backdrop follows once either ends.
    if (info.CurShowEquipObj && info.CurShowEquipObj->CanBeLevelUp() && PageControls::Shown(up))
        return PageControls::TapClick(page, up, "upLevel");
    return PageControls::TapBackdrop(page);
}

} // namespace KV
