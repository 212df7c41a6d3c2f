#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <string>

#include "contracts/IBattleController.h"
#include "core/hub/ASingleton.h"

namespace KV {

class IUnit;
class WQUIPage;

// What the battle input controller asks of the pages above it (battle HUD, deploy
// page and its call page, unit sheet, popups, drag card, tutorial overlay). The
// screens' library fills these in at start; a link left empty is skipped, so the
// headless game and the tests run the controller without pages.
class ControllerScreens : public TSingleton<ControllerScreens> {
public:
    using Action = std::function<void()>;

    // Battle HUD (UIBattle): the page when shown, its assign panel and assign state.
    std::function<WQUIPage*()> FindBattleHud;
    Action MoveOutAssignPanel;
    Action MoveInAssignPanel;
    std::function<std::int32_t()> CurAssignState;
    // The component views the HUD shows over units, all released when the fight starts.
    Action ReleaseComponentViews;

    // Deploy page (UIBattleSetter): closed at the fight start, told when the fight
    // started; its troop button (1 Deploy, 2 Sell) with the sale value; its guide hook.
    Action CloseDeployPage;
    Action OnStartFight;
    std::function<void(std::int32_t state)> SetTroopButtonState;
    std::function<std::int32_t()> TroopButtonState;
    std::function<void(bool sellable, std::int32_t value)> SetSellable;
    // Runs the page's guide action when one is set.
    Action RunGuideAction;

    // Call-troop page (UIBattleSetter_Call).
    std::function<bool()> CallPageShown;
    std::function<void(const IBattleController::CallUnitList& offer, bool reset)> RefreshCallPage;
    Action CloseCallPage;

    // Unit sheet (UIFit) for a unit, or for a component of that id.
    std::function<void(IUnit* unit)> ShowUnitSheet;
    std::function<void(std::int32_t componentId)> ShowComponentSheet;

    // Popups (UIPopUp): the component info panel and the two-option box.
    Action CloseBufferTips;
    std::function<void(std::int32_t componentId, const glm::vec3& position)> ShowBufferTips;
    std::function<void(std::int32_t textId, std::int32_t option1TextId, std::int32_t option2TextId,
                       Action option1, Action option2)>
        SetDoubleOptionBox;

    // Drag card (UIDrag) showing a sprite; it follows a world position.
    std::function<WQUIPage*(const std::string& spriteName)> ShowDragCard;
    std::function<void(const glm::vec3& position)> SetDragCardPos;
    Action CloseDragCard;

    // Tutorial overlay (UIGuide).
    Action CloseGuide;
    std::function<void(std::int32_t textId)> ShowSynthesisResult;
    Action HideGuideArrow;

    // Name of the first UI object under a screen position, empty when none.
    std::function<std::string(const glm::vec3& screenPosition)> FirstUiHitName;

    static void Run(const Action& action) {
        if (action) action();
    }
};

} // namespace KV
