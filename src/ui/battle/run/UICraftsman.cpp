/*
 * Runs a stop with two options, one of which can be taken per showing. Active resets the toggles,
 * the chosen flag and the life preview; a click sets chosen_ and does its work in a qo_Timer
 * callback OptionDelay later. The heal ends in CompleteNode(true), which plays the panel back and
 * closes the page. The reward option closes this page first and hands the reward page two
 * callbacks: onTaken completes the node, while onReturn records the offer and shows this page
 * again.
 */
#include "ui/battle/run/UICraftsman.h"

#include <algorithm>
#include <string>

#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/IRunNodePages.h"
#include "contracts/Services.h"
#include "core/hub/qo_Timer.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "progression/run/NodeTree.h"
#include "progression/run/Reward.h"
#include "ui/battle/run/UINodeTree.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

// The camp life records are read and written under this number as their tag, so life is looked up
// per battle type. Without a battle it falls back to NormalBattle.
std::int32_t BattleTag() {
    const IBattleModel* battle = Model::Battle();
    return static_cast<std::int32_t>(battle ? battle->BattleType() : BattleType::NormalBattle);
}

// Gives null when the root, the path or the component is missing, so the fields filled from it are
// tested before use.
engine::Text* TextAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
}

// Shows the run map again unless the completed node ended the battle.
void BackToRunMap() {
    // The battle and its manager are looked up afresh, because CompleteNode calls this after
    // SetCurNodeComplete, which may have changed them.
    if (IBattleModel* battle = Model::Battle(); battle && battle->Manager()) WQUIPage::ShowPage<UINodeTree>();
}

} // namespace

UICraftsman::UICraftsman()
    : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::Normal, UISType::Normal, UIExceptable::False) {}

UICraftsman::~UICraftsman() {
    // With auto-kill off the tween outlasts its own end, so the page has to kill it.
    if (panelTween) panelTween->Kill();
}

void UICraftsman::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    engine::Transform* root = transform();
    if (engine::Transform* p = root->Find("Content/contentOptionPanel")) {
        panel = &p->gameObject();
        // Grows the panel from zero to the template's own scale. It is built once and left paused;
        // without auto-kill, Active can rewind and replay it and CompleteNode can run it
        // backwards.
        auto grow = engine::Tweens::Scale(*p, p->localScale(), PanelTime);
        grow->From(engine::Vector3(0.f));
        grow->SetAutoKill(false);
        grow->Pause();
        panelTween = grow;
    }
    Title = TextAt(root, "Content/Title_BG/Title");
    if (UIBaseTrigger* repair = Trigger(E_UITrigger::Content_RecoveryHP_Content_UICraftsman)) {
        engine::Transform* t = &repair->transform();
        Function01_Name = TextAt(t, "Content/Title");
        Function01_Dis = TextAt(t, "Content/DisPanel/Detail");
        if (engine::Transform* num = t->Find("Content/DisPanel/nub")) Num = &num->gameObject();
        f1_from = TextAt(t, "Content/DisPanel/nub/from");
        f1_to = TextAt(t, "Content/DisPanel/nub/to");
        repair->onClick.Set([this](engine::GameObject*) { OnRecoveryHp(); });
    }
    if (UIBaseTrigger* reward = Trigger(E_UITrigger::Content_LevelUpUnit_Content_UICraftsman)) {
        engine::Transform* t = &reward->transform();
        Function02_Name = TextAt(t, "Content/Title");
        Function02_Dis = TextAt(t, "Content/DisPanel/Detail");
        // The toggle group sits on the parent of this option, so it is found only when the reward
        // trigger exists.
        if (engine::Transform* parent = t->parent()) ToggleGroup = parent->gameObject().GetComponent<engine::ToggleGroup>();
        reward->onClick.Set([this](engine::GameObject*) { OnRewardOption(); });
    }
    if (!panel || !f1_from || !f1_to)
        engine::log::Warning("[UI] UICraftsman: the template lacks its option panel or the repair option's texts");
}

void UICraftsman::Active() {
    WQUIPage::Active();
    SetTogglesOff();
    chosen_ = false;
    const std::int32_t tag = BattleTag();
    const std::int32_t life = RecordCentre::CheckRecord(RecordType::BattleCampHP, tag);
    const std::int32_t most = RecordCentre::CheckRecord(RecordType::BattleCampHPMax, tag);
    if (f1_from) f1_from->SetText(std::to_string(life));
    // The preview is capped at the maximum: 3 of 5 reads from 3 to 4, and 5 of 5 reads from 5 to
    // 5.
    if (f1_to) f1_to->SetText(std::to_string(std::min(life + 1, most)));
    if (Num) Num->SetActive(false);
    if (panelTween) {
        // After an earlier showing the tween may stand anywhere, so it goes back to its start
        // before playing.
        panelTween->Rewind();
        panelTween->PlayForward();
    }
}

void UICraftsman::Hide() {
    WQUIPage::Hide();
    SetTogglesOff();
}

void UICraftsman::SetTogglesOff() {
    if (ToggleGroup) ToggleGroup->SetAllTogglesOff();
}

void UICraftsman::OnRecoveryHp() {
    // One option per visit: a second click while the first one runs is ignored.
    if (chosen_) return;
    chosen_ = true;
    recoveryHp = 1;
    qo_Timer::In(OptionDelay, qo_Timer::Callback([this] {
                     engine::log::Debug("Craftsman: heal");
                     const std::int32_t tag = BattleTag();
                     // The life is read again when the timer fires. At the maximum the record is
                     // left alone, yet the node is completed all the same.
                     if (RecordCentre::CheckRecord(RecordType::BattleCampHP, tag) <
                         RecordCentre::CheckRecord(RecordType::BattleCampHPMax, tag))
                         RecordCentre::GetRecord(RecordType::BattleCampHP, recoveryHp, tag);
                     recoveryHp = 0;
                     CompleteNode(true);
                 },
                                                  "UICraftsman.RecoveryHp"));
}

void UICraftsman::OnRewardOption() {
    if (chosen_) return;
    chosen_ = true;
    qo_Timer::In(OptionDelay, qo_Timer::Callback([this] {
                     engine::log::Debug("Craftsman: magic chosen");
                     // From here on the callback no longer uses this page; the two handlers below
                     // find it by type instead of capturing it.
                     WQUIPage::ClosePage(this);
                     IBattleModel* battle = Model::Battle();
                     NodeTree* tree = battle ? battle->Tree() : nullptr;
                     const Node* node = tree ? tree->GetCurNode() : nullptr;
                     if (!battle || !node) return;
                     IBattleManager* manager = battle->Manager();
                     IRunNodePages::RewardOffer offer;
                     // An offer already recorded is shown again instead of being made anew;
                     // otherwise the reward and icons come from the node. A null reward leaves the
                     // list empty, and the page is still asked to show it.
                     if (tree->HasRecord()) {
                         offer.rebuild = true;
                     } else {
                         if (auto reward = Reward::InitRewardByRewardID(
                                 node->reward, static_cast<std::int32_t>(RewardType::UnitPackage), RewardGetDelay::Delay,
                                 battle->BattleType()))
                             offer.rewards.push_back(std::move(reward));
                         offer.icons = node->icons;
                         // onReturn reads the rewards back from the manager, so they are stored
                         // there before the reward page opens.
                         if (manager) manager->Rewards(offer.rewards);
                     }
                     offer.onReturn = [] {
                         engine::log::Debug("Craftsman: the offer is recorded");
                         IBattleModel* b = Model::Battle();
                         if (!b || !b->Tree()) return;
                         // Recorded before this page shows again, so that the next click on the
                         // option can take the rebuild path above.
                         if (IBattleManager* m = b->Manager()) b->Tree()->RecordRewards(m->Rewards());
                         WQUIPage::ShowPage<UICraftsman>();
                     };
                     // This page was closed before the offer was shown, so CompleteNode gets false
                     // and goes to the map without the closing delay.
                     offer.onTaken = [] {
                         if (UICraftsman* page = WQUIPage::GetPage<UICraftsman>()) page->CompleteNode(false);
                     };
                     Services::Get<IRunNodePages>().ShowReward(offer);
                 },
                                                  "UICraftsman.RewardOption"));
}

void UICraftsman::CompleteNode(bool closeThisPage) {
    // Completion comes before the return to the map, because RefreshStageText there moves past the
    // current node only when its phase is Finish.
    if (IBattleModel* battle = Model::Battle()) battle->SetCurNodeComplete();
    if (panelTween) panelTween->PlayBackwards();
    if (!closeThisPage) {
        BackToRunMap();
        return;
    }
    // Waits as long as the panel takes to shrink, so the page does not vanish in the middle of it.
    qo_Timer::In(PanelTime, qo_Timer::Callback([this] {
                     WQUIPage::ClosePage(this);
                     BackToRunMap();
                 },
                                                "UICraftsman.Close"));
}

} // namespace KV
