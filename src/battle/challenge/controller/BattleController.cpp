/*
 * Sets the challenge's rules on the shared controller and tops the bench up to the placement
 * limits on each switch to Deploy. PermissionTable builds those limits from the world's row and
 * the current node; CorrectUnitPermission hands each one to the manager and pushes the troops
 * still lacking. The battle-star calls give fixed answers and keep no state.
 */
#include "battle/challenge/controller/BattleController.h"

#include <map>

#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/world/CampaignWorldVO.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "data/tables/world/WorldVO.h"
#include "engine/core/Log.h"
#include "progression/levels/LevelStruct.h"
#include "progression/levels/LevelSystem.h"
#include "progression/run/Node.h"
#include "progression/run/NodeTree.h"

namespace KV {
namespace {

// Adds the (unit id, amount) pairs of a flat list to the table; an unpaired last
// number is logged and left out.
void AddPairs(BattleController::UnitPermissions& table, const std::vector<std::int32_t>& list, const char* what) {
    // Steps two numbers at a time: 7, 2, 9, 1, 7, 3 gives unit 7 an amount of 5 and unit 9 an
    // amount of 1, in that order. Writing the bound as i + 1 also keeps an empty list out of the
    // loop, where size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
        const std::int32_t id = list[i];
        auto it = table.begin();
        while (it != table.end() && it->first != id) ++it;
        if (it == table.end())
            table.emplace_back(id, list[i + 1]);
        else
            it->second += list[i + 1];
    }
    if (list.size() % 2 != 0)
        engine::log::Warning("BattleController: {} ends with unit {} and no number; left out", what, list.back());
}

} // namespace

BattleController::BattleController() {
    DeployBench::Rules bench;
    bench.restoresOffer = false;
    bench.marksMerges = false;
    bench.firstSummonGuide = false;
    bench.reappliesSave = true;
    Bench().SetRules(bench);
    Drag().rules.mergesTroops = false;
    Drag().rules.sellsTroops = false;
    Placement().rules.testsBuildingWhereItStands = true;
    AimRoutine().FireOnlyOnTheField(true);
}

BattleController::~BattleController() = default;

void BattleController::SetMode(ControllerMode mode) {
    // The shared mode change comes before the top-up, which counts what lies on the bench, and the
    // saving comes last so that it follows the added troops.
    BattleControllerNew::SetMode(mode);
    if (mode != ControllerMode::Deploy) return;
    CorrectUnitPermission();
    Bench().SaveCachedData();
    Model::SaveObject().Save();
}

// No battle-star change waits in a challenge battle: every price check passes. A
// component sold from the bench is granted at once by the bench's confirmation.
bool BattleController::InFinishTempBattleStar(std::int32_t) const { return true; }
void BattleController::ChangeTempBattleStar(std::int32_t) {}
std::int32_t BattleController::CheckTempBattleStar() const { return 0; }
void BattleController::ClearTempBattleStar() {}
bool BattleController::RequestUnitCachePermission() const { return true; }

BattleController::UnitPermissions BattleController::PermissionTable() const {
    UnitPermissions table;
    IBattleBody* fight = Fight();
    IBattleModel* battle = fight ? fight->Run() : nullptr;
    // Without a fight or a running battle the table stays empty, and the top-up then has nothing
    // to go through.
    if (!battle) return table;
    if (const WorldVO* world = battle->WorldVO()) {
        const CampaignWorldVO& row = Singleton<ChallengeWorldVODictionary>::Dock().GetWorldInfoById(world->ID);
        AddPairs(table, row.SoldierMax, "the challenge world's soldier limits");
    }
    // The node's amounts go into the same table, so a world limit of 3 and a node extra of 2 for
    // one unit make 5.
    const Node* node = battle->Tree() ? battle->Tree()->GetCurNode() : nullptr;
    if (node && node->unlockPermission)
        AddPairs(table, node->unlockPermission->UnitPermission, "the node's unit permissions");
    return table;
}

void BattleController::CorrectUnitPermission() {
    IBattleBody* fight = Fight();
    if (!fight) return;
    // The player's units only: enemies and preset units of the map hold no place of theirs.
    std::map<std::int32_t, std::int32_t> held;
    for (const auto& [uid, unit] : fight->Units().ActiveUnits())
        if (unit && unit->Side() == Combater::Player) ++held[unit->VO().ID];
    // Bench entries are counted by their Key, which is matched with the unit ids here; null
    // entries and keys of 0 or below are passed over.
    if (const CachedDataMap* bench = DeployCachedDataDic())
        for (const auto& [place, entry] : *bench)
            if (entry && entry->Key > 0) ++held[entry->Key];

    LevelSystem& levels = Singleton<LevelSystem>::Dock();
    for (const auto& [id, permission] : PermissionTable()) {
        // The limit is handed on for locked units too; only the filling of the bench below depends
        // on the unlock.
        fight->Placement().SetUnitSetSeparatePermission(id, permission);
        const LevelStruct* level = levels.GetLevelUpByID(id, LevelStruct::UnitLevel);
        if (!level || !level->isUnlockUsed()) continue;
        // With 2 held and a limit of 5, three are pushed. A unit found nowhere counts as 0, and
        // one at or above its limit gets none and loses none.
        for (std::int32_t n = held[id]; n < permission; ++n) PushNewCacheUnit(id, false);
    }
}

} // namespace KV
