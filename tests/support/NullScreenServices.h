#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "contracts/IAssignPanel.h"
#include "contracts/IBattleResultPage.h"
#include "contracts/IBattleRewardPage.h"
#include "contracts/ICallPage.h"
#include "contracts/IControllerHud.h"
#include "contracts/IFightHud.h"
#include "contracts/IHeroPages.h"
#include "contracts/IRunMapPage.h"
#include "contracts/IRunningCellEffectMap.h"
#include "contracts/ISettlementPage.h"

namespace testing_support {

// The battle's HUD in a test without it: no page opens; the calls are recorded by
// name, and the tips by their text ids.
class NullFightHud final : public KV::IFightHud {
public:
    void OnDeploy() override;
    void SetTimeCount(std::int32_t remain) override;
    void CloseFightPages() override;
    void ShowCampHp(std::int32_t life) override;
    void ShowAccelerate() override;
    void ShowTreasureLoot(std::int32_t type, std::int32_t count, const glm::vec3& position) override;
    void ShowTip(std::int32_t textId) override;

    // The number of calls of one name.
    int Count(const std::string& name) const;

    std::vector<std::string> calls;
    std::vector<std::int32_t> tips;
};

// The battle's result page in a test without it: no panel opens and no closing
// callback runs; the outcomes shown ("win" or "fail") are recorded in order, with the
// last callback.
class NullBattleResultPage final : public KV::IBattleResultPage {
public:
    void OnBattleUI() override;
    void OnWin(Action callback) override;
    void OnFail(Action callback) override;
    void CloseResultPages() override;

    std::vector<std::string> outcomes;
    Action lastCallback;
    int battleUIs = 0;
    int resultPagesClosed = 0;
};

// The run map in a test without it: nothing shows; the selected nodes are recorded.
class NullRunMapPage final : public KV::IRunMapPage {
public:
    void ShowNodeTree() override;
    void SelectNode(std::int32_t nodeId) override;

    int shown = 0;
    std::vector<std::int32_t> selected;
};

// The settlement page in a test without it: no page shows (so the caller takes its
// way without one); the outcomes asked for are recorded.
class NullSettlementPage final : public KV::ISettlementPage {
public:
    bool ShowSettlement(bool won) override;

    std::vector<bool> settled;
};

// The reward page in a test without it: no page shows; the number of rewards of each
// showing is recorded.
class NullBattleRewardPage final : public KV::IBattleRewardPage {
public:
    bool ShowRewards(const KV::IBattleManager::RewardList& rewards, const std::vector<std::int32_t>& icons) override;

    std::vector<std::size_t> shown;
};

// The hero's pages in a test without the tutorial and the battle HUD: no overlay, no
// skill; the guide actions asked for and the automatic-skill asks are recorded.
class NullHeroPages final : public KV::IHeroPages {
public:
    void InvokeGuideAction(const std::string& actionName) override;
    void AutoFreedSkill() override;

    std::vector<std::string> guideActions;
    int autoFreed = 0;
};

// Combat without a fight's map: no cell-effect map, as between fights, unless a test
// gives it the map its fight runs on.
class NullRunningCellEffectMap final : public KV::IRunningCellEffectMap {
public:
    explicit NullRunningCellEffectMap(KV::ICellEffectMap* map = nullptr) : map_(map) {}
    KV::ICellEffectMap* Current() override { return map_; }

private:
    KV::ICellEffectMap* map_;
};

// The input controller's HUD in a test without it: no page, card, popup or overlay
// opens, the UI under the pointer is `hitName` (none until set); the calls are recorded by name, the troop button's
// state is kept (0 until set), and the last two-option box keeps its texts and options
// (not run) for the test to choose.
class NullControllerHud final : public KV::IControllerHud {
public:
    void CloseDeployPage() override;
    void OnStartFight() override;
    void ReleaseComponentViews() override;
    void SetTroopButtonState(std::int32_t state) override;
    std::int32_t TroopButtonState() override { return troopButtonState; }
    void SetSellable(bool sellable, std::int32_t value) override;
    void RunGuideAction() override;
    KV::WQUIPage* ShowDragCard(const std::string& spriteName) override;
    void SetDragCardPos(const glm::vec3& position) override;
    void CloseDragCard() override;
    void ShowBufferTips(std::int32_t componentId, const glm::vec3& position) override;
    void CloseBufferTips() override;
    void SetDoubleOptionBox(std::int32_t textId, std::int32_t option1TextId, std::int32_t option2TextId,
                            Action option1, Action option2) override;
    void CloseGuide() override;
    void ShowSynthesisResult(std::int32_t textId) override;
    void HideGuideArrow() override;
    std::string FirstUiHitName(const glm::vec3& screenPosition) override;

    // The number of calls of one name.
    int Count(const std::string& name) const;

    struct OptionBox {
        std::int32_t textId = 0;
        std::int32_t option1TextId = 0;
        std::int32_t option2TextId = 0;
        Action option1;
        Action option2;
    };

    std::vector<std::string> calls;
    std::int32_t troopButtonState = 0;
    std::string hitName;
    std::vector<OptionBox> optionBoxes;
};

// The battle page's assign panel in a test without it: no page (FindBattleHud gives
// none), the panel's moves are counted, its state is what the test sets (-1: no page).
class NullAssignPanel final : public KV::IAssignPanel {
public:
    KV::WQUIPage* FindBattleHud() override { return nullptr; }
    void MoveOutAssignPanel() override { ++movedOut; }
    void MoveInAssignPanel() override { ++movedIn; }
    std::int32_t CurAssignState() override { return assignState; }

    std::int32_t assignState = -1;
    int movedOut = 0;
    int movedIn = 0;
};

// The call-troop page in a test without it: not shown unless the test says so; the
// offers it is refreshed with (their sizes) and its closings are recorded.
class NullCallPage final : public KV::ICallPage {
public:
    bool CallPageShown() override { return shown; }
    void RefreshCallPage(const KV::IBattleController::CallUnitList& offer, bool reset) override;
    void CloseCallPage() override { ++closed; }

    bool shown = false;
    std::vector<std::size_t> refreshed;
    int closed = 0;
};

// Puts the running fight's cell-effect map of a test (none: no fight) in its slot.
void UseCellEffectMap(KV::ICellEffectMap* map);

// Fills the slots of the screens' services (what the battle, its input controller and
// the hero ask of the screens, and combat's fight map) with fresh null objects;
// InstallNullServices calls it.
void InstallNullScreenServices();

// The null object in its slot (installed by InstallNullScreenServices), or none when
// the slot holds another service.
NullFightHud* InstalledNullFightHud();
NullBattleResultPage* InstalledNullBattleResultPage();
NullControllerHud* InstalledNullControllerHud();
NullAssignPanel* InstalledNullAssignPanel();
NullCallPage* InstalledNullCallPage();

} // namespace testing_support
