#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "contracts/IBattleManager.h"
#include "core/hub/ASingleton.h"

namespace KV {

class IBattleController;

// What the battle asks of the battle screens and the input controller, which live
// above it. The screens' library fills these in at start; a link left empty is
// skipped (the headless game and most tests run without pages).
class BattleScreens : public TSingleton<BattleScreens> {
public:
    using Action = std::function<void()>;

    // UINodeTree shown; UINodeTree.SelectButton(nodeId).
    Action ShowNodeTree;
    std::function<void(std::int32_t nodeId)> SelectNode;
    // Deployment: UINodeTree and UIBattle closed, UIBattleSetter OnDeploy with the
    // call-troop button, UIHud shown.
    Action OnDeploy;
    // The fight: UIBattle shown and reset (OnBattleUI).
    Action OnBattleUI;
    // UIBattleSetter.SetTimeCount.
    std::function<void(std::int32_t remain)> SetTimeCount;
    // The end of a fight: UIHud and UIBattleSetter closed.
    Action CloseFightPages;
    // UIBattle.OnWin / OnFail with the panel's callback (the fail panel reads its
    // cause from the node).
    std::function<void(Action callback)> OnWin;
    std::function<void(Action callback)> OnFail;
    // After the win panel: UIBattleSetter and UIBattle closed, then UIReward with the
    // rewards and the node's icons (normal battle), or UISettlement (challenge).
    Action CloseResultPages;
    std::function<void(const IBattleManager::RewardList& rewards, const std::vector<std::int32_t>& icons)>
        ShowRewards;
    std::function<void(bool won)> ShowSettlement;
    // The HUD: camp lives left, and its speed-up button.
    std::function<void(std::int32_t life)> ShowCampHp;
    Action ShowAccelerate;
    // The HUD's chest-loot tally: loot of a treasure creature (kind 99 units, 2 battle
    // stars) and the world position it fell at.
    std::function<void(std::int32_t type, std::int32_t count, const glm::vec3& position)> ShowTreasureLoot;
    // UIPopUp.SetTips with a language text id.
    std::function<void(std::int32_t textId)> ShowTip;

    static void Run(const Action& action) {
        if (action) action();
    }
};

} // namespace KV
