/*
 * Switches between the battle view and the run map. Active hides the battle through its manager,
 * takes the tree and opens UINodeTreeSingleLineProceed; Hide closes that page and the wealth bar,
 * then shows the battle again if it still has a manager.
 */
#include "ui/battle/run/UINodeTree.h"

#include "battle/core/BattleModel.h"
#include "contracts/IBattleManager.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "contracts/IWealthBar.h"
#include "contracts/Services.h"
#include "ui/battle/run/UINodeTreeSingleLineProceed.h"

namespace KV {

UINodeTree::UINodeTree()
    : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::Normal, UISType::Normal, UIExceptable::False) {}

void UINodeTree::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    go->SetActive(false);
}

void UINodeTree::Active() {
    IBattleModel* battle = Model::Battle();
    // ClearBattleObject is reached through the concrete BattleModel; a null battle or another
    // implementation of the interface skips it.
    if (auto* model = dynamic_cast<BattleModel*>(battle)) model->ClearBattleObject();
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    if (manager) manager->HideBattle();
    tree = battle ? battle->Tree() : nullptr;
    WQUIPage::ShowPage<UINodeTreeSingleLineProceed>();
    // Counted as shown without showing its own object.
    MarkActive();
}

void UINodeTree::Hide() {
    WQUIPage::ClosePage<UINodeTreeSingleLineProceed>();
    Services::Get<IWealthBar>().HideWealthBar();
    if (IBattleModel* battle = Model::Battle(); battle && battle->Manager()) battle->Manager()->ShowBattle();
    WQUIPage::Hide();
}

void UINodeTree::SelectButton(std::int32_t /*nodeId*/) {}

} // namespace KV
