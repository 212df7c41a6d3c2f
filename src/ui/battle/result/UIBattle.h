#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "core/hub/qo_Timer.h"
#include "contracts/BattleManagerMode.h"
#include "data/store/RecordCentre.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class Image;
class Sequence;
class Text;
class Tween;
class ToggleGroup;
} // namespace engine

namespace KV {

class IBattleManager;

// The page over the battlefield during a run's battle: the win panel, the fail panel
// with its replay offer, and the troop-assign panel through which the run leaves the
// node map for a fight, a terrain change or a return.
class UIBattle : public TWQUIPage<UIBattle> {
public:
    using Action = std::function<void()>;

    // Replays a run may take on the fail panel, counted in the save's CanRePlayState.
    static constexpr std::int32_t MaxReplays = 2;
    static constexpr std::int32_t ReplayDiamonds = 12;
    static constexpr std::int32_t ReplayBattleStars = 40;
    // The home buttons of both panels work this long after the panel opens.
    static constexpr float HomeDelay = 2.f;
    static constexpr float FireWorksLife = 3.f;
    static constexpr float CountDownSeconds = 5.f;
    static constexpr std::int32_t CountDownTicks = 6;

    // Assign panel states.
    static constexpr std::int32_t AssignCraftsman = 1;
    static constexpr std::int32_t AssignTerrain = 2;
    static constexpr std::int32_t AssignReturn = 3;
    static constexpr std::int32_t AssignBattle = 4;

    UIBattle();
    ~UIBattle() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // ---- Win and fail panels ----
    // The fight starts: both panels hidden, pending panel callbacks dropped.
    void OnBattleUI();
    void CloseBattleUI();
    void OnWin(Action winCallback);
    // -1 reads the cause from the current node.
    void OnFail(std::int32_t failTextId, Action failCallback);
    void OnReplay();
    void CountDownTime();
    void DiamondSet(std::int32_t dia);
    // The reward page's replay of a lost node.
    void Replay(bool needRefreshMap);
    // The panel home clicks and the replay choices, as their buttons run them.
    void OnWinHome();
    void OnFailHome();
    void OnFreeReplay();
    void OnPayReplay();
    void OnAdReplay();
    void OnWaiveReplay();
    // The advertisement button's look: own material, enabled and 900114, or grey,
    // disabled and 900117.
    void RefreshAdButton(bool available);

    // The language text of a fail cause (1..5 -> 940901..940905, else -1).
    static std::int32_t FailCauseText(std::int32_t cause);

    // ---- Troop-assign panel ----
    // The page shown (built on its first showing), then its assign panel in that mode or
    // its fail panel for the node's fail cause.
    static void OpenAssign(std::int32_t state);
    static void OpenFail(std::int32_t cause);
    void OnAssign(std::int32_t state);
    std::int32_t CurAssignState() const { return curAssignState_; }
    void CurAssignState(std::int32_t state) { curAssignState_ = state; }
    void MoveOutAssignPanel();
    void MoveInAssignPanel();
    // The panel's buttons, as their triggers run them.
    void OnAssignGO();
    void OnAssignOK();
    void OnAssignBack();
    void OnBagButton();
    void OnTitleButton();

    engine::Ref<engine::GameObject> FailPanel;
    engine::Ref<engine::GameObject> WinPanel;
    engine::Ref<engine::GameObject> ReplayPanel;
    engine::Ref<engine::Text> FailCause;
    engine::Ref<engine::Image> FailPanelImage;
    engine::Ref<engine::GameObject> WinPic;
    Action WinCallback;
    Action FailCallback;
    std::int32_t curCampHP = 0;
    std::int32_t recoupCount = 0;
    engine::Ref<engine::GameObject> FailButtonGroupTF;
    engine::Ref<engine::GameObject> payReplayBtnTF;
    engine::Ref<engine::GameObject> AdReplayBtnTF;
    engine::Ref<engine::GameObject> waiveReplayBtnTF;
    engine::Ref<engine::GameObject> freeReplayBtnTF;
    engine::Ref<engine::GameObject> FailRecoupTF;
    engine::Ref<engine::Text> FailRecoupNum;
    engine::Ref<engine::Text> countDownTimeText;
    engine::Ref<engine::Image> countDownTimeBg;
    qo_Timer::Handle countDownHandle;

    engine::Ref<engine::GameObject> AssignPanel;
    // The group of the assign buttons, shown while the panel is open (optional).
    engine::Ref<engine::GameObject> AssignControls;
    engine::Vector3 AssignPanelInPos{0.f};
    bool isOut = false;
    engine::Ref<engine::GameObject> AssignTitleTF;
    engine::Ref<engine::Text> AssignTitleText;
    engine::Ref<engine::GameObject> AssignTitleOpenButton;
    engine::Ref<engine::GameObject> AssignTitleContent;
    std::shared_ptr<engine::Tween> assignTitleTFTweener;
    bool assignTitleOpenSign = false;
    engine::Ref<engine::GameObject> StarBar;
    engine::Ref<engine::GameObject> AssignScrollView;
    engine::Ref<engine::GameObject> AssignTags;
    engine::Ref<engine::GameObject> AssignItemPrefab;
    engine::Ref<engine::GameObject> AssignTempItemPrefab;
    engine::Ref<engine::GameObject> AssignMonsterUIPrefab;
    Action OnAssignOKAction;
    Action OnAssignBackAction;
    Action OnAssignGOAction;
    engine::Ref<engine::GameObject> AssignDownPic;
    engine::Ref<engine::GameObject> AssignUpPic;
    engine::Ref<engine::GameObject> AssignBagTipTF;
    engine::Ref<engine::Text> AssignBagTipText;
    std::shared_ptr<engine::Tween> AssignBagTipTFTween;
    std::shared_ptr<engine::Sequence> assignTweenSq;
    Action assignTweenSqCallback;
    Action TimerTweenSqCallback;
    bool isAssignOut = false;

private:
    // Wraps a page method for a callback that may outlive the page.
    template <typename F>
    auto Guarded(F fn) {
        return [self = weak_from_this(), fn](auto&&... args) {
            if (auto page = self.lock()) fn(static_cast<UIBattle&>(*page), args...);
        };
    }
    // The same for a timer call.
    template <typename F>
    qo_Timer::Callback Later(F fn) {
        return qo_Timer::Callback([self = weak_from_this(), fn] {
            if (auto page = self.lock()) fn(static_cast<UIBattle&>(*page));
        });
    }
    // The record tag of the current battle type.
    static std::int32_t CurBattleTag();
    void AwakeResult();
    void AwakeAssign();
    // Opens the terrain edit on a linked map, linking it first when the last fight
    // released it.
    void StartTerrainEdit(IBattleManager* manager);
    // The restore steps shared by the replay choices (close the HUD, rebuild the
    // broken buildings, reload the bag, clear the node result, clear the battle
    // objects, open the assign panel for the fight).
    void RestoreForReplay();
    // The free and advertisement replay: counter, same map, same monster group, stars.
    void TakeReplay();
    void PayBattleStars();
    void RunFailCallback();
    void RunWinCallback();
    void SetHomeEnabled(engine::GameObject* panel, bool enabled);
    bool HomeEnabled(engine::GameObject* panel) const;
    void CloseGuideOnFirstGate();
    void DropAssignCallbacks();

    // The leave of a state: out of the setting phase, then the finish step after the
    // controls slid out (at once when they are tucked away).
    void Leave(Action finish);
    void FinishCraftsman();
    void FinishTerrain();
    void FinishReturn();
    void FinishBattle();
    void KillSequenceAndHide();
    void BuildSlideIn();
    void ScaleBagTip(float to);

    std::int32_t curAssignState_ = -1;
    BattleManagerMode stateAtOpening_ = BattleManagerMode::Default;
    RecordCentre::Listener diamondListener_;
    std::shared_ptr<engine::Tween> failFade_;
    std::shared_ptr<engine::Tween> countDownFill_;
    std::shared_ptr<engine::Tween> bagTipScale_;
    float failPanelAlpha_ = 1.f;
    qo_Timer::Handle homeHandle_;
    qo_Timer::Handle goHandle_;
};

} // namespace KV
