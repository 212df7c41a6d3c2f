#include "battle/challenge/ChallengeBattleManager.h"

#include <utility>

#include "battle/challenge/ChallengeBattle.h"
#include "battle/challenge/view/ChallengeView.h"
#include "battle/map/MapData.h"
#include "battle/map/MapWeightModifier.h"
#include "battle/map/UnitTileMapManager.h"
#include "battle/units/base/AUnit.h"
#include "contracts/IBattlePresentation.h"
#include "contracts/Services.h"
#include "battle/units/camps/ACampBase.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleModel.h"
#include "contracts/IBattleResultPage.h"
#include "contracts/IFightHud.h"
#include "contracts/IRunMapPage.h"
#include "contracts/Services.h"
#include "core/define/Define.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/PrefCentre.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/monster/MonsterGroupDataVODictionary.h"
#include "data/tables/stage/StageBonusRewardVODictionary.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "platform/SDK.h"
#include "progression/run/NodeTree.h"
#include "progression/run/NodeTreeJson.h"

namespace KV {
namespace {

SharedBattleManager::Lifecycle ChallengeLifecycle() {
    SharedBattleManager::Lifecycle lifecycle;
    lifecycle.savePoint = "challenge battle save point";
    lifecycle.lineUpOnInit = false;
    lifecycle.cannonBehindCamps = false;
    lifecycle.basesWalkable = true;
    lifecycle.closePagesOnDispose = true;
    lifecycle.hidesCamera = true;
    lifecycle.buildsSetObjects = true;
    // Placement is automatic in a challenge battle (CombineBattleObject).
    lifecycle.placesOnCall = false;
    return lifecycle;
}

} // namespace

ChallengeBattleManager::ChallengeBattleManager()
    : SharedBattleManager("BattleManager", ChallengeLifecycle()), field_(*this, grid_, save_, FieldHooks()) {
    ChallengeView::Adapt(view_);
    ApplyFieldRules();
    // The line-up is the run's, chosen before the battle: troops leaving the field keep it.
    positions_.rules.followsLineUp = false;
}

ChallengeBattleManager::~ChallengeBattleManager() = default;

// ---- the world ----

std::vector<std::int32_t> ChallengeBattleManager::WorldHpLevels(std::int32_t mapId) const {
    return Singleton<ChallengeWorldVODictionary>::Dock().GetWorldInfoById(mapId).HPLevel;
}

// ---- life cycle ----

void ChallengeBattleManager::StartFight() {
    // One start per deployment: a second call (a double tap, a second camera arrival)
    // would pay and write the troop record again.
    if (isStartFight_ || state_ != BattleManagerMode::Playing) return;
    // The stamina (when the battle has not paid it where deployment was left), the
    // troop positions and the save object reach the store together.
    DataBase::SavePoint point("challenge fight start");
    if (!ChallengeBattle::PayFight(false)) {
        engine::log::Warning("BattleManager: the fight does not start: its {} stamina is not paid",
                             Define::Setting::SpeceMissionPhysicalCost);
        return;
    }
    if (IBattleController* controller = Controller()) controller->ReleaseSetUnitCache();
    Services::Get<IBattlePresentation>().ReleaseUnitViews();
    remainAmmo_ = RecordCentre::CheckRecord(RecordType::BattleCampBullet, Tag());
    IBattleModel* battle = Model::Battle();
    clock_.StartClock(battle ? battle->GameTime() : Define::Setting::DefaultGameTimeLimit);
    isStartFight_ = true;
    field_.units.battleSelDamage(0);
    ActivateBuffTriggers();
    field_.units.ActiveAllDeliverUnits();
    GrayDeployArea();
    Services::Get<IBattleResultPage>().OnBattleUI();
    CodeAndSaveTroopsPositions();
    RecordCentre::Save();
    Model::SaveObject().Save();
    markers_.ClearAllNewSetViews();
}

} // namespace KV
