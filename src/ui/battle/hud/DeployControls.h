#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/collections/Delegate.h"
#include "core/collections/DoubleMap.h"
#include "core/collections/Pair.h"
#include "core/hub/qo_Timer.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Ray.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Image;
class PointerEventData;
class Text;
} // namespace engine

namespace KV {

class AUnit;
class UIBattleSetter;
class UIDrag;
class UIDragTrigger;
struct UnitVO;

// The battle HUD's deploy controls, shown before the fight: the unit buttons to drag
// onto the field (with the unit previews their sheets show), the Qi bar, the placement
// count, the call/sell troop button, the fight button and the run-perk button, and the
// tutorial steps of the deployment (the first dialogue, the first mount). Part of the
// battle HUD page, which drives it through the phases.
class DeployControls {
public:
    // Mode of the call/sell troop button, read by the input controller.
    enum class TroopButtonState : std::int32_t { None = 0, Deploy = 1, Sell = 2 };

    static constexpr float FirstMountPollInterval = 0.1f;

    explicit DeployControls(UIBattleSetter& page);
    ~DeployControls();
    DeployControls(const DeployControls&) = delete;
    DeployControls& operator=(const DeployControls&) = delete;

    // The hero the player's troop names; -1 for none.
    static std::int32_t TroopHeroId();

    // Finds its widgets under the page's root and hangs its clicks on them.
    void Awake();
    // The page shows: the unit buttons and the Qi view of the battle.
    void Active(std::int32_t tag);
    void Hide();

    // ---- Phases ----
    void OnDeploy();
    void EnableCallTroopFunc();
    // The fight starts: the deploy controls go.
    void OnStartFight();
    void DisableTroopFunc();

    // ---- Unit buttons, Qi, placement count, call/sell button ----
    void InitButtons();
    void ReleaseButtons();
    void CreateButtons();
    void CreateButtons(const std::vector<std::int32_t>& lis);
    void CreateUnitButton(const UnitVO& vo);
    void ClearButtons();
    void ClearSetViewUnits();
    void SetQiState(std::int32_t t);
    void SetUnitTimeCountView(std::int32_t unitId, std::int32_t count);
    void TroopBeginDrag(engine::GameObject* go);
    void TroopEvenDrag(engine::GameObject* go, engine::PointerEventData& event);
    void TroopEvenEndDrag(engine::GameObject* go, engine::PointerEventData& event);
    void TroopOnClick(engine::GameObject* go);
    void AllSetPermissionCountView(std::int32_t t);
    void SetTroopButtonState(TroopButtonState troopButtonState);
    void SetSellable(bool flag, std::int32_t getStar);
    // The click of the call/sell troop button.
    void CallOrSellTroopClick(engine::GameObject* go);
    // The first-mount tutorial step: the fight button waits until the unit is mounted.
    void StartFirstMountGuide();

    // ---- Widgets (found by Awake) and state ----
    engine::Ref<engine::GameObject> HeroPanel;
    engine::Ref<engine::Image> HeroFace;
    engine::Ref<engine::Text> HeroName, HeroCost;
    engine::Ref<UIDragTrigger> HeroUIDragger;
    engine::Ref<engine::GameObject> TroopPref;
    engine::Ref<engine::GameObject> FightButton, FightTips;
    DoubleMap<std::int32_t, engine::GameObject*> ButtonMap;
    std::vector<Pair<std::int32_t, engine::Ref<engine::Image>>> imageShowMap;
    engine::Ref<engine::Text> QiText;
    engine::Ref<engine::Image> QiFill;
    engine::Ref<engine::GameObject> MagicBattle;
    engine::Ref<engine::GameObject> CallTroopGO;
    engine::Ref<engine::Text> PermissionText;
    qo_Timer::Handle guideHandle;
    std::function<void()> guideAction;
    std::array<std::string, 5> compQualitySpriteNames;
    std::map<std::int32_t, AUnit*> setUnits;
    std::int32_t curInterActiveId = -1;
    engine::Ray ray;
    engine::RaycastHit hit;
    engine::LayerMask cannonSetMask;
    UIDrag* uIDrag = nullptr;
    bool isShowCallView = false;
    TroopButtonState CurTroopButtonState = TroopButtonState::None;
    bool isTroopSellable = false;

private:
    void FightClick();
    void MagicClick();
    // The first-dialogue tutorial step after the last placement (unit buttons' helper).
    void FirstDialogueGuide();
    // A placement is left and something pays for it: stars for a call, or a unit
    // waiting on the bench. The start is refused while this holds.
    bool CanPlaceMore() const;
    void BindQi(std::int32_t tag);
    void UnbindQi();

    UIBattleSetter& page_;
    // The stamina label's view and the tag the Qi view is bound under.
    Delegate<std::int32_t> staminaView_;
    std::int32_t qiTag_ = 1;
    qo_Timer::Handle dialogueHandle_;
    // Between the deployment and the fight start: the placements left, last counted.
    bool countingPlacements_ = false;
    std::int32_t permissionsLeft_ = 0;
};

} // namespace KV
