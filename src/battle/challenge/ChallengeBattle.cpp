#include "battle/challenge/ChallengeBattle.h"

#include <memory>

#include "battle/challenge/BattleManager.h"
#include "battle/challenge/controller/BattleController.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"

namespace KV {

ChallengeBattle::ChallengeBattle() : BattleModel(KV::BattleType::ChallengeBattle) {}

ChallengeBattle::~ChallengeBattle() {
    if (manager_) ReleaseManager();
}

// The world part of the challenge row; the challenge's own fields are read from the
// challenge table where they are needed.
void ChallengeBattle::SetWorldVO() {
    const CampaignWorldVO& row =
        Singleton<ChallengeWorldVODictionary>::Dock().GetWorldInfoById(Model::SaveObject().MapID);
    world_ = std::make_unique<KV::WorldVO>(static_cast<const KV::WorldVO&>(row));
}

void ChallengeBattle::CreateManager() { TakePooled<BattleManager, BattleController>(); }

void ChallengeBattle::ReleaseManager() { HandBackPooled<BattleManager, BattleController>(); }

} // namespace KV
