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
#include "ui/framework/page/WQUIPage.h"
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
    return top && entry->Level < top->Level &&
           HeroPanel::CanEvolve(*entry, rows.GetLevelVOByGroupIdAndLevel(group, entry->Level));
}

// The item the hero wears at the equip point, or none.
EquipSystem::Item Worn(std::int32_t heroId, std::int32_t point) {
    const EquipSystem::Slots* slots = Singleton<EquipSystem>::Dock().GetHeroWeaponedWeapons(heroId);
    if (!slots || point < 0 || point >= static_cast<std::int32_t>(slots->size())) return nullptr;
    return (*slots)[static_cast<std::size_t>(point)];
}

// The page's backdrop "BG", tapped anywhere it shows.
PageTurn Backdrop(WQUIPage& page) {
    const engine::Transform* backdrop = page.transform() ? page.transform()->Find("BG") : nullptr;
    if (!backdrop || !PageControls::Shown(&backdrop->gameObject())) return PageTurn::Wait();
    PageTurn turn = PageControls::TapClick(page, &backdrop->gameObject(), "BG");
    turn.anyPart = true;
    return turn;
}

} // namespace

PageTurn BarnHandler::Next(WQUIPage& page) {
    auto& barn = static_cast<UIFarmingFragmentBarn&>(page);
    engine::GameObject* submit = barn.SubmitButton.get();
    const engine::Transform* button = submit ? submit->transform().Find("Button") : nullptr;
    if (button && PageControls::Shown(&button->gameObject()))
        return PageControls::TapClick(page, &button->gameObject(), "Harvest");
    return Backdrop(page);
}

bool FitHandler::HasWork(std::int32_t heroId) {
    const LevelStruct* entry = Singleton<LevelSystem>::Dock().GetLevelUpByID(heroId, LevelStruct::EvolutionLevel);
    if (!entry || !entry->isUnlockUsed()) return false;
    if (CanEvolve(heroId)) return true;
    const UnitVO record = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(heroId);
    for (std::int32_t point = 0; point < 3; ++point) {
        const EquipSystem::Item worn = Worn(heroId, point);
        if (worn ? worn->CanBeLevelUp() : !Singleton<EquipSystem>::Dock().GetWearableEquipObj(point, record.EquipType).empty())
            return true;
    }
    return false;
}

PageTurn FitHandler::Next(WQUIPage& page) {
    auto& fit = static_cast<UIFit&>(page);
    HeroPanel* hero = fit.heroPanel();
    const bool shown = hero && hero->Shown();
    if (shown && !shown_) opened_.clear();
    shown_ = shown;
    const std::int32_t heroId = Define::Setting::DefaultLevelUpHero;
    if (shown && CanEvolve(heroId)) {
        if (!hero->showEvolutionView) {
            engine::GameObject* tab = hero->evolutionTab.get();
            return PageControls::Shown(tab) ? PageControls::TapClick(page, tab, "evolution") : PageTurn::Wait();
        }
        engine::GameObject* evolve = hero->evolutionGo.get();
        return PageControls::Shown(evolve) ? PageControls::TapClick(page, evolve, "evolve") : PageTurn::Wait();
    }
    engine::GameObject* head = shown ? hero->heroHeadTF.get() : nullptr;
    const engine::Transform* weapons = head ? head->transform().Find("weaponry") : nullptr;
    if (weapons && PageControls::Shown(&weapons->gameObject())) {
        const UnitVO record = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(heroId);
        for (std::int32_t point = 0; point < 3; ++point) {
            const engine::Transform* slot = weapons->Find(std::to_string(point));
            if (!slot || opened_.count(point)) continue;
            const EquipSystem::Item worn = Worn(heroId, point);
            const bool wanted = worn ? worn->CanBeLevelUp()
                                     : !Singleton<EquipSystem>::Dock().GetWearableEquipObj(point, record.EquipType).empty();
            if (!wanted) continue;
            if (hero->showEvolutionView) {
                engine::GameObject* tab = hero->informationTab.get();
                return PageControls::Shown(tab) ? PageControls::TapClick(page, tab, "information") : PageTurn::Wait();
            }
            PageTurn turn = PageControls::TapClick(page, &slot->gameObject(), "weapon" + std::to_string(point));
            turn.before = [this, point] { opened_.insert(point); };
            return turn;
        }
    }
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
    if (bag.CurWeaponDoomState == UIEquipDoom::EquipDoomState::Equip && page.transform()) {
        for (BagRowView* row : page.transform()->gameObject().GetComponentsInChildren<BagRowView>())
            for (const auto& [index, entry] : row->views()) {
                engine::GameObject* cell = entry.cell.get();
                if (!entry.data || !entry.data->IsActivated || !cell) continue;
                const engine::Transform* content = cell->transform().childCount() ? cell->transform().GetChild(0) : nullptr;
                const engine::Transform* face = content ? content->Find("Face") : nullptr;
                if (face && PageControls::Shown(&face->gameObject()))
                    return PageControls::TapClick(page, &face->gameObject(), "Face");
            }
    }
    return Backdrop(page);
}

PageTurn EquipInfoHandler::Next(WQUIPage& page) {
    auto& info = static_cast<UIEquipInfo&>(page);
    engine::GameObject* up = info.upLevelBtn.get();
    if (info.CurShowEquipObj && info.CurShowEquipObj->CanBeLevelUp() && PageControls::Shown(up))
        return PageControls::TapClick(page, up, "upLevel");
    return Backdrop(page);
}

} // namespace KV
