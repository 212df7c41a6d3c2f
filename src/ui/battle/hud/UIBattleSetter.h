#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/Delegate.h"
#include "core/collections/DoubleMap.h"
#include "core/collections/Pair.h"
#include "core/hub/qo_Timer.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Ray.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "ui/framework/page/WQUIPage.h"

namespace engine {
class Image;
class PointerEventData;
class RectTransform;
class Text;
} // namespace engine

namespace KV {

class AEffect;
class AUnit;
class UIDrag;
class UIDragTrigger;
class UIGradientExtension;
struct UnitVO;

// The head-up page of a battle. It stays open through both phases of a battle: the
// deploy phase (unit buttons to drag onto the field, the Qi bar, the placement count,
// the call/sell troop button and the fight button) and the fight phase (the clock,
// the pause and speed buttons, the hero and stage skills, the chest-loot tally). The
// battle manager and the input controller drive it through the battle's screen links.
class UIBattleSetter : public TWQUIPage<UIBattleSetter> {
public:
    // Mode of the call/sell troop button, read by the input controller.
    enum class TroopButtonState : std::int32_t { None = 0, Deploy = 1, Sell = 2 };

    // Loot kinds the tally shows with an icon.
    static constexpr std::int32_t LootKindUnit = 99;
    static constexpr std::int32_t LootKindStar = 2;
    // The clock blinks below this many seconds.
    static constexpr std::int32_t ClockBlinkBelow = 20;
    static constexpr float SlideInTime = 0.4f;
    static constexpr float SlideInDepth = 400.f;
    static constexpr float FirstMountPollInterval = 0.1f;
    static constexpr float StarFlyLife = 5.f;
    // Seconds the deliver-skill guide waits for the tap on the hero's skill before it
    // takes its mask away by itself.
    static constexpr float DeliverSkillGuideTime = 10.f;
    // Where a mark that has no place on the screen is parked.
    static inline const engine::Vector3 OffScreen{-2000.f, -2000.f, 0.f};
    // Names of the pages this one opens or closes.
    static constexpr const char* CallPage = "UIBattleSetter_Call";
    static constexpr const char* PausePage = "UIPause";
    static constexpr const char* MagicPage = "UIMagic";
    static constexpr const char* UnitSheetPage = "UIFit";

    UIBattleSetter();
    ~UIBattleSetter() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // ---- Phases ----
    void OnDeploy();
    void EnableCallTroopFunc();
    void OnStartFight();
    void DisableTroopFunc();

    // ---- Clock, camp life, speed, surrender ----
    void SetTimeCount(std::int32_t sec);
    void ShowHP(std::int32_t hp);
    void ShowAccelerateButton();
    void CloseAccelerateButton();
    void ShowCapitulateGameBtn(bool isShow);

    // ---- Chest-loot tally ----
    void PushTreasureBoxStuff(std::int32_t type, std::int32_t count, const engine::Vector3& fromWorldPos);
    void ReleaseTreasureBoxStuff();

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

    // ---- Hero and stage skills ----
    void SetHeroSkillButton(engine::GameObject* go, bool flag);
    void SetSkillCdView(std::int32_t uid, float cdTime, float cdFill);
    void HeroSkillDeliver(engine::GameObject* go);
    void AutoFreedSkill();
    void StageSkillDeliver(engine::GameObject* go);
    void ADStageSkillDeliver(engine::GameObject* go);
    void ADStageSkillDeliverForbidden(engine::GameObject* go);
    void SetAdBtnState(bool isActive);
    void CreatDeliverBuffEFXs();
    void DestroyDeliverBuffEFX(std::int32_t unid);
    void DestroyAllDeliverBuffEFX();
    // The click of the auto toggle under the hero skill button.
    void AutoFreedSkillToggle(engine::GameObject* go);

    // ---- Widgets (found by Awake) and state ----
    engine::Ref<engine::GameObject> TreasureBosStuffPanel;
    engine::Ref<engine::GameObject> TreasureBosStuffBref;
    engine::Ref<engine::RectTransform> TreasureBoxFrom;
    engine::Ref<engine::GameObject> HeroPanel;
    engine::Ref<engine::Image> HeroFace;
    engine::Ref<engine::Text> HeroName, HeroCost;
    engine::Ref<UIDragTrigger> HeroUIDragger;
    engine::Ref<engine::GameObject> TroopPref;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::GameObject> FightButton, FightTips;
    engine::Ref<engine::GameObject> hpGoChild, hpGo;
    engine::Ref<engine::Text> BattleTimeText;
    std::shared_ptr<engine::Sequence> BattleTimeTextTween;
    engine::Vector4 BattleTimeTextColor{1.f};
    DoubleMap<std::int32_t, engine::GameObject*> ButtonMap;
    std::vector<Pair<std::int32_t, engine::Ref<engine::Image>>> imageShowMap;
    engine::Ref<engine::Text> QiText;
    engine::Ref<engine::Image> QiFill;
    engine::Ref<engine::GameObject> AccelerateButton, DecelerateButton, CapitulateGameBtn, BattleTimeButton,
        PauseButton;
    engine::Ref<engine::RectTransform> BottomRect;
    engine::Ref<engine::GameObject> HeroSkillButtonTF, StageSkillButtonTF, StageSkillADButTf;
    std::int32_t StageSkillDeliverID = -1;
    engine::Ref<engine::GameObject> heroSkillAutoBtn;
    engine::Ref<engine::GameObject> MagicBattle;
    engine::Ref<UIGradientExtension> uIShiny;
    engine::Ref<engine::GameObject> CallTroopGO;
    engine::Ref<engine::Text> PermissionText;
    std::optional<std::map<std::int32_t, std::int32_t>> TreasureBoxStuffs;
    std::optional<std::map<std::int32_t, engine::Ref<engine::GameObject>>> TreasureBoxStuffPrefs;
    engine::Vector2 bottomTo{0.f};
    bool isShowStageSkill = false;
    qo_Timer::Handle guideHandle;
    std::function<void()> guideAction;
    std::array<std::string, 5> compQualitySpriteNames;
    std::map<std::int32_t, AUnit*> setUnits;
    std::int32_t curInterActiveId = -1;
    engine::Ray ray;
    engine::RaycastHit hit;
    engine::LayerMask cannonSetMask;
    UIDrag* uIDrag = nullptr;
    std::int32_t autoFreedSkill = 0;
    std::function<void()> closeAd;
    std::optional<std::map<std::int32_t, AEffect*>> DeliverBuffEFXs;
    std::vector<engine::Ref<engine::GameObject>> hpGos;
    bool isShowCallView = false;
    TroopButtonState CurTroopButtonState = TroopButtonState::None;
    bool isTroopSellable = false;

private:
    // A child of the page's root by path; none (and a log line) when the template
    // lacks it.
    engine::GameObject* Child(const std::string& path) const;
    void FightClick();
    void MagicClick();
    void PauseClick();
    void AccelerateClick();
    void DecelerateClick();
    void CapitulateClick();
    void ShowTitle();
    // The tutorial hooks run when the slide-in of Active completes.
    void RunShellGuides();
    void StartFirstMountGuide();
    // Clones life icons until the row holds `upTo`.
    void AddLifeIcons(std::int32_t upTo);
    // The stage skill button at the fight start.
    void ShowStageSkillAtFight();

    // Hero and stage skill steps of a new unit button; the deliver-skill guide and the
    // video callbacks registered by Awake (helpers of the skills' methods).
    void PrepareHeroSkillFace(engine::GameObject* button, AUnit* preview);
    void ArmStageSkill(engine::GameObject* button, const UnitVO& vo);
    void RegisterSkillCallbacks();
    void ReleaseSkillCallbacks();
    void DeliverSkillGuide();
    // Hangs the deliver-skill guide's action on the guide page (the hero's first attack
    // fires it once); an action that finds no place to open hangs itself up again.
    void ArmDeliverSkillGuide();
    // Opens the deliver-skill guide when the battle is world 2's first and the hero on
    // the field holds its skill with its button shown; false when it did not open.
    bool OpenDeliverSkillGuide();
    // Takes the deliver-skill guide's hand and mask away while they show: the skill was
    // cast, its button went (the hero fell or lost the skill), the step's time ran out or
    // the page closes.
    void EndDeliverSkillGuide();
    // The first-dialogue tutorial step after the last placement (unit buttons' helper).
    void FirstDialogueGuide();
    // A placement is left and something pays for it: stars for a call, or a unit
    // waiting on the bench. The start is refused while this holds.
    bool CanPlaceMore() const;

    engine::TweenPtr slideIn_;
    // The stamina label's view and the tag the Qi view is bound under.
    Delegate<std::int32_t> staminaView_;
    std::int32_t qiTag_ = 1;
    qo_Timer::Handle dialogueHandle_;
    // The deliver-skill guide shows its hand and mask, and the time that takes them away.
    bool deliverSkillGuideShown_ = false;
    qo_Timer::Handle deliverSkillGuideHandle_;
    bool skillCallbacksRegistered_ = false;
    // Between the deployment and the fight start: the placements left, last counted.
    bool countingPlacements_ = false;
    std::int32_t permissionsLeft_ = 0;
};

} // namespace KV
