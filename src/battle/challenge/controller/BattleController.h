#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "battle/core/controller/BattleControllerNew.h"

namespace KV {

// The input controller of a challenge battle, taken from the object pool with the
// challenge manager and handed back with it. It plays as the normal battle's controller
// does (camera and modes, the bench platform, selection and placement, pick, drag and
// drop, moving buildings and terrain pieces in the Set state, the cannon's aim) under
// the challenge's rules: troops neither merge nor sell, every deployment draws a new
// call-unit offer and fills the bench up to each unit's placement limit of the
// challenge world and the node, no battle-star change waits for confirmation (every
// price check passes) and the bench takes any number of troops. The cannon's aim, where a
// battle stands a cannon, fires only when the finger is lifted on the open field (not
// over a UI object, not off the aim plane). Main thread only.
class BattleController : public BattleControllerNew {
public:
    KV_FRAMEWORK_PARENT(BattleController, BattleControllerNew)

    // (unit id, placements) in the order the world's and the node's lists name them.
    using UnitPermissions = std::vector<std::pair<std::int32_t, std::int32_t>>;

    BattleController();
    ~BattleController() override;

    // Nothing stands first on the challenge's platform.
    engine::GameObject* DeployPlatformFirstGO() const override { return nullptr; }
    // Deploy: the bench is reloaded with a new offer and filled up to the permissions.
    void SetMode(ControllerMode mode) override;

    bool InFinishTempBattleStar(std::int32_t star) const override;
    void ChangeTempBattleStar(std::int32_t changeValue) override;
    std::int32_t CheckTempBattleStar() const override;
    void ClearTempBattleStar() override;
    bool RequestUnitCachePermission() const override;

    // Gives the manager each unit's own placement limit and puts unlocked troops on the
    // bench until the player's units of that id on the field and on the bench reach it.
    void CorrectUnitPermission();
    // The challenge world's soldier limits with the current node's extras added.
    UnitPermissions PermissionTable() const;
};

} // namespace KV
