// The troop-assign panel of the battle page: the run's way from the node map to a
// fight, a terrain change or a return.
#include <string>
#include <utility>

#include "data/store/DataBase.h"
#include "battle/map/MapData.h"
#include "battle/map/MapWeightModifier.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/IRunNodePages.h"
#include "core/helpers/Utils.h"
#include "core/media/AudioSystem.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTweens.h"
#include "progression/run/NodeTree.h"
#include "contracts/IWealthBar.h"
#include "contracts/Services.h"
#include "ui/battle/result/UIBattle.h"
#include "ui/battle/run/UICraftsman.h"
#include "ui/battle/run/UIMagic.h"
#include "ui/battle/run/UINodeTree.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

// The parts of the slide-in overlap: the scroll view and the main buttons move from 0 to 0.2 s,
// the tags from 0 to 0.3 s, and the scaled buttons start at 0.1 s and take 0.2 s, so they end
// together with the tags.
constexpr float SlideTime = 0.2f;
constexpr float TagSlideTime = 0.3f;
constexpr float ButtonPopAt = 0.1f;
constexpr float TipTime = 0.5f;
constexpr float TitleDropTime = 0.5f;
constexpr float ScrollViewY = 206.15f;
constexpr float ButtonY = 413.f;

// Null when the template has no such trigger; the callers pass the result on to helpers that
// accept null.
engine::GameObject* TriggerObject(UIBattle& page, E_UITrigger name) {
    UIBaseTrigger* trigger = page.Trigger(name);
    return trigger ? &trigger->gameObject() : nullptr;
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
// Reads the object's own flag, so an inactive parent does not make a button count as hidden.
bool Shown(engine::GameObject* go) { return go && go->activeSelf(); }

// Null for a null object and for one whose transform is not a RectTransform, so callers need only
// one check.
engine::RectTransform* Rect(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}

// Calls Clear() on the battle's controller, and does nothing without a battle or controller.
void ResetControllerFlag() {
    IBattleModel* battle = Model::Battle();
    if (IBattleController* controller = battle ? battle->Controller() : nullptr) controller->Clear();
}

bool RunHasMagics() { return !Model::SaveObject().GetMagicsInBattle.empty(); }

void SaveBattle() {
    IBattleModel* battle = Model::Battle();
    if (IBattleManager* manager = battle ? battle->Manager() : nullptr) manager->SaveBattle();
}

// The node map again, unless the completed node ended the battle.
void ShowNodeMap() {
    if (IBattleModel* battle = Model::Battle(); battle && battle->Manager()) WQUIPage::ShowPage<UINodeTree>();
}

// The reward page rebuilt from the node's recorded offers.
void ShowRecordedRewards() {
    IRunNodePages::RewardOffer offer;
    offer.rebuild = true;
    Services::Get<IRunNodePages>().ShowReward(offer);
}

} // namespace

// Collects the panel's parts, hides them, prepares the two reusable tweens and wires the buttons.
// Without "Assign" it stops before all of that: the references stay null, no handler is set, and
// the later methods rely on their null checks.
void UIBattle::AwakeAssign() {
    engine::Transform* root = transform();
    engine::Transform* assign = root->Find("Assign");
    if (!assign) {
        engine::log::Warning("[UI] UIBattle: the template lacks \"Assign\"");
        return;
    }
    AssignPanel = &assign->gameObject();
    if (engine::Transform* controls = root->Find("AssignControls")) AssignControls = &controls->gameObject();
    // The world position MoveInAssignPanel returns to, so it has to be taken before the panel is
    // ever moved out.
    AssignPanelInPos = assign->position();
    auto child = [assign](const char* path) -> engine::GameObject* {
        engine::Transform* t = assign->Find(path);
        return t ? &t->gameObject() : nullptr;
    };
    StarBar = child("StarBar");
    AssignTitleTF = child("Title");
    if (engine::GameObject* text = child("Title/text")) AssignTitleText = text->GetComponent<engine::Text>();
    AssignScrollView = child("Scroll View");
    AssignTags = child("Scroll View/Tags");
    AssignItemPrefab = child("Scroll View/Viewport/Content/Item");
    AssignMonsterUIPrefab = child("Title/Content/Viewport/Content/Item");
    AssignTitleContent = child("Title/Content");
    AssignTempItemPrefab = TriggerObject(*this, E_UITrigger::TempBagItem_Assign_UIBattle);
    AssignTitleOpenButton = TriggerObject(*this, E_UITrigger::OpenButton_Assign_UIBattle);
    if (engine::GameObject* bag = TriggerObject(*this, E_UITrigger::OpenBagButton_Assign_UIBattle)) {
        engine::Transform& t = bag->transform();
        if (t.childCount() > 1) {
            AssignDownPic = &t.GetChild(0)->gameObject();
            AssignUpPic = &t.GetChild(1)->gameObject();
        }
        if (engine::Transform* tip = t.Find("tip")) {
            AssignBagTipTF = &tip->gameObject();
            AssignBagTipText = tip->gameObject().GetComponentInChildren<engine::Text>(true);
        }
    }

    // The title's children sit below the screen-fit top inset.
    if (AssignTitleTF) {
        engine::Transform& title = AssignTitleTF->transform();
        // The children are shifted rather than the title itself, whose y belongs to the drop tween
        // below. With an inset of 60, a child at y -20 ends at -80. The shift is relative, so
        // running it twice would add the inset twice.
        for (int i = 0; i < title.childCount(); ++i)
            if (engine::RectTransform* rect = Rect(&title.GetChild(i)->gameObject()))
                rect->SetAnchoredPosition(rect->anchoredPosition() - engine::Vector2(0.f, Model::FullScreenUpFix()));
    }
    for (engine::GameObject* go : {AssignTitleOpenButton.get(), AssignTitleContent.get(), StarBar.get(),
                                   AssignPanel.get(), AssignTags.get(), AssignItemPrefab.get(),
                                   AssignTempItemPrefab.get(), AssignMonsterUIPrefab.get(), AssignDownPic.get(),
                                   AssignControls.get()})
        SetShown(go, false);
    // The tip is hidden by a zero scale instead of being deactivated; ScaleBagTip grows it from
    // there.
    if (AssignBagTipTF) AssignBagTipTF->transform().SetLocalScale(engine::Vector3(0.f));

    if (engine::RectTransform* title = Rect(AssignTitleTF.get())) {
        // The laid-out y is read before From(300) so that the start value cannot leak into the end
        // value, and the title is put back on it afterwards. Auto-kill is off because
        // OnTitleButton plays this one tween in both directions again and again.
        const float laidOut = title->anchoredPosition3D().y;
        auto drop = engine::Tweens::AnchorPos3DY(*title, laidOut, TitleDropTime);
        drop->From(300.f);
        drop->SetAutoKill(false);
        drop->Pause();
        assignTitleTFTweener = drop;
        title->SetAnchoredPosition3D(
            engine::Vector3(title->anchoredPosition().x, laidOut, title->anchoredPosition3D().z));
    }
    if (AssignBagTipTF) {
        // A relative move of 0.2 up and back, one second each way, without end. It stays paused
        // until OnBagButton tucks the controls away with something in the bag.
        auto bob = engine::Tweens::Move(AssignBagTipTF->transform(), engine::Vector3(0.f, 0.2f, 0.f), 1.f);
        bob->SetRelative(true);
        bob->SetLoops(-1, engine::LoopType::Yoyo);
        bob->SetAutoKill(false);
        bob->Pause();
        AssignBagTipTFTween = bob;
    }

    // Binds a click to a page method through Guarded, so a click that arrives after the page is
    // gone does nothing.
    auto plain = [this](E_UITrigger name, void (UIBattle::*handler)()) {
        if (UIBaseTrigger* trigger = Trigger(name))
            trigger->onClick.Set(Guarded([handler](UIBattle& page, engine::GameObject*) { (page.*handler)(); }));
    };
    // The back buttons use the silent click and play the cancel sound themselves before leaving.
    auto silent = [this](E_UITrigger name) {
        if (UIBaseTrigger* trigger = Trigger(name))
            trigger->onSilenceClick.Set(Guarded([](UIBattle& page, engine::GameObject*) {
                Singleton<AudioSystem>::Dock().PlayAudio("SE_UI_Cancel", false, 0.f, AudioType::AE);
                page.OnAssignBack();
            }));
    };
    plain(E_UITrigger::GO_Assign_UIBattle, &UIBattle::OnAssignGO);
    plain(E_UITrigger::OK_Assign_UIBattle, &UIBattle::OnAssignOK);
    silent(E_UITrigger::Back_Assign_UIBattle);
    silent(E_UITrigger::Back2_Assign_UIBattle);
    // This handler captures nothing of the page, so it needs no guard.
    if (UIBaseTrigger* magic = Trigger(E_UITrigger::Magic_Assign_UIBattle))
        magic->onClick.Set([](engine::GameObject*) {
            ResetControllerFlag();
            WQUIPage::ShowPage<UIMagic>();
        });
    for (E_UITrigger tag : {E_UITrigger::Tag01_Assign_UIBattle, E_UITrigger::Tag02_Assign_UIBattle})
        if (UIBaseTrigger* trigger = Trigger(tag)) trigger->onClick.Set([](engine::GameObject*) { ResetControllerFlag(); });
    plain(E_UITrigger::OpenButton_Assign_UIBattle, &UIBattle::OnTitleButton);
    if (UIBaseTrigger* bag = Trigger(E_UITrigger::OpenBagButton_Assign_UIBattle))
        bag->onClick += UIHandler<engine::GameObject*>::Listener(Guarded([](UIBattle& page, engine::GameObject*) { page.OnBagButton(); }));
}

void UIBattle::ScaleBagTip(float to) {
    if (!AssignBagTipTF) return;
    // A running scale tween is killed first, otherwise two tweens would write the same scale when
    // the bag button is clicked twice within the half second.
    if (bagTipScale_) bagTipScale_->Kill();
    bagTipScale_ = engine::Tweens::Scale(AssignBagTipTF->transform(), to, TipTime);
}

void UIBattle::OpenAssign(std::int32_t state) {
    if (UIBattle* page = WQUIPage::GetOrShow<UIBattle>()) page->OnAssign(state);
}

void UIBattle::OpenFail(std::int32_t cause) {
    if (UIBattle* page = WQUIPage::GetOrShow<UIBattle>()) page->OnFail(cause, {});
}

// Each opening builds a new sequence and picks the title, the buttons and one exit action for the
// state. The exit action runs later from a button, through Leave, which plays the sequence back
// and then runs the state's finish step.
void UIBattle::OnAssign(std::int32_t state) {
    isAssignOut = false;
    if (assignTweenSq) assignTweenSq->Kill();
    assignTweenSq = engine::Sequence::Create();
    // The sequence must outlive its forward run, because Leave and OnBagButton play it backwards
    // to slide the controls out.
    assignTweenSq->SetAutoKill(false);
    assignTweenSq->Pause();
    SetShown(AssignUpPic.get(), true);
    SetShown(AssignDownPic.get(), false);
    DropAssignCallbacks();
    ScaleBagTip(0.f);
    if (AssignBagTipTFTween) AssignBagTipTFTween->Pause();

    IBattleModel* battle = Model::Battle();
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    // Read before Set() and before Leave changes the manager's state, because FinishReturn uses it
    // to go back to the page the panel was opened from.
    stateAtOpening_ = manager ? manager->State() : BattleManagerMode::Default;
    if (battle) battle->Set();

    engine::GameObject* go = TriggerObject(*this, E_UITrigger::GO_Assign_UIBattle);
    engine::GameObject* ok = TriggerObject(*this, E_UITrigger::OK_Assign_UIBattle);
    engine::GameObject* back = TriggerObject(*this, E_UITrigger::Back_Assign_UIBattle);
    engine::GameObject* back2 = TriggerObject(*this, E_UITrigger::Back2_Assign_UIBattle);
    engine::GameObject* magic = TriggerObject(*this, E_UITrigger::Magic_Assign_UIBattle);
    // Each call passes exactly one true, so a state has a single exit button. The magic button
    // does not depend on the state, only on whether the run holds magics.
    auto buttons = [&](bool showGo, bool showBack, bool showOk, bool showBack2) {
        SetShown(go, showGo);
        SetShown(back, showBack);
        SetShown(ok, showOk);
        SetShown(back2, showBack2);
        SetShown(magic, RunHasMagics());
    };
    auto title = [this](std::int32_t textId) {
        if (AssignTitleText) AssignTitleText->SetText(Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(textId));
    };
    auto* tags = AssignTags ? AssignTags->GetComponent<engine::ToggleGroup>() : nullptr;
    switch (state) {
    case AssignCraftsman:
        title(940401);
        SetShown(AssignTags.get(), false);
        buttons(false, false, false, true);
        // The exit actions may hold a plain this because they are stored in the page's own
        // members; the deferred part of Leave goes through Later instead.
        OnAssignBackAction = [this] { Leave([this] { FinishCraftsman(); }); };
        break;
    case AssignTerrain: {
        title(940701);
        SetShown(AssignTags.get(), true);
        if (tags) {
            // The group has to allow an empty selection while all toggles are cleared. Then the
            // second tag is switched on, and the group goes back to keeping one tag on.
            tags->allowSwitchOff = true;
            tags->SetAllTogglesOff();
        }
        if (AssignTags && AssignTags->transform().childCount() > 1)
            if (auto* second = AssignTags->transform().GetChild(1)->gameObject().GetComponent<engine::Toggle>())
                second->SetIsOn(true);
        if (tags) tags->allowSwitchOff = false;
        buttons(false, false, true, false);
        IWealthBar& lobby = Services::Get<IWealthBar>();
        // Shows the battle stars of the current battle type while the terrain is edited;
        // FinishTerrain hides the bar again.
        lobby.ShowWealthBarCount({RecordType::BattleStar}, 3, false, engine::TextAnchor::MiddleLeft, {CurBattleTag()});
        OnAssignOKAction = [this] { Leave([this] { FinishTerrain(); }); };
        break;
    }
    case AssignReturn:
        title(940101);
        SetShown(AssignTags.get(), false);
        buttons(false, false, true, false);
        OnAssignOKAction = [this] { Leave([this] { FinishReturn(); }); };
        break;
    case AssignBattle:
        if (battle && battle->Tree() && battle->Tree()->HasRecord()) {
            // The node's offers were recorded: the reward page takes them, out of the
            // setting phase so the battle does not wait in placement behind it.
            battle->UnSet();
            if (manager) manager->SetState(BattleManagerMode::Settlement);
            ShowRecordedRewards();
            // Leaves before curAssignState_ is set, the slide-in is built and the automatic go is
            // scheduled, so no fight starts behind the reward page.
            return;
        }
        title(940201);
        SetShown(AssignTags.get(), false);
        buttons(true, false, false, false);
        OnAssignGOAction = [this] {
            Leave([this] { FinishBattle(); });
        };
        break;
    default:
        engine::log::Info("[UI] UIBattle: no assign state {}", state);
        break;
    }

    // Has to be set before StartTerrainEdit, whose link callback compares it with AssignTerrain
    // and gives up on any other value. The exit action it also checks was installed in the switch
    // above.
    curAssignState_ = state;
    if (state == AssignTerrain) StartTerrainEdit(manager);
    SetShown(AssignControls.get(), true);
    SetShown(FailPanel.get(), false);
    SetShown(WinPanel.get(), false);
    SetShown(AssignPanel.get(), false);
    BuildSlideIn();

    MapWeightModifier::Clear();
    // The callback looks the battle up again instead of capturing manager, which may no longer
    // exist if the rebuild ends later.
    MapWeightModifier::MapWeightReBuild([] {
        IBattleModel* current = Model::Battle();
        if (IBattleManager* m = current ? current->Manager() : nullptr) m->SetMonsterPreviewGOPath();
    });
    // The fight state does not wait for a click: the go action is run on the next frame.
    // Cancelling the handle first keeps a quick second opening from leaving two calls pending. If
    // the player clicked go before that frame, the action is already used up and the call does
    // nothing.
    if (state == AssignBattle) {
        goHandle_.Cancel();
        qo_Timer::NextFrameExecute(Later([](UIBattle& page) { page.OnAssignGO(); }), &goHandle_);
    }
}

void UIBattle::StartTerrainEdit(IBattleManager* manager) {
    MapData& map = Singleton<MapData>::Dock();
    // With a linked map the edit starts at once. Without a manager nothing can be linked, so the
    // edit is started directly and no view is refreshed.
    if (!manager || map.Layout().CurViewMap) {
        map.StartModify();
        if (manager) manager->RefreshView();
        return;
    }
    // The last fight released its map: the stop links the map of the run's save (the
    // next fight's field) and opens the edit on it once it is there, unless the panel
    // was left meanwhile.
    manager->LinkMapData(Guarded([](UIBattle& page) {
        // The state alone is not enough, since OnAssignOK leaves curAssignState_ unchanged; an
        // empty OK action shows that the player has already confirmed and left.
        if (page.curAssignState_ != AssignTerrain || !page.OnAssignOKAction) return;
        Singleton<MapData>::Dock().StartModify();
        IBattleModel* battle = Model::Battle();
        if (IBattleManager* current = battle ? battle->Manager() : nullptr) current->RefreshView();
    }));
}

// Each part is first set to its end position and then gets a tween to that same value from an
// off-place start, so a slide killed halfway earlier leaves no offset behind. The scroll view, for
// example, travels from -206.15 to 206.15. Played backwards, the same sequence is the slide-out.
void UIBattle::BuildSlideIn() {
    engine::Sequence& sq = *assignTweenSq;
    if (engine::RectTransform* view = Rect(AssignScrollView.get())) {
        view->SetAnchoredPosition(engine::Vector2(0.f, ScrollViewY));
        auto move = engine::Tweens::AnchorPosY(*view, ScrollViewY, SlideTime);
        move->From(-ScrollViewY);
        sq.Append(move);
    }
    for (E_UITrigger name : {E_UITrigger::Back2_Assign_UIBattle, E_UITrigger::GO_Assign_UIBattle,
                             E_UITrigger::OK_Assign_UIBattle}) {
        engine::GameObject* button = TriggerObject(*this, name);
        engine::RectTransform* rect = Rect(button);
        // Only visible buttons take part, so the state's buttons must be chosen before this runs.
        if (!rect || !Shown(button)) continue;
        rect->SetAnchoredPosition(engine::Vector2(20.f, ButtonY));
        auto move = engine::Tweens::AnchorPosY(*rect, ButtonY, SlideTime);
        // With a bottom inset of 40 a button starts at 590 and moves to 413.
        move->From(Model::FullScreenDownFix() + 550.f);
        sq.Insert(0.f, move);
    }
    for (E_UITrigger name : {E_UITrigger::Back_Assign_UIBattle, E_UITrigger::Magic_Assign_UIBattle}) {
        engine::GameObject* button = TriggerObject(*this, name);
        if (!button) continue;
        // The scale is reset even for a hidden button, so one whose earlier pop was cut short has
        // its full size when it is shown again.
        button->transform().SetLocalScale(engine::Vector3(1.f));
        if (!Shown(button)) continue;
        auto grow = engine::Tweens::Scale(button->transform(), 1.f, SlideTime);
        grow->From(engine::Vector3(0.f));
        sq.Insert(ButtonPopAt, grow);
    }
    if (engine::RectTransform* tags = Rect(AssignTags.get()); tags && Shown(AssignTags.get())) {
        tags->SetAnchoredPosition(engine::Vector2(-150.f, 20.f));
        auto move = engine::Tweens::AnchorPosY(*tags, 20.f, TagSlideTime);
        move->From(-60.f);
        sq.Insert(0.f, move);
    }
    // Runs when backward play reaches the start, and calls whatever callback is set at that
    // moment: the finish step from Leave or the one from OnBagButton. It is copied first, because
    // the callback may replace the member while it runs.
    sq.OnRewind(Guarded([](UIBattle& page) {
        Action callback = page.assignTweenSqCallback;
        if (callback) callback();
    }));
    sq.PlayForward();
}

// Keeps the finish step in TimerTweenSqCallback and runs it by one of two ways: directly when the
// controls are already tucked away, otherwise one frame after the slide-out has rewound.
void UIBattle::Leave(Action finish) {
    IBattleModel* battle = Model::Battle();
    if (battle) battle->UnSet();
    if (curAssignState_ == AssignBattle) Model::ChallengeSave().Multiple = 0;
    TimerTweenSqCallback = std::move(finish);
    // The step is taken out of the member before it is called, so a second run finds nothing to
    // do. Later also holds the page's shared pointer during the call, which matters because the
    // finish steps close the page and still use it afterwards.
    qo_Timer::Callback runFinish = Later([](UIBattle& page) {
        Action callback = std::move(page.TimerTweenSqCallback);
        page.TimerTweenSqCallback = nullptr;
        if (callback) callback();
    });
    if (isAssignOut) {
        runFinish.fn();
    } else {
        IBattleManager* manager = battle ? battle->Manager() : nullptr;
        if (manager) manager->SetState(BattleManagerMode::Change);
        // The extra frame lets the sequence finish its own rewind callback before the finish step
        // kills it.
        assignTweenSqCallback = [runFinish] { qo_Timer::NextFrameExecute(runFinish); };
        // A sequence still at its start has nothing to play back: the finish step runs
        // on the next tick all the same.
        if (!assignTweenSq || assignTweenSq->Elapsed() <= 0.f) assignTweenSqCallback();
        else assignTweenSq->PlayBackwards();
    }
    if (IBattleController* controller = battle ? battle->Controller() : nullptr) controller->ResetToInitialPos();
}

void UIBattle::KillSequenceAndHide() {
    // With auto-kill off the sequence does not go away by itself; the next OnAssign creates a new
    // one.
    if (assignTweenSq) assignTweenSq->Kill();
    SetShown(AssignPanel.get(), false);
    SetShown(AssignControls.get(), false);
}

// Saves first, then replaces this page with the craftsman page.
void UIBattle::FinishCraftsman() {
    SaveBattle();
    WQUIPage::ClosePage(this);
    WQUIPage::ShowPage<UICraftsman>();
    KillSequenceAndHide();
}

void UIBattle::FinishTerrain() {
    if (auto* tags = AssignTags ? AssignTags->GetComponent<engine::ToggleGroup>() : nullptr) {
        // Undoes the rule set at opening that one tag stays on, so that all tags can be cleared.
        tags->allowSwitchOff = true;
        tags->SetAllTogglesOff();
    }
    IBattleModel* battle = Model::Battle();
    {
        // The bag, the run's save and the stop's completion reach the store together.
        // (The moves' stars were written as each piece was taken; the edited map is held
        // in memory only.)
        DataBase::SavePoint point("terrain stop");
        Model::BagObj().Save();
        // The view is refreshed only when ApplyModify reports true.
        if (Singleton<MapData>::Dock().ApplyModify())
            if (IBattleManager* manager = battle ? battle->Manager() : nullptr) manager->RefreshView();
        SaveBattle();
        // Completing the node comes last in the block because it may end the battle, and the steps
        // above still need it.
        if (battle) battle->SetCurNodeComplete();
    }
    // The save point has closed with the block above, so pages change only after the writes are
    // grouped. ShowNodeMap then asks for the battle again instead of using the pointer from before
    // the completion.
    WQUIPage::ClosePage(this);
    Services::Get<IWealthBar>().HideWealthBar();
    ShowNodeMap();
    KillSequenceAndHide();
}

void UIBattle::FinishReturn() {
    Model::BagObj().Save();
    SaveBattle();
    WQUIPage::ClosePage(this);
    // The manager's current state cannot answer this, since Leave may have set it to Change. A
    // panel opened while the state was Buying returns to the shop, one opened in Settlement
    // returns to the rewards, and any other goes to the node map.
    if (stateAtOpening_ == BattleManagerMode::Buying) {
        Services::Get<IRunNodePages>().ShowShop();
    } else if (stateAtOpening_ == BattleManagerMode::Settlement) {
        ShowRecordedRewards();
    } else {
        ShowNodeMap();
    }
    KillSequenceAndHide();
}

// The plan preview is cleared and the bag and battle are saved before Deploy starts the fight.
void UIBattle::FinishBattle() {
    IBattleModel* battle = Model::Battle();
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    if (manager) manager->ClearMonsterPlanPreview();
    Model::BagObj().Save();
    // Released only after the save, so the save still works on the loaded bag.
    Model::BagObj().Release();
    SaveBattle();
    // The run map goes as the deployment starts (the deployment's own page link closes
    // it as well).
    WQUIPage::ClosePage<UINodeTree>();
    if (battle) battle->Deploy();
    KillSequenceAndHide();
    // Leave has already called UnSet; it is called again here once Deploy has run, the same ending
    // as StartFight uses.
    if (battle) battle->UnSet();
}

void UIBattle::OnAssignGO() {
    // The action is moved out and the member emptied before it runs, so a double click, or a click
    // followed by the scheduled go, leaves only once. The explicit nullptr is needed because a
    // moved-from std::function has no specified content.
    Action action = std::move(OnAssignGOAction);
    OnAssignGOAction = nullptr;
    if (action) action();
}

void UIBattle::OnAssignOK() {
    Action action = std::move(OnAssignOKAction);
    // Emptying this member also tells a pending map link that the terrain stop has been left.
    OnAssignOKAction = nullptr;
    if (action) action();
}

void UIBattle::OnAssignBack() {
    // Shared by both back buttons; in a state that set no back action, this does nothing.
    Action action = std::move(OnAssignBackAction);
    OnAssignBackAction = nullptr;
    if (action) action();
}

// Tucks the controls away to uncover the field, or brings them back, by playing the opening's
// sequence in one direction or the other.
void UIBattle::OnBagButton() {
    ResetControllerFlag();
    if (!assignTweenSq) return;
    if (isAssignOut) {
        ScaleBagTip(0.f);
        if (AssignBagTipTFTween) AssignBagTipTFTween->Pause();
        SetShown(AssignUpPic.get(), true);
        SetShown(AssignDownPic.get(), false);
        isAssignOut = false;
        assignTweenSqCallback = Guarded([](UIBattle& page) { page.CloseBattleUI(); });
        assignTweenSq->PlayForward();
        return;
    }
    // An empty bag shows no tip. With three items the tip grows to full size, reads "3" and starts
    // to bob.
    if (const int count = Model::BagObj().Count(); count > 0) {
        ScaleBagTip(1.f);
        if (AssignBagTipText) AssignBagTipText->SetText(std::to_string(count));
        if (AssignBagTipTFTween) AssignBagTipTFTween->Play();
    }
    SetShown(AssignUpPic.get(), false);
    SetShown(AssignDownPic.get(), true);
    // Changes at the click and not at the end of the slide, so a Leave during the slide-out
    // already takes the direct way, and another click turns the sequence around.
    isAssignOut = true;
    // OnBattleUI waits for the rewind, so it runs when the controls have slid out.
    assignTweenSqCallback = Guarded([](UIBattle& page) { page.OnBattleUI(); });
    assignTweenSq->PlayBackwards();
}

// Drops the title in or lifts it out with the single tween from AwakeAssign; faceDown is visible
// while the title is closed. Without the tween or the button nothing changes, the open flag
// included.
void UIBattle::OnTitleButton() {
    if (!assignTitleTFTweener || !AssignTitleOpenButton) return;
    engine::Transform* faceDown = AssignTitleOpenButton->transform().Find("faceDown");
    if (assignTitleOpenSign) {
        assignTitleTFTweener->PlayBackwards();
        if (faceDown) faceDown->gameObject().SetActive(true);
    } else {
        assignTitleTFTweener->PlayForward();
        if (faceDown) faceDown->gameObject().SetActive(false);
    }
    assignTitleOpenSign = !assignTitleOpenSign;
}

void UIBattle::MoveOutAssignPanel() {
    if (isOut || !AssignPanel) return;
    // The panel is moved far away and stays active. isOut makes a repeated call harmless to the
    // stored state, and MoveInAssignPanel acts only after a move out.
    AssignPanel->transform().SetPosition(Utils::MaxVector3());
    isOut = true;
}

void UIBattle::MoveInAssignPanel() {
    if (!isOut || !AssignPanel) return;
    AssignPanel->transform().SetPosition(AssignPanelInPos);
    isOut = false;
}

} // namespace KV
