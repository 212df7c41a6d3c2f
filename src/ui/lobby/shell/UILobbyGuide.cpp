#include "ui/lobby/shell/UILobby.h"

#include <any>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/SaveObject.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "progression/levels/LevelSystem.h"
#include "tutorial/GuideKey.h"
#include "tutorial/GuideSystem.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/shell/LobbyPages.h"

// The first-play level-up guide and the announcement of units unlocked in the
// current world.

namespace KV {
namespace {

// The first play: the game was entered and the first level-up not made yet.
bool FirstPlay() {
    return DataBase::GetInt(GuideKey::FirstEnterGame, 0) == 1 && DataBase::GetInt(GuideKey::FirstLevel, 0) <= 0;
}

} // namespace

void UILobby::ShowLevelGuide() {
    guidePoints.clear();
    if (!FirstPlay() || Model::NormalSave().MaxMap > 2) return;
    SetPointerInput(false);
    if (menuT && menuT->childCount() > LevelUpTab) guidePoints.emplace_back(&menuT->GetChild(LevelUpTab)->gameObject());
    for (const auto& [unitId, card] : levelUpUnitGoes) {
        engine::GameObject* go = card.get();
        if (!go) continue;
        engine::Transform* dot = go->transform().Find("Dot");
        if (!dot || !dot->gameObject().activeSelf()) continue;
        guidePoints.emplace_back(go);
        if (!Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId).isHeroCreatureUnitVO()) {
            showHeroView = true;
            ChangeHeroOrTroopView(false);
        }
        break;
    }
    if (UIBaseTrigger* upgrade = Trigger(E_UITrigger::Upgrade_Container_UILobby))
        guidePoints.emplace_back(&upgrade->gameObject());
    std::weak_ptr<int> alive = life_;
    qo_Timer::In(
        GuideDelay,
        [this, alive] {
            if (alive.expired()) return;
            SetPointerInput(true);
            if (guidePoints.size() <= 2) return;
            std::vector<engine::GameObject*> targets;
            for (const auto& point : guidePoints) targets.push_back(point.get());
            GuideSystem::Watch(GuideCode::LevelUpGuide, GuideWatchObject::Make(targets));
        },
        &guideHandle);
}

void UILobby::ShowUnlockAnnouncement() {
    LevelSystem& levels = Singleton<LevelSystem>::Dock();
    if (levels.CurWorldUnlockUnits().empty()) return;
    isShowUnLock = true;
    std::vector<std::int32_t> units = levels.CurWorldUnlockUnits();
    std::weak_ptr<int> alive = life_;
    const bool shown = LobbyPages::Show("UIShowUnLockUnit", [this, alive, units](WQUIPage& popup) {
        if (alive.expired()) return;
        SetPointerInput(true);
        // The popup takes its list as page data; its close brings the guide.
        popup.OnClose([this, alive](WQUIPage&) {
            if (!alive.expired()) OnUnlockAnnouncementClosed();
        });
        Singleton<LevelSystem>::Dock().ClearCurWorldUnlockUnits();
        if (FirstPlay()) SetPointerInput(false);
    });
    if (!shown) {
        // Without the announcement page the list is dropped and the guide runs now.
        levels.ClearCurWorldUnlockUnits();
        ShowLevelGuide();
    }
}

void UILobby::OnUnlockAnnouncementClosed() {
    ShowLevelGuide();
    // The guide takes input away only for its own short delay; when it does not run
    // the lobby must not stay locked.
    if (!guideHandle.Active()) SetPointerInput(true);
}

} // namespace KV
