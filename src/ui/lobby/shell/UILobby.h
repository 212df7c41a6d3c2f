#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/BattleType.h"
#include "core/hub/qo_Timer.h"
#include "data/store/RecordType.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "uikit/page/WQUIPage.h"
#include "ui/lobby/levelup/LobbyLevelUp.h"
// Stage-reach reward box.
#include "ui/lobby/reach/RewardBox.h"

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace KV {

class LobbyChallengeWorlds;
class LobbyFarmButton;
class LobbyMall;
class LobbySettings;
class LobbyWorldMap;
class ScrollRectEx;
class ScrollRectWithDragEvent;
struct UnitVO;

// The lobby's main page: a horizontally paged strip of content pages (mall, unit
// level-up lists, world map, challenge, ...) under a menu bar of tabs, one tab per
// page, with the world page's daily gift, farm and level-box buttons and a settings
// block (music, sound, language). Made once and kept: Awake binds everything, Active
// refreshes everything, Hide stops the page's timers.
//
// The shell, the menu paging, the background tint, the settings, the farm button, the
// level-up guide and the fly effects are in UILobby.cpp and its UILobby*.cpp siblings.
// The content pages are parts the page owns, each in its own folder: the world map
// (LobbyWorldMap) and the challenge page (LobbyChallengeWorlds) in ui/lobby/world, the
// level-up views in ui/lobby/levelup, the shop panel in ui/lobby/mall, the reward box
// in ui/lobby/reach. They work on the page's fields, which its guides and tests read.
class UILobby : public TWQUIPage<UILobby> {
public:
    using Action = std::function<void()>;

    // The background colours the content strip's position blends between.
    static constexpr int ColourCount = 5;
    static inline const std::array<engine::Vector4, ColourCount> mainScrollColors = {
        engine::Vector4(1.f, 0.5f, 1.f, 1.f), engine::Vector4(1.f, 0.5f, 1.f, 1.f),
        engine::Vector4(0.6f, 0.6f, 1.f, 1.f), engine::Vector4(0.3f, 0.3f, 0.3f, 1.f),
        engine::Vector4(0.8f, 0.9f, 1.f, 1.f)};
    // Width of one content page and of one world card in the strips.
    static constexpr int PageWidth = 1080;
    static constexpr int CardWidth = 550;
    // A fling faster than this turns the content strip by one page.
    static constexpr float SnapVelocity = 2080.f;
    static constexpr int WorldTab = 2;
    static constexpr int LevelUpTab = 1;
    static constexpr int MallTab = 0;
    static constexpr int ChallengeTab = 3;
    static constexpr int SettingsTab = 4;
    static constexpr float FlyLife = 5.f;
    static constexpr float FlyParticleSize = 1.8f;
    static constexpr float GuideDelay = 0.5f;
    static constexpr std::int32_t ChallengeLockedTip = 900700;

    UILobby();
    // The page's tweens and timers call back into it: they stop with it.
    ~UILobby() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;
    // The tab that shows ("Mall", "LevelUp/Heroes", "LevelUp/Troops", "World",
    // "Challenge", "Settings"), or "LevelUpDetail" while a unit's detail panel is open.
    std::string ViewName() const override;

    // ---- Shell and navigation ----

    // Content positions and menu tabs.
    void InitMenuAndContent();
    // Selects a tab and slides to its page.
    void SetMenuIdx(int idx);
    // Snap operations of the content strip (the template may bind them).
    void SelectContentCurrentIdx();
    void SelectContentNextIdx();
    void SelectContentBeforeIdx();
    // The background tint at the content strip's horizontal position h (0..1).
    void ScrollHorizontalPositionCallBack(float position);
    // The settings block: music and sound toggles, language button.
    void InitSetting();
    // The first-play level-up guide.
    void ShowLevelGuide();
    // The farm button's face, dot, animator and progress, and its 1 s check.
    void RefreshFarmingRedDot();
    // The mall's ad rows, for an ad availability answer.
    void RefreshADBtn(bool available);
    // RefreshLevelUp2 then RefreshTreasureBox.
    void RefreshRedDot();
    // Moves the tab slider by a drag delta.
    void MenuSliderMove(float dx, float dy);

    // A tab's click.
    void OnTabClick(engine::GameObject* tab);
    // The world return button: card sequences backwards, then back to the world tab.
    void WorldReturn();
    // After the level-up detail panel closed: watch the challenge guide when due.
    void ChallengeGuideWatch();
    // Shows the ch/en variants for the current language area.
    void OnLanguageChanged();
    // Whether the lobby takes pointer input (its canvas group blocks ray casts).
    void SetPointerInput(bool on);
    bool TakesPointerInput() const;
    // The mall and challenge tab locks for the save's furthest world.
    void RefreshTabLocks();
    // The unit unlock announcement, when units unlocked in the current world.
    void ShowUnlockAnnouncement();
    // Called when the announcement closes: the guide, and input back on in any case.
    void OnUnlockAnnouncementClosed();

    // The tint of the background at h (0..1): the blend of the two neighbouring colours.
    static engine::Vector4 BackgroundColour(float h);
    // The strip's anchored x of each of `count` pages `width` apart, centred.
    static std::vector<int> StripPositions(int count, int width);
    // The index of the position nearest x (the first one on a tie); -1 for none.
    static int NearestIndex(const std::vector<int>& positions, float x);
    // The page the snap operations choose, from the strip's x and the scroll velocity.
    int SnapPage() const;

    // ---- Fly effects ----

    // Credits `val` of the record (rType, tag 0) at once (saved), then flies its icon
    // from `from` to its cell on the wealth bar; the flight only shows the gain.
    void FlyEffect(RecordType rType, int val, engine::GameObject* from);
    // Flies the sprite `mainspName` from `from` to the level-up tab; grants nothing.
    void CardFly(int val, engine::GameObject* from, const std::string& mainspName);
    // Where a fly effect of the record type lands.
    engine::Transform* FlyTarget(RecordType rType);
    // The number of particles a flight of `val` shows.
    static int FlyParticleCount(RecordType rType, int val);

    // ---- World map and challenge worlds (ui/lobby/world) ----

    void InitWorld();
    void RefreshWorldInfo();
    void SetWorldIdx(int idx);
    void SetStrengthStatus();
    void OnUnitIconClick(std::int32_t unitId);
    void OnWorldBeginDrag();
    void OnWorldDrag();
    void OnWorldEndDrag(engine::Vector2 vector);
    void OnWorldValueChanged();
    void InitChallengeWorld();
    void RefreshChallengeWorldInfo();
    void SetChallengeWorldIdx(int idx);
    LobbyWorldMap& WorldMap() { return *worldMap_; }
    LobbyChallengeWorlds& ChallengeWorlds() { return *challengeWorlds_; }

    // ---- Operations of the lobby's content pages (mall, level-up lists, hero level,
    // stage-reach rewards, daily sells), called by reward pages, the farm and the flows.
    // Their pages come later; until then they say once that they are skipped. ----

    void RefreshLevelUp();
    void RefreshLevelUp2();
    void RefreshLevelUpNode(std::int32_t unitId);
    void RefreshHeroLevelView();
    void RefreshTreasureBox();
    void RefreshGiftClocks();
    void RefreshLevelBoxBtn();
    void ClearGiftClocks();
    void InitMall();
    void InitLevelUpView();
    void SetDailySellCounting();
    void ChangeHeroOrTroopView(bool hero);
    // The reward box marker: whether a stage-reach reward has been reached.
    bool NextStageRewardReached();

    // ---- Unit level-up lists, hero level panel and level-up detail (ui/lobby/levelup) ----

    // The upgrade button of the detail panel for its unit (nothing while none is open).
    void SetUpgradeButtonStatus();
    // The unit's sprite on cards and the detail panel, and its "_show" preview form.
    static std::string GetUnitSpriteName(const UnitVO& unit);
    static std::string GetUnitSpriteShowName(const UnitVO& unit);
    std::unique_ptr<LobbyLevelUp> levelUp;

    // ---- Constructor values ----

    std::int32_t CurFitUnitId = -1;
    std::int32_t CurFitUnitIdCurdNum = -1;
    float CurFitUnitIdFill = -1.f;
    float dura = 0.3f;
    float slideTime = 0.3f;
    qo_Timer::Handle boxShakeHandle;
    std::vector<engine::Ref<engine::GameObject>> guidePoints;
    std::vector<engine::Ref<engine::GameObject>> worldSplitLines;
    std::vector<qo_Timer::Handle> GiftHandles;
    std::map<std::int32_t, engine::Ref<engine::GameObject>> RechargeGroups;
    std::map<std::int32_t, engine::Ref<engine::GameObject>> Treasure2GOs;
    std::map<std::int32_t, std::vector<engine::Ref<engine::GameObject>>> RechargeViewGos;
    std::map<std::int32_t, std::int32_t> mapBuildLvl;

    // ---- Shell ----

    engine::Ref<engine::Transform> containerT;
    engine::Ref<engine::Image> contentTBG;
    engine::Ref<ScrollRectEx> MainScrollLeftRight;
    engine::Ref<engine::Transform> contentT;
    engine::Ref<engine::Transform> menuPanelT, menuT, menuSliderT;
    engine::Ref<engine::Transform> levelUpT;
    std::vector<int> contentPosition;
    int curMenu = WorldTab;
    float slideWidth = 0.f;
    std::shared_ptr<engine::Sequence> enterLobbyTween;
    engine::TweenPtr menuPanelTTween;
    engine::TweenPtr frontStartButtonTween, frontRestartTween, frontContinueTween;
    bool isShowUnLock = false;
    // The background tint last set (the material's "_Color").
    engine::Vector4 backgroundColour{mainScrollColors[WorldTab]};
    engine::Ref<engine::GameObject> dailyGiftBtn, worldLevelBoxBtn, challengeLevelBoxBtn;
    engine::Ref<engine::Image> FarmingButtonFace;
    engine::Ref<engine::GameObject> FarmingRedDot;
    engine::Ref<engine::Animator> FarmingAnimator;
    engine::Ref<engine::Image> FarmingBG;
    engine::Ref<engine::GameObject> farmingButton;
    qo_Timer::Handle FarmingTimeCounter;
    bool isInFirstStepFarming = false;
    bool isFarming = false;
    float FarmingProcess = 0.f;
    // The farm animator state last played ("run" or "alarm").
    std::string farmingState;
    engine::Ref<engine::GameObject> musicToggle, soundToggle;
    engine::Ref<engine::Transform> settingsBlock, languageList;
    // The running tab, strip and slider tweens (replaced by the next selection).
    std::vector<engine::TweenPtr> menuTweens;
    engine::TweenPtr farmBackgroundTween;
    // The level-up guide's delay.
    qo_Timer::Handle guideHandle;

    // ---- Leave actions ----

    Action normalDeployAction, normalContinueAction, challengeDeployAction, challengeContinueAction;

    // ---- World map ----

    engine::Ref<engine::Transform> worldT;
    engine::Ref<ScrollRectWithDragEvent> WorldScrollLeftRight;
    engine::Ref<engine::Transform> wcontentT;
    engine::Ref<engine::Transform> unLockItemsT;
    engine::Ref<engine::Transform> mapContainerT;
    int normalWorldId = 1;
    int moveNormalWorldOriginalIndex = 0;
    std::vector<int> worldPosition;
    // The object of each card that carries its UI effect, by world id.
    std::map<std::int32_t, engine::Ref<engine::GameObject>> MapEffectContents;
    std::shared_ptr<engine::Sequence> enterWorldSelectionWorldTween;
    engine::TweenPtr worldMoveTween;
    engine::Ref<engine::Transform> worldMapSplitLineTF;
    engine::Ref<engine::Transform> frontFaceTF, frontStartButtonTF, frontRestartTF, frontContinueTF;

    // ---- Challenge worlds ----

    engine::Ref<ScrollRectWithDragEvent> ChallengeWorldScrollLeftRight;
    engine::Ref<engine::Transform> cwContent;
    engine::Ref<engine::Transform> cwNameT;
    int challengeWorldId = 1001;
    std::vector<int> ChallengeWorldPosition;
    std::map<std::int32_t, engine::Ref<engine::GameObject>> ChallengeMapEffectsContents;
    std::shared_ptr<engine::Sequence> enterChallengeWorldSelectionWorldTween;
    engine::TweenPtr challengeWorldMoveTween;

    // ---- Content pages of later work ----

    // Stage-reach reward box: the marker and shake of the map container's reward button.
    RewardBox RewardBoxShake;
    engine::Ref<engine::GameObject> SilverBoxBtn;
    // The level-up lists' cards in the map's order (unit id, card).
    std::vector<std::pair<std::int32_t, engine::Ref<engine::GameObject>>> levelUpUnitGoes;
    bool showHeroView = false;
    qo_Timer::Handle FimHandle, FitTextHandle, dailySellCountingHandle;
    std::int64_t toNextDaySeconds = 0;

    // ---- Mall and daily sells (src/ui/lobby/mall/): the shop panel, made on first use. ----
    std::shared_ptr<LobbyMall> mall;

private:
    friend class LobbyChallengeWorlds;
    friend class LobbyWorldMap;

    void ApplyBackground(const engine::Vector4& colour);
    void BuildEntryTweens();
    void BindShellButtons();
    void OpenLevelBox();
    void StopTimers();
    engine::Transform* Content(const std::string& path) const;

    std::unique_ptr<LobbyWorldMap> worldMap_;
    std::unique_ptr<LobbyChallengeWorlds> challengeWorlds_;
    std::unique_ptr<LobbyFarmButton> farmButton_;
    std::unique_ptr<LobbySettings> settings_;
    // Lets callbacks of tweens and timers see whether the page still exists (the
    // last member: it goes first, before the parts).
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace KV
