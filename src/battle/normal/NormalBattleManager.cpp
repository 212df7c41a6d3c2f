/*
 * Sets up the manager of a normal battle on top of the shared one. It ties the field's units and
 * waves together in both directions: each counted spawn is reported to the waves, and the waves'
 * last spawn triggers a check for victory.
 */
#include "battle/normal/NormalBattleManager.h"

#include <algorithm>

#include "contracts/IFightHud.h"
#include "contracts/IRunMapPage.h"
#include "contracts/Services.h"
#include "battle/core/PresetLineUp.h"
#include "battle/map/MapData.h"
#include "battle/map/MapWeightModifier.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/camps/Camp.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "data/store/PrefCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "progression/run/NodeTree.h"

namespace KV {
NormalBattleManager::NormalBattleManager()
    : SharedBattleManager("BattleManagerNew", Lifecycle{}), field_(*this, grid_, save_, FieldHooks()) {
    // The wave's last monster may not stand (or falls at once): the fight is decided here.
    field_.waves.OnLastSpawn([this] {
        // Before the fight has started, a last spawn must not decide it.
        if (isStartFight_) field_.units.TryWin();
    });

    SaveObject& save = Model::SaveObject();
    // The saved line-up is reduced and stored back before the battle model is asked to analyse the
    // troops.
    save.PreSetDeployTroops = PresetLineUp::HeroOnly(save.PreSetDeployTroops);
    if (IBattleModel* battle = Model::Battle()) battle->AnalysePreDeployTroop();
}

NormalBattleManager::~NormalBattleManager() = default;

FieldUnits::Hooks NormalBattleManager::FieldHooks() {
    FieldUnits::Hooks hooks = SharedFieldHooks();
    // The hooks are made while field_ is still being built, so the lambda keeps just this and
    // reaches field_ when called; it must not be called earlier.
    hooks.spawnCounted = [this](std::int32_t point) { field_.waves.CountSpawn(point); };
    return hooks;
}

// ---- the world ----

std::vector<std::int32_t> NormalBattleManager::WorldHpLevels(std::int32_t mapId) const {
    return Singleton<WorldVODictionary>::Dock().GetWorldInfoById(mapId).HPLevel;
}

} // namespace KV
