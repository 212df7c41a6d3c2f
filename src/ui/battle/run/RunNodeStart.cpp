#include "ui/battle/run/RunNodeStart.h"

#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "engine/core/Log.h"
#include "progression/run/NodeTree.h"
#include "ui/battle/run/UINodeTree.h"

namespace KV::RunNodeStart {

void StartFight(IBattleModel& battle) {
    NodeTree* tree = battle.Tree();
    Node* node = tree ? tree->GetCurNode() : nullptr;
    IBattleManager* manager = battle.Manager();
    if (!node || !manager) return;
    engine::log::Info("[UI] UIBattle is not there: node {} starts its fight without the assign panel", node->nodeId);
    if (node->isFinish > 0) {
        // The replay of the lost fight on the same monster group.
        node->RecoverPlayResult();
        manager->isRePlay(true);
        manager->RecoverBattle();
        Model::SaveObject().MapGroup = -1;
    }
    WQUIPage::ClosePage<UINodeTree>();
    battle.Set();
    battle.Deploy();
    battle.UnSet();
}

void PassOver(IBattleModel& battle, std::string_view page) {
    const Node* node = battle.Tree() ? battle.Tree()->GetCurNode() : nullptr;
    engine::log::Info("[UI] {} is not there: node {} is passed over", page, node ? node->nodeId : 0);
    WQUIPage::ClosePage<UINodeTree>();
    battle.SetCurNodeComplete();
    // Back to the run map, unless the last node of a world left the battle.
    if (Model::Battle() == &battle && battle.Manager()) battle.StandBy();
}

} // namespace KV::RunNodeStart
