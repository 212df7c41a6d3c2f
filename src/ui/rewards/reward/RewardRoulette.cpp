/*
 * Runs the challenge reward from showing the wheel to paying it out. ShowChallengeReward reads the
 * saved multiple and either arms one spin or shows the stored result. Spin draws an angle, turns
 * it into the multiple and saves that, and the end of the turn brings up the collect buttons. Both
 * collect paths end in CollectChallengeWealth, which grants the wealth, updates the node inside
 * one save point and only then moves the page on. The page's `multiple` links the steps: zero
 * means that the wheel has not been spun.
 */
#include "ui/rewards/reward/RewardRoulette.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/helpers/RandomHelper.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/GameObjectExtension.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/SDK.h"
#include "progression/run/NodeTree.h"
#include "progression/run/Reward.h"
#include "contracts/IWealthBar.h"
#include "contracts/Services.h"
#include "ui/battle/result/UIBattle.h"
#include "uikit/popup/UIPopUp.h"
#include "ui/rewards/reward/RewardFlight.h"

// The roulette of the reward page: a challenge node's wealth is multiplied by the
// wheel's stop (1 to 4), then collected once, or three times over after a video.

namespace KV {
namespace {

// The state names are passed to the animator as text, so their spelling has to stay the same as in
// its controller.
constexpr const char* EnterState = "UIReword_EnterChanllegeReward";
constexpr const char* RunState = "UIReword_EnterChanllegeReward_Run1";
constexpr const char* IdleState = "UIReword_EnterChanllegeReward_Idle";
constexpr float SpinTime = 3.f;
// Three whole turns in degrees, added to the drawn angle so that the wheel visibly spins before it
// stops.
constexpr float FullTurns = 1080.f;
constexpr float CountTime = 1.f;
constexpr float PulseTime = 0.5f;
constexpr const char* AdPlacement = "SettlementReward";

// The button is looked up beside the wheel, under the same parent, so it does not turn with the
// wheel. The result is null when the wheel, its parent or the button is absent, and the callers
// pass that on.
engine::Transform* SpinButton(engine::Transform* wheel) {
    engine::Transform* parent = wheel ? wheel->parent() : nullptr;
    return parent ? parent->Find("btn") : nullptr;
}

// A spent button is grey and shrunk to 0.85; otherwise it gets full scale and, through the null
// material, its own look back.
void SetSpinButtonLook(engine::Transform* button, bool spent) {
    if (!button) return;
    button->SetLocalScale(engine::Vector3(spent ? 0.85f : 1.f));
    if (auto* image = button->gameObject().GetComponent<engine::Image>())
        image->SetMaterial(spent ? Source::Public::UIGrayMaterial() : nullptr);
}

// Switches whether the view's image receives taps. The view stays visible either way.
void TakeClicks(engine::Transform* view, bool take) {
    if (!view) return;
    if (auto* image = view->gameObject().GetComponent<engine::Image>()) image->SetRaycastTarget(take);
}

engine::Animator* AnimatorOf(engine::Transform* view) {
    return view ? view->gameObject().GetComponent<engine::Animator>() : nullptr;
}

} // namespace

// The odds are not set here but by how often an angle occurs in the page's `rotationAngles`. An
// angle added there counts as 1 until it gets a case of its own.
std::int32_t RewardRoulette::MultipleOfAngle(std::int32_t angle) {
    switch (angle) {
        case 0:
        case 180: return 2;
        case 270: return 3;
        case 90: return 4;
        default: return 1;
    }
}

void RewardRoulette::ShowChallengeReward() {
    IWealthBar& links = Services::Get<IWealthBar>();
    links.ShowWealthBar({RecordType::Coin, RecordType::Silver}, true, engine::TextAnchor::MiddleCenter, {});
    page_.ShowRewardView(true);
    // The saved multiple decides between a fresh wheel and a result that still waits to be
    // collected.
    page_.multiple = Model::SaveObject().Multiple;
    if (page_.btnGroupTF) page_.btnGroupTF->gameObject().SetActive(false);
    engine::Transform* button = SpinButton(page_.rouletteTf.get());
    SetSpinButtonLook(button, false);
    TakeClicks(page_.challengeRewardPlaneTF.get(), true);
    if (engine::Animator* animator = AnimatorOf(page_.challengeRewardPlaneTF.get())) animator->Play(EnterState);
    // Showing the reward again would otherwise leave the earlier pulse running on the same button
    // beside the new one.
    if (page_.btnTween) page_.btnTween->Kill();
    page_.btnTween = nullptr;
    if (button) {
        page_.btnTween = engine::Tweens::Scale(*button, 1.1f, 0.3f);
        page_.btnTween->SetLoops(-1, engine::LoopType::Restart).SetEase(engine::Ease::InOutFlash);
        // A wheel that was already spun must not invite a tap, so its pulse goes back to the start
        // and stops. SetBtn below then gives the button its spent look.
        if (page_.multiple > 0) {
            page_.btnTween->Rewind();
            page_.btnTween->Pause();
            SetSpinButtonLook(button, false);
        }
    }
    SetBtn();
    // A result spun before (the run stopped after the spin) is not spun again.
    page_.rotationFun = page_.multiple > 0 ? Action() : page_.Bound([](UIReward& page) { page.Roulette().Spin(); });
}

// Does nothing while the multiple is zero, so it can be called for a fresh wheel too. Otherwise it
// puts the page straight into the state that follows a spin, without turning the wheel.
void RewardRoulette::SetBtn() {
    if (page_.multiple <= 0) return;
    CountUpWealth();
    ShowCollectButtons();
    SetSpinButtonLook(SpinButton(page_.rouletteTf.get()), true);
    TakeClicks(page_.challengeRewardPlaneTF.get(), false);
}

// The video button appears only from a multiple of 2 upwards; a stop at 1 offers just the single
// collection.
void RewardRoulette::ShowCollectButtons() {
    if (!page_.btnGroupTF) return;
    page_.btnGroupTF->gameObject().SetActive(true);
    if (engine::Transform* video = page_.btnGroupTF->Find("shuangLinqu"))
        video->gameObject().SetActive(page_.multiple > 1);
}

// Animates the shown numbers only; nothing is granted here. An offer of 50 with a multiple of 3
// counts from 50 to 150 in one second.
void RewardRoulette::CountUpWealth() {
    for (const MainOption& option : page_.RewardMainActionItems) {
        if (!option.Key || !option.Value || option.Key->RewardType != RewardType::ChallengeWealth) continue;
        engine::Transform* num = option.Value->transform().Find("num");
        if (!num) continue;
        const float from = static_cast<float>(option.Key->RewardWealthValue);
        const float to = from * static_cast<float>(page_.multiple);
        // The count can outlast its label, because collecting destroys the item. The reference is
        // therefore tested at each step of the tween.
        engine::Ref<engine::GameObject> label = &num->gameObject();
        page_.Keep(engine::Tweens::Float(from, to, CountTime, [label](float value) {
            if (!label) return;
            if (auto* text = label->GetComponent<engine::Text>())
                text->SetText(std::to_string(static_cast<std::int64_t>(std::lround(value))));
        }));
        // The label swells to 1.2 and shrinks back in two halves of 0.5 seconds, which together
        // last as long as the count.
        auto pulse = engine::Tweens::Sequence();
        pulse->Append(engine::Tweens::Scale(*num, 1.2f, PulseTime));
        pulse->Append(engine::Tweens::Scale(*num, 1.f, PulseTime));
        pulse->Play();
        page_.Keep(pulse);
    }
}

void RewardRoulette::OnRouletteTap() {
    if (page_.rotationFun) {
        // The action is moved out and the field emptied before the call, so a second tap finds
        // nothing to run and the wheel spins once.
        Action spin = std::move(page_.rotationFun);
        page_.rotationFun = nullptr;
        spin();
    }
    TakeClicks(page_.challengeRewardPlaneTF.get(), false);
}

// The result is fixed and saved before the animation has played. Leaving the run during the three
// seconds of turning therefore cannot earn another draw.
void RewardRoulette::Spin() {
    const std::int32_t angle = page_.rotationAngles[static_cast<std::size_t>(RandomHelper::RandomNumber(0, 19))];
    page_.multiple = MultipleOfAngle(angle);
    SaveObject& save = Model::SaveObject();
    save.Multiple = page_.multiple;
    if (page_.rouletteTf) {
        // The angle is negated and the full turns are added: a draw of 270 rotates to -1350
        // degrees, three turns and 270 more. The rotate mode has to allow more than 360 degrees,
        // or the extra turns would be lost.
        auto turn = engine::Tweens::LocalRotate(*page_.rouletteTf, engine::Vector3(0.f, 0.f, -(angle + FullTurns)),
                                                SpinTime, engine::RotateMode::FastBeyond360);
        turn->SetEase(engine::Ease::InOutQuad);
        turn->OnStart(page_.Bound([](UIReward& page) {
            // The pulse is rewound before the spent look is set, since both write the button's
            // scale.
            if (page.btnTween) page.btnTween->Rewind();
            SetSpinButtonLook(SpinButton(page.rouletteTf.get()), true);
            if (engine::Animator* animator = AnimatorOf(page.challengeRewardPlaneTF.get()))
                animator->CrossFade(RunState, 0.1f);
        }));
        turn->OnComplete(page_.Bound([](UIReward& page) {
            // A multiple of 1 leaves the number as it is, so there is nothing to count up, but the
            // collect buttons are needed in either case.
            if (page.multiple > 1) page.Roulette().CountUpWealth();
            page.Roulette().ShowCollectButtons();
            if (engine::Animator* animator = AnimatorOf(page.challengeRewardPlaneTF.get()))
                animator->CrossFade(IdleState, 0.1f);
        }));
        page_.Keep(turn);
    }
    save.Save();
    // An ad matters only where the video button is offered, which is the same condition as in
    // ShowCollectButtons.
    if (page_.multiple > 1) Singleton<SDK>::Dock().IsHaveAd();
}

void RewardRoulette::OnCollectOnce() { CollectChallengeWealth(1); }

void RewardRoulette::OnCollectByVideo() {
    // The waiting popup covers the page while the ad loads and plays; the close event bound in
    // UIReward::BindAdEvents takes it away.
    if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->ShowWaiting();
    SDK& sdk = Singleton<SDK>::Dock();
    sdk.Custom("ClickAD", "ADClickCount", AdPlacement);
    sdk.ShowAD(page_.Guarded([](UIReward& page, const std::string&, const std::string&, float) {
        // The grant sits in the callback of a watched ad, so merely opening the video pays
        // nothing.
        page.Roulette().CollectChallengeWealth(page.adMul);
        Singleton<SDK>::Dock().Custom("ClickAD", "SuccesLookAd", AdPlacement);
    }),
               {});
}

// The parameter `m` comes on top of the wheel's multiple: an offer of 50 with a multiple of 4 and
// an `m` of 3 grants 600.
void RewardRoulette::CollectChallengeWealth(std::int32_t m) {
    IBattleModel* battle = Model::Battle();
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    NodeTree* tree = battle ? battle->Tree() : nullptr;
    Node* node = tree ? tree->GetCurNode() : nullptr;
    bool othersLeft = false;
    bool completes = false;
    {
        // The grants and the node without its records reach the store together.
        DataBase::SavePoint point("challenge wealth");
        IWealthBar& links = Services::Get<IWealthBar>();
        std::vector<MainOption> kept;
        for (const MainOption& option : page_.RewardMainActionItems) {
            if (!option.Key || option.Key->RewardType != RewardType::ChallengeWealth) {
                // Another kind of offer in a challenge list stays a main option.
                if (option.Key) kept.push_back(option);
                continue;
            }
            const RecordType type = option.Key->RewardedRecordType;
            const std::int32_t tag = UIReward::RecordTag(type);
            RecordCentre::GetRecord(type, m * option.Key->RewardWealthValue * page_.multiple, tag, 0.5f);
            engine::Transform* face = option.Value ? option.Value->transform().Find("face") : nullptr;
            auto* image = face ? face->gameObject().GetComponent<engine::Image>() : nullptr;
            RewardFlight::Fly(EffectType::StarFlyEffect, face, links.WealthCell(type, tag),
                              image ? image->sprite() : nullptr, 2, 1.f);
            // A collected offer leaves the manager's list at once, so that RecordRewards below
            // writes only what is still open.
            if (manager) std::erase(manager->Rewards(), option.Key);
        }
        page_.SetTriggerUsable(E_UITrigger::ViewBattle_Reward_UIReward, false, false);
        page_.SetTriggerUsable(E_UITrigger::ViewMagic_Reward_UIReward, false, false);
        othersLeft = !kept.empty();
        if (othersLeft) {
            // The collected items go; the other offers stay recorded on the node.
            for (const MainOption& option : page_.RewardMainActionItems)
                if (option.Key && option.Key->RewardType == RewardType::ChallengeWealth && option.Value)
                    GameObjectExtension::Destroy(option.Value.get());
            for (auto it = page_.RewardMainFlags.begin(); it != page_.RewardMainFlags.end();)
                it = it->first && it->first->RewardType == RewardType::ChallengeWealth ? page_.RewardMainFlags.erase(it)
                                                                                       : std::next(it);
            // The old list is replaced only after the loop above has used it to find the items to
            // destroy.
            page_.RewardMainActionItems = std::move(kept);
            if (tree && manager) {
                tree->RecordRewards(manager->Rewards());
                tree->Save();
            }
        } else {
            page_.ClearMainOptions();
            if (node) {
                node->ClearRecords();
                if (tree) tree->Save();
            }
            // A won node is completed with its last grant: a start never finds it
            // without offers and fights it again.
            completes = !(node && node->isFinish != 0) && Model::SaveObject().IsOver != 1;
            if (completes && battle) battle->SetCurNodeComplete();
        }
    }
    // The page changes start after the save point's scope has ended, so they work on a node whose
    // state is settled.
    if (othersLeft) {
        page_.ShowRewardView(false);
        page_.ShowMainOptions();
        return;
    }
    const SaveObject& save = Model::SaveObject();
    if (completes) {
        page_.OnClearMainOptionCallback();
    } else if (node && node->isFinish != 0) {
        page_.ClearSubOptions();
        WQUIPage::ClosePage(&page_);
        Services::Get<IWealthBar>().HideWealthBar();
        if (UIBattle* result = WQUIPage::GetPage<UIBattle>()) result->Replay(false);
        if (manager) manager->Rewards().clear();
    } else if (save.IsOver == 1) {
        page_.ClearSubOptions();
        WQUIPage::ClosePage(&page_);
        Services::Get<IWealthBar>().HideWealthBar();
        if (UIBattle* result = WQUIPage::GetPage<UIBattle>()) result->Replay(true);
    }
}

} // namespace KV
