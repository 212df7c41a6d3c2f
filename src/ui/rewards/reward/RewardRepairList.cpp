/*
 * Shows the broken buildings of a repair offer and carries out the choice made among them.
 * ShowFixTowerItem fills the list and stores the give-up action, and SelectFixTowerItem stores the
 * repair action for the clicked building. The pay, free and give-up handlers then run the stored
 * action inside a save point. Page members hold the state between these steps: ChooseRewardGO is
 * the current choice, and fixGroup's allowSwitchOff also tells whether a building has been chosen
 * in this list yet.
 */
#include "ui/rewards/reward/RewardRepairList.h"

#include <string>
#include <utility>

#include "battle/units/base/IUnitReadout.h"
#include "contracts/IUnit.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/AudioSystem.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "progression/run/Reward.h"
#include "contracts/IUnitSheets.h"
#include "contracts/Services.h"
#include "contracts/IWealthBar.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/rewards/reward/RewardFlight.h"

// The repair list of the reward page: one item per building broken in the last
// fight; one of them is rebuilt for diamonds or for free, or the offer is given up.

namespace KV {
namespace {

std::string Language(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

engine::Transform* Find(engine::GameObject* go, const char* path) { return go ? go->transform().Find(path) : nullptr; }

// Null when the object, the path or the component is missing, so a prefab without one of these
// parts just leaves that part unset.
template <typename T>
T* ComponentAt(engine::GameObject* go, const char* path) {
    engine::Transform* t = Find(go, path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

void ShowUnitSheet(IUnit* unit) {
    IUnitSheets& links = Services::Get<IUnitSheets>();
    if (unit) links.OnShowUnitProperty(unit, "", false, {}, {});
}

void Grey(E_UITrigger name, UIReward& page) { page.SetTriggerUsable(name, false, true); }

} // namespace

// Both repair buttons start grey and become usable through a selection. The items of an earlier
// list are destroyed first, so the method can be called again for another offer.
void RewardRepairList::ShowFixTowerItem(const RewardPtr& reward) {
    if (!reward) return;
    if (page_.MainPanel) page_.MainPanel->SetActive(false);
    IWealthBar& links = Services::Get<IWealthBar>();
    links.ShowWealthBar({RecordType::Diamond}, false, engine::TextAnchor::MiddleRight, {});
    Grey(E_UITrigger::Pay_Reward_UIReward, page_);
    Grey(E_UITrigger::ADPay_Reward_UIReward, page_);
    // Each list offers its free repair on its first selection, also after an earlier
    // list was left without a choice.
    if (page_.fixGroup) page_.fixGroup->allowSwitchOff = true;
    for (auto& item : page_.fixTowerItems)
        if (item) GameObjectExtension::Destroy(item.get());
    page_.fixTowerItems.clear();
    if (reward->RewardedUnits) {
        for (IUnit* iunit : *reward->RewardedUnits) {
            // A unit that has no readout cannot give its record for the texts below, so it is
            // skipped like a failed clone.
            IUnit* unit = IUnitReadout::Of(iunit) ? iunit : nullptr;
            engine::GameObject* item = unit ? GameObjectExtension::Clone(page_.fixTowerItemPref.get(), true) : nullptr;
            if (!item) continue;
            item->SetActive(true);
            const UnitVO& vo = IUnitReadout::Of(unit)->ReadRecord();
            if (auto* face = ComponentAt<engine::Image>(item, "faceBG/face")) {
                // Icon 12 looks up "tower_12_mini". The native size is applied only when a sprite
                // was found.
                face->SetSprite(SpriteDictionary::GetUISprite("tower_" + std::to_string(vo.Icon) + "_mini"));
                if (face->sprite()) face->SetNativeSize();
            }
            if (auto* title = ComponentAt<engine::Text>(item, "Title")) title->SetText(Language(vo.Name));
            if (auto* text = ComponentAt<engine::Text>(item, "Text")) {
                // Set by FitCardText; the prefab's own alignment is kept unless it comes back
                // true.
                bool left = false;
                text->SetText(UIReward::FitCardText(Language(vo.Synopsis), left));
                text->SetFontSize(22);
                if (left) text->SetAlignment(engine::TextAnchor::MiddleLeft);
            }
            engine::Ref<engine::GameObject> ref = item;
            UIBaseTrigger::Get(item)->onClick.Set(
                page_.Guarded([reward, unit, ref](UIReward& page, engine::GameObject*) {
                    if (ref) page.RepairList().SelectFixTowerItem(reward, unit, ref.get());
                }));
            // The face has its own click, which opens the unit's sheet and does not choose the
            // building for repair.
            if (engine::Transform* faceBG = Find(item, "faceBG"))
                UIBaseTrigger::Get(&faceBG->gameObject())->onClick.Set([unit](engine::GameObject*) {
                    ShowUnitSheet(unit);
                });
            page_.fixTowerItems.push_back(item);
        }
    }
    // The offer is captured, so giving up needs no chosen building. It leaves the main options
    // before they are shown again; otherwise the page would still list it.
    page_.GiveUpFixTowerAction = page_.Bound([reward](UIReward& page) {
        Services::Get<IWealthBar>().HideWealthBar();
        Grey(E_UITrigger::Pay_Reward_UIReward, page);
        Grey(E_UITrigger::ADPay_Reward_UIReward, page);
        if (page.fixGroup) page.fixGroup->allowSwitchOff = true;
        page.ClearSubOptions();
        page.RewardMainFlags[reward] = true;
        page.RemoveRewardFromMainOption(reward);
        // The buildings stay broken: the units built for the offer go back to their pools.
        reward->Clear();
        page.ShowMainOptions();
    });
    if (page_.fixTowerPanel) page_.fixTowerPanel->SetActive(true);
}

// Called for each click on an item. The payment button is judged anew from the current diamonds,
// and the stored repair is replaced, so the last clicked building is the one rebuilt.
void RewardRepairList::SelectFixTowerItem(const RewardPtr& reward, IUnit* unit, engine::GameObject* item) {
    page_.ChooseRewardGO = item;
    page_.SetTriggerUsable(E_UITrigger::Pay_Reward_UIReward,
                           RecordCentre::CheckRecord(RecordType::Diamond, 0) >= UIReward::FixTowerPrice, true);
    // True on the first selection of a list only: the free repair is enabled once and the flag is
    // then cleared, which also stops the group from going back to no choice. Choosing a second
    // building leaves the free button as it is.
    if (page_.fixGroup && page_.fixGroup->allowSwitchOff) {
        page_.SetTriggerUsable(E_UITrigger::ADPay_Reward_UIReward, true, true);
        page_.fixGroup->allowSwitchOff = false;
    }
    engine::Ref<engine::GameObject> ref = item;
    page_.ConfirmFixTowerAction =
        page_.Bound([reward, unit, ref](UIReward& page) { page.RepairList().RepairFixTower(reward, unit, ref.get()); });
}

void RewardRepairList::OnPayFixTower() {
    if (!page_.ChooseRewardGO) {
        engine::log::Info("[UI] UIReward: no building is chosen; the repair waits for a choice");
        return;
    }
    {
        // The payment, the rebuilt building and the node's records reach the store
        // together.
        DataBase::SavePoint point("paid repair");
        // With too few diamonds nothing is rebuilt and the repair action stays stored, but the
        // choice is cleared below, so a building has to be clicked again before another try.
        const bool paid = RecordCentre::ConsumeRecord(RecordType::Diamond, UIReward::FixTowerPrice, 0);
        if (!paid)
            engine::log::Info("[UI] UIReward: the repair costs {} diamonds, more than there are; it can be given up",
                              UIReward::FixTowerPrice);
        if (paid && page_.ConfirmFixTowerAction) {
            // The action is taken off the page before it runs. It can then run only once, and the
            // page may store a new action while this one is still executing.
            Action repair = std::move(page_.ConfirmFixTowerAction);
            page_.ConfirmFixTowerAction = nullptr;
            repair();
        }
    }
    page_.ChooseRewardGO = nullptr;
}

// Takes the same path as the paid repair but consumes no diamonds.
void RewardRepairList::OnFreeFixTower() {
    if (!page_.ChooseRewardGO) {
        engine::log::Info("[UI] UIReward: no building is chosen; the repair waits for a choice");
        return;
    }
    if (page_.ConfirmFixTowerAction) {
        DataBase::SavePoint point("free repair");
        Action repair = std::move(page_.ConfirmFixTowerAction);
        page_.ConfirmFixTowerAction = nullptr;
        repair();
    }
    page_.ChooseRewardGO = nullptr;
}

// Unlike the two repairs this does not look at ChooseRewardGO, so the offer can be given up before
// any building is clicked.
void RewardRepairList::OnGiveUpFixTower() {
    Singleton<AudioSystem>::Dock().PlayAudio("SE_UI_Cancel");
    if (page_.GiveUpFixTowerAction) {
        DataBase::SavePoint point("repair given up");
        Action giveUp = std::move(page_.GiveUpFixTowerAction);
        page_.GiveUpFixTowerAction = nullptr;
        giveUp();
    }
    page_.ChooseRewardGO = nullptr;
}

// Runs inside the save point of the paid or free handler, so the rebuilt building and the removed
// offer are stored together. The item may be gone by now; the flight then gets a null start and no
// sprite, and the repair still goes through.
void RewardRepairList::RepairFixTower(const RewardPtr& reward, IUnit* unit, engine::GameObject* item) {
    if (page_.fixGroup) page_.fixGroup->allowSwitchOff = true;
    UIBaseTrigger* view = page_.Trigger(E_UITrigger::ViewBattle_Reward_UIReward);
    auto* face = ComponentAt<engine::Image>(item, "faceBG/face");
    RewardFlight::Fly(EffectType::ObjFlyEffect, item ? &item->transform() : nullptr,
                      view ? &view->transform() : nullptr, face ? face->sprite() : nullptr, 1, 1.f);
    // The battles offer one repair a run.
    Model::SaveObject().CanFixTower = 1;
    // The chosen unit is handed over while the offer is still listed; after that the offer is
    // marked as done and removed, and the main options are shown without it.
    reward->Select(unit);
    page_.ClearSubOptions();
    page_.RewardMainFlags[reward] = true;
    page_.RemoveRewardFromMainOption(reward);
    page_.ShowMainOptions();
}

} // namespace KV
