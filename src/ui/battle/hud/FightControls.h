#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/hub/qo_Timer.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace KV {

class AEffect;
class AUnit;
class UIBattleSetter;
class UIGradientExtension;
struct UnitVO;

// The battle HUD's fight controls, shown once the fight starts: the clock, the camp's
// life row, the pause, speed and surrender buttons, the hero skill and the stage skill
// (with its rewarded video and the deliver-skill tutorial step), the light on the
// deliverers' buttons and the chest-loot tally. Part of the battle HUD page, which
// drives it through the phases.
class FightControls {
public:
    // Loot kinds the tally shows with an icon.
    static constexpr std::int32_t LootKindUnit = 99;
    static constexpr std::int32_t LootKindStar = 2;
    // The clock blinks below this many seconds.
    static constexpr std::int32_t ClockBlinkBelow = 20;
    static constexpr float StarFlyLife = 5.f;
    // Seconds the deliver-skill guide waits for the tap on the hero's skill before it
    // takes its mask away by itself.
    static constexpr float DeliverSkillGuideTime = 10.f;
    // Where a mark that has no place on the screen is parked.
    static inline const engine::Vector3 OffScreen{-2000.f, -2000.f, 0.f};

    explicit FightControls(UIBattleSetter& page);
    ~FightControls();
    FightControls(const FightControls&) = delete;
    FightControls& operator=(const FightControls&) = delete;

    // Finds its widgets under the page's root and hangs its clicks on them.
    void Awake();
    // The page shows: the battle type's looks, the life row, the speed on offer.
    void Active(bool challenge, std::int32_t tag);
    void Hide();

    // ---- Phases ----
    void OnDeploy();
    void EnableCallTroopFunc();
    // The fight starts: the hero's skill on its button, the stage skill, the clock.
    void OnStartFight(std::int32_t heroId);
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

    // ---- Hero and stage skills ----
    // Hero and stage skill steps of a new unit button.
    void PrepareHeroSkillFace(engine::GameObject* button, AUnit* preview);
    void ArmStageSkill(engine::GameObject* button, const UnitVO& vo);
    // A unit button used its last placement: the hero's button turns to its skill, a
    // deliverer's light and stage skill go.
    void PlacementsUsed(std::int32_t unitId, engine::GameObject* button, bool isHero);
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
    // Takes the deliver-skill guide's hand and mask away while they show: the skill was
    // cast, its button went (the hero fell or lost the skill), the step's time ran out or
    // the page closes.
    void EndDeliverSkillGuide();

    // ---- Widgets (found by Awake) and state ----
    engine::Ref<engine::GameObject> TreasureBosStuffPanel;
    engine::Ref<engine::GameObject> TreasureBosStuffBref;
    engine::Ref<engine::RectTransform> TreasureBoxFrom;
    engine::Ref<engine::GameObject> hpGoChild, hpGo;
    engine::Ref<engine::Text> BattleTimeText;
    std::shared_ptr<engine::Sequence> BattleTimeTextTween;
    engine::Vector4 BattleTimeTextColor{1.f};
    engine::Ref<engine::GameObject> AccelerateButton, DecelerateButton, CapitulateGameBtn, BattleTimeButton,
        PauseButton;
    engine::Ref<engine::GameObject> HeroSkillButtonTF, StageSkillButtonTF, StageSkillADButTf;
    std::int32_t StageSkillDeliverID = -1;
    engine::Ref<engine::GameObject> heroSkillAutoBtn;
    engine::Ref<UIGradientExtension> uIShiny;
    std::optional<std::map<std::int32_t, std::int32_t>> TreasureBoxStuffs;
    std::optional<std::map<std::int32_t, engine::Ref<engine::GameObject>>> TreasureBoxStuffPrefs;
    bool isShowStageSkill = false;
    std::int32_t autoFreedSkill = 0;
    std::function<void()> closeAd;
    std::optional<std::map<std::int32_t, AEffect*>> DeliverBuffEFXs;
    std::vector<engine::Ref<engine::GameObject>> hpGos;

private:
    void PauseClick();
    void AccelerateClick();
    void DecelerateClick();
    void CapitulateClick();
    // Clones life icons until the row holds `upTo`.
    void AddLifeIcons(std::int32_t upTo);
    // The stage skill button at the fight start.
    void ShowStageSkillAtFight();
    // The deliver-skill guide and the video callbacks registered by Awake.
    void RegisterSkillCallbacks();
    void DeliverSkillGuide();
    // Hangs the deliver-skill guide's action on the guide page (the hero's first attack
    // fires it once); an action that finds no place to open hangs itself up again.
    void ArmDeliverSkillGuide();
    // Opens the deliver-skill guide when the battle is world 2's first and the hero on
    // the field holds its skill with its button shown; false when it did not open.
    bool OpenDeliverSkillGuide();

    UIBattleSetter& page_;
    // The deliver-skill guide shows its hand and mask, and the time that takes them away.
    bool deliverSkillGuideShown_ = false;
    qo_Timer::Handle deliverSkillGuideHandle_;
    bool skillCallbacksRegistered_ = false;
};

} // namespace KV
