/*
 * Picks the run's current node, shows its title and stage number, and starts it after a wait or a
 * tap. Active calls RefreshStageText, which moves the tree on, then clears isStartedNode and
 * starts a timer; timer and tap both call NextDoor, where that flag lets only the first through.
 * NextDoor writes the node's map data to the save object and branches on the node type to the page
 * that plays it. nextDoorHandle holds the pending wait, which Hide cancels.
 */
#include "ui/battle/run/UINodeTreeSingleLineProceed.h"

#include <algorithm>
#include <string>

#include "battle/combat/effects/EffectFactory.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/IFlowJumps.h"
#include "contracts/IRunNodePages.h"
#include "contracts/Services.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "data/tables/world/WorldVO.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/run/NodeTree.h"
#include "progression/run/Reward.h"
#include "progression/run/Shop.h"
#include "progression/run/TreeGenerator.h"
#include "ui/battle/run/UICraftsman.h"
#include "ui/battle/run/UINodeTree.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

// The title text of a node type; 0 for a type without one.
std::int32_t NodeTitleText(std::int32_t type) {
    switch (type) {
    case 1: return 940003;
    case 2: return 940012;
    case 3: return 940004;
    case 4: return 940005;
    case 5: return 940006;
    case 6: return 940007;
    case 7: return 940008;
    case 8: return 940011;
    // For 0 RefreshStageText leaves the title text as it was.
    default: return 0;
    }
}

std::string Language(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

// The challenge rewards of a lost node: one offer per drop id of the node, in order.
IBattleManager::RewardList ChallengeRewards(const Node& node, BattleType battleType) {
    IBattleManager::RewardList rewards;
    const StageRewardVODictionary& table = Singleton<StageRewardVODictionary>::Dock();
    // The reward type is looked up by the node's reward together with the drop id. A drop that
    // yields no reward is skipped, so the list can be shorter than rewardIds.
    for (std::int32_t dropId : node.rewardIds)
        if (auto reward = Reward::InitRewardByRewardID(dropId, table.GetRewardTypeByDropId(node.reward, dropId),
                                                      RewardGetDelay::Delay, battleType))
            rewards.push_back(std::move(reward));
    return rewards;
}

// isFinish decides the panel: zero or less opens troop assignment in mode 4, while a positive
// value means a lost node and is passed on as the fail cause.
void StartFightNode(IBattleModel& battle, Node& node, bool withChallengeRewards) {
    IRunNodePages& pages = Services::Get<IRunNodePages>();
    if (node.isFinish <= 0) {
        pages.OnAssign(4);
        return;
    }
    // The rewards reach the manager before the fail panel opens. Only node type 1 asks for them,
    // and only in a challenge battle.
    if (withChallengeRewards && battle.BattleType() == BattleType::ChallengeBattle)
        if (IBattleManager* manager = battle.Manager()) manager->Rewards(ChallengeRewards(node, battle.BattleType()));
    pages.OnFail(node.isFinish);
}

// A node of no kind the map can start (a tree stored before every node was given one)
// would open nothing and leave the run stuck: it takes the kind of the stage's nearest
// node rule, or becomes a plain fight, and the tree is stored with it.
void SettleKind(NodeTree& tree, Node& node) {
    // Both RefreshStageText and NextDoor call this; once a node has a playable kind, further calls
    // change nothing and save nothing.
    if (TreeGenerator::IsPlayableKind(node.type)) return;
    // Kept for the log, since the type may be overwritten below.
    const std::int32_t was = node.type;
    const SaveObject& save = Model::SaveObject();
    // When no rule gives a kind, the node becomes type 1 with a monster group level of at least 1:
    // 0 is raised to 1, 3 stays 3.
    if (!TreeGenerator::GiveKind(tree, node.nodeId, save.MapID, save.Level)) {
        node.type = 1;
        node.monsterGroupLevel = std::max(1, node.monsterGroupLevel);
    }
    engine::log::Warning("[UI] UINodeTreeSingleLineProceed: node {} of the run map has no kind (type {}); it is played "
                         "as kind {}",
                         node.nodeId, was, node.type);
    tree.Save();
}

} // namespace

UINodeTreeSingleLineProceed::UINodeTreeSingleLineProceed()
    : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}

void UINodeTreeSingleLineProceed::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    engine::Transform* root = transform();
    if (engine::Transform* t = root->Find("StageTest")) stageText = t->gameObject().GetComponent<engine::Text>();
    if (engine::Transform* t = root->Find("NodeTitle")) nodeTitle = t->gameObject().GetComponent<engine::Text>();
    if (engine::Transform* t = root->Find("BG")) {
        BGImage = t->gameObject().GetComponent<engine::Image>();
        UIBaseTrigger::Get(&t->gameObject())->onSilenceClick.Set([this](engine::GameObject*) { NextDoor(); });
    }
    if (!stageText || !nodeTitle || !BGImage)
        engine::log::Warning("[UI] UINodeTreeSingleLineProceed: the template lacks \"StageTest\", \"NodeTitle\" or \"BG\"");
}

void UINodeTreeSingleLineProceed::Active() {
    WQUIPage::Active();
    // Despite its name, the call with true shows both texts.
    CloseContext(true);
    RefreshStageText();
    // Cleared before the timer starts, since NextDoor returns at once while it is set.
    isStartedNode = false;
    // A showing over a showing replaces its pending start.
    if (nextDoorHandle.Active()) nextDoorHandle.Cancel();
    nextDoorHandle = qo_Timer::Handle();
    const IBattleModel* battle = Model::Battle();
    const bool challenge = battle && battle->BattleType() == BattleType::ChallengeBattle;
    // A challenge waits 0 seconds and other battles 2; the handle lets a tap, Hide or a new
    // showing cancel the wait.
    qo_Timer::In(challenge ? ChallengeWait : NormalWait,
                 qo_Timer::Callback([this] { NextDoor(); }, "UINodeTreeSingleLineProceed.NextDoor"), &nextDoorHandle);
    // Without a battle the theme is -1, which fails the range test; themes outside 0 to 6 likewise
    // leave the backdrop's colour unchanged.
    const std::int32_t massif = battle ? battle->MassifType() : -1;
    if (BGImage && massif >= 0 && massif < static_cast<std::int32_t>(MassifTypeColors.size())) {
        const engine::Vector3& tint = MassifTypeColors[static_cast<std::size_t>(massif)];
        BGImage->SetColor(engine::Vector4(tint, 1.f));
    }
}

void UINodeTreeSingleLineProceed::Hide() {
    // A wait still running would otherwise start the node after the page has closed.
    if (nextDoorHandle.Active()) nextDoorHandle.Cancel();
    nextDoorHandle = qo_Timer::Handle();
    WQUIPage::Hide();
}

void UINodeTreeSingleLineProceed::CloseContext(bool isShow) {
    if (stageText) stageText->gameObject().SetActive(isShow);
    if (nodeTitle) nodeTitle->gameObject().SetActive(isShow);
}

void UINodeTreeSingleLineProceed::RefreshStageText() {
    IBattleModel* battle = Model::Battle();
    NodeTree* tree = battle ? battle->Tree() : nullptr;
    if (!tree) return;
    // A tree without a current node begins at its first, and a finished node gives way to the
    // next. A node in another phase stays current, so showing the map again does not skip it.
    if (!tree->GetCurNode()) tree->SelectFirstNode();
    else if (tree->GetCurNode()->nodePhase == NodePhaseType::Finish) tree->SelectNextNode();
    // The node is fetched again because the selection above may have changed it. It can still be
    // null, which NextDoor handles by going to the lobby.
    if (Node* node = tree->GetCurNode()) SettleKind(*tree, *node);
    if (const Node* node = tree->GetCurNode())
        if (const std::int32_t title = NodeTitleText(node->type); title != 0 && nodeTitle)
            nodeTitle->SetText(Language(title));
    // In a challenge the number is shifted by the world's first stage: gate 3 in a world with
    // DefaultStage 11 shows 3 + 11 - 1 = 13, while a DefaultStage of 1 changes nothing. A world
    // record with ID 0 counts as not found.
    std::int32_t stage = battle->ToPlayGate();
    if (battle->BattleType() == BattleType::ChallengeBattle && battle->WorldVO()) {
        const CampaignWorldVO& world = Singleton<ChallengeWorldVODictionary>::Dock().GetWorldInfoById(battle->WorldVO()->ID);
        if (world.ID != 0) stage += world.DefaultStage - 1;
    }
    if (stageText) stageText->SetText(Language(940002) + std::to_string(stage));
}

void UINodeTreeSingleLineProceed::NextDoor() {
    if (isStartedNode) return;
    // Counted as started before its page opens: a page that returns to the run map at
    // once shows this page anew, with a timer of its own.
    isStartedNode = true;
    // After a tap the wait may still be running, so it is dropped here.
    if (nextDoorHandle.Active()) nextDoorHandle.Cancel();
    nextDoorHandle = qo_Timer::Handle();
    EffectFactory::Release();
    IBattleModel* battle = Model::Battle();
    NodeTree* tree = battle ? battle->Tree() : nullptr;
    Node* node = tree ? tree->GetCurNode() : nullptr;
    if (!battle || !node) {
        // A run whose tree holds no node cannot go on: back to the lobby.
        engine::log::Warning("[UI] UINodeTreeSingleLineProceed: the run's tree has no node to start; back to the lobby");
        // Closing UINodeTree closes this page as well, through its Hide.
        WQUIPage::ClosePage<UINodeTree>();
        Services::Get<IFlowJumps>().JumpTo(GameState::LobbyFlow);
        return;
    }
    // The switch below does nothing for a type it does not know, so the kind is settled before it
    // is read.
    SettleKind(*tree, *node);
    IBattleManager* manager = battle->Manager();
    SaveObject& save = Model::SaveObject();
    // A replay sets the map group to -1. Otherwise the node's group is taken only when none is
    // stored and the node is in phase Prepare: a stored 5 stays 5. The birth area, by contrast, is
    // written on each start.
    if (manager && manager->isRePlay()) save.MapGroup = -1;
    else if (save.MapGroup == 0 && node->nodePhase == NodePhaseType::Prepare) save.MapGroup = node->mapGroup;
    save.MapBirthArea = node->mapBirthArea;
    IRunNodePages& pages = Services::Get<IRunNodePages>();
    switch (node->type) {
    // The fight cases do not close UINodeTree here, unlike the other kinds.
    case 1: StartFightNode(*battle, *node, true); break;
    // The boss only adds a log line, then starts like types 2 and 8, without challenge rewards.
    case 7: engine::log::Debug("Run map: the boss fight"); [[fallthrough]];
    case 2:
    case 8: StartFightNode(*battle, *node, false); break;
    case 3:
        WQUIPage::ShowPage<UICraftsman>();
        WQUIPage::ClosePage<UINodeTree>();
        break;
    case 4:
        // The shop is made or rebuilt before ShowShop, which shows the one built for the current
        // node.
        if (tree->HasReShop()) Shop::RebuildShop(node->reward);
        else Shop::CreateShop(node->reward);
        if (manager) manager->SetState(BattleManagerMode::Buying);
        WQUIPage::ClosePage<UINodeTree>();
        pages.ShowShop();
        break;
    case 5:
        pages.OnAssign(2);
        WQUIPage::ClosePage<UINodeTree>();
        break;
    case 6: {
        if (manager) manager->SetState(BattleManagerMode::Settlement);
        // Works like the craftsman's offer, but with a Wealth reward and without callbacks, so the
        // reward page keeps its own return and taken steps. A recorded offer is rebuilt and leaves
        // the manager's reward list untouched.
        IRunNodePages::RewardOffer offer;
        if (tree->HasRecord()) {
            offer.rebuild = true;
        } else {
            if (auto reward = Reward::InitRewardByRewardID(node->reward, static_cast<std::int32_t>(RewardType::Wealth),
                                                           RewardGetDelay::Delay, battle->BattleType()))
                offer.rewards.push_back(std::move(reward));
            offer.icons = node->icons;
            if (manager) manager->Rewards(offer.rewards);
        }
        pages.ShowReward(offer);
        WQUIPage::ClosePage<UINodeTree>();
        break;
    }
    default: break;
    }
}

} // namespace KV
