/*
 * Runs the deploy controls of the battle HUD: the Qi bar, the unit buttons with their drag and
 * drop, the fight and call/sell buttons, and the tutorial steps tied to them. Awake resolves the
 * page's nodes, Active builds the buttons and then listens to the Qi, and Hide takes both back. A
 * drag passes from begin over move to end through curInterActiveId, where -1 marks a refused one.
 * Changes of Qi and of placement counts arrive as signals and repaint the faces through one shared
 * rule. OnDeploy and OnStartFight bracket the time in which the total of placements is followed.
 */
#include "ui/battle/hud/DeployControls.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/IUnitSheets.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/MagicObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "tutorial/GuideSystem.h"
#include "contracts/Services.h"
#include "battle/units/base/IHeroReadout.h"
#include "battle/units/base/IUnitReadout.h"
#include "battle/units/base/UnitFactory.h"
#include "contracts/BattleType.h"
#include "contracts/Combater.h"
#include "contracts/ControllerShowUnitFor.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/ILineUp.h"
#include "core/define/Define.h"
#include "core/ecs/AController.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/InputSystem.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "progression/levels/LevelSystem.h"
#include "tutorial/DialogueVO.h"
#include "tutorial/GuideKey.h"
#include "tutorial/UIGuide.h"
#include "ui/widgets/UnitPortrait.h"
#include "ui/battle/drag/UIDrag.h"
#include "ui/battle/hud/HudBattle.h"
#include "ui/widgets/HudWidgets.h"
#include "ui/battle/hud/UIBattleSetter.h"
#include "uikit/hud/UIHud.h"
#include "uikit/page/WQUIPageRegistry.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "uikit/trigger/UIDragTrigger.h"

namespace KV {

using namespace HudBattle;
using namespace HudWidgets;

namespace {

constexpr float kFieldRayLength = 100.f;
// The preview and the placement stand half a cell deeper than the ray's hit.
const glm::vec3 kSetOffset{0.f, 0.f, 0.5f};
constexpr float kQiFillTime = 0.5f;
constexpr float kFirstDialogueDelay = 0.5f;
// The first dialogue is about these two units; its lines are the texts from 949001 on.
constexpr std::int32_t kDialogueLeader = 1010;
constexpr std::int32_t kDialoguePartner = 1030;
constexpr std::int32_t kFirstDialogueText = 949001;
constexpr const char* kCallIdle = "UIbattleSetter_Call_Idle";
constexpr const char* kCallReady = "UIbattleSetter_Call";
constexpr const char* kStarSprite = "icon_BattleStar";
constexpr std::int32_t MountHint = 949018;

bool IsNormalBattle() { return IsBattleOf(BattleType::NormalBattle); }

// Gives null without a manager or when the player's troop is no line-up. Callers then build no
// line-up buttons and know no hero.
const ILineUp* LineUp() {
    IBattleManager* manager = Manager();
    return manager ? dynamic_cast<const ILineUp*>(manager->PlayerTroop()) : nullptr;
}

// The pointer as the running controller sees it (screen and world), or the input
// service's when the controller keeps none.
glm::vec3 PointerScreen() {
    if (auto* controller = dynamic_cast<AController*>(Controller())) return controller->Mouse2Dposition();
    return InputSystem::sPointerPosition();
}
glm::vec3 PointerWorld() {
    if (auto* controller = dynamic_cast<AController*>(Controller())) return controller->Mouse3Dposition();
    return InputSystem::sPointerPosition();
}

engine::Camera* FieldCamera() {
    if (engine::Camera* camera = Model::MainCamera()) return camera;
    return engine::Camera::main();
}

engine::Image* FaceOf(engine::GameObject* button) { return ChildComponent<engine::Image>(button, "unit/Face"); }

// The refund label: the second child of the sell face (the second face of the
// call/sell troop button).
engine::GameObject* SellPriceLabel(engine::GameObject* callOrSell) { return ChildAt(ChildAt(callOrSell, 1), 1); }

// A unit button's face is grey while the Qi does not cover the unit's cost or the
// manager refuses a placement of the unit (id 0: a face of no button).
bool FaceGreyed(const IBattleManager* manager, std::int32_t qi, std::int32_t cost, std::int32_t unitId) {
    // Qi equal to the cost is enough: 50 against a cost of 50 goes on to the permission test,
    // while 49 is grey without asking the manager.
    if (qi < cost) return true;
    return unitId != 0 && manager && !manager->RequestUnitSetPermission(unitId);
}

} // namespace

// The order of the sprite names matters. CreateUnitButton uses entry 0 for an empty slot and
// quality plus one for a filled one.
DeployControls::DeployControls(UIBattleSetter& page)
    : compQualitySpriteNames{"comp_null", "comp_white", "comp_blue", "comp_purple", "comp_yellow"}, page_(page) {
    cannonSetMask = engine::LayerMask::Of(engine::LayerMask::GetMask({"Earth"}));
}

// The timers' callbacks hold a plain `this`, so both are cancelled before the object goes. The
// record listeners are only taken back while a RecordCentre still exists.
DeployControls::~DeployControls() {
    guideHandle.Cancel();
    dialogueHandle_.Cancel();
    if (SingletonHub::Instance().Find<RecordCentre>()) {
        RecordCentre::DeBind(RecordType::Physical, staminaView_, 0);
        UnbindQi();
    }
}

std::int32_t DeployControls::TroopHeroId() {
    const ILineUp* lineUp = LineUp();
    // Without a line-up the answer is -1, which fails the `heroId > 0` test in InitButtons.
    return lineUp ? lineUp->HeroId() : -1;
}

// Resolves the nodes this class works on and hooks up the clicks. A node the template lacks leaves
// its reference empty, and the steps that depend on it are passed over.
void DeployControls::Awake() {
    // The Qi bar.
    if (engine::GameObject* qi = page_.Child("bottom/Qi/Text")) QiText = qi->GetComponent<engine::Text>();
    if (engine::GameObject* fill = page_.Child("bottom/Qi/Fill")) QiFill = fill->GetComponent<engine::Image>();
    // The fight button and the stamina of a challenge battle.
    FightButton = page_.Child("bottom/StartFight");
    if (FightButton) UIBaseTrigger::Get(FightButton.get())->onClick.Set([this](engine::GameObject*) { FightClick(); });
    FightTips = page_.Child("bottom/FightTips");
    if (auto* stamina = ChildComponent<engine::Text>(page_.Child("bottom"), "challengeContent/Record/Count")) {
        engine::Ref<engine::Text> label = stamina;
        // The listener holds a reference to the label rather than `this`, so a destroyed label is
        // simply skipped. It is kept in staminaView_ because the destructor must unbind the same
        // listener.
        staminaView_ = RecordCentre::Listener([label](std::int32_t value) {
            if (engine::Text* l = label.get()) l->SetText(std::to_string(value));
        });
        RecordCentre::Bind(RecordType::Physical, staminaView_, 0);
    }
    // The hero panel (kept hidden) and the unit button template.
    if (engine::GameObject* panel = page_.Child("bottom/TopWealthPanel/HeroPanel")) {
        HeroPanel = panel;
        HeroFace = ChildComponent<engine::Image>(panel, "Face");
        HeroName = ChildComponent<engine::Text>(panel, "Name");
        HeroCost = ChildComponent<engine::Text>(panel, "Cost");
        HeroUIDragger = GameObjectExtension::GetOrAddComponent<UIDragTrigger>(panel);
        panel->SetActive(false);
    }
    if (engine::GameObject* troop = page_.Child("bottom/TopWealthPanel/TroopsPanel/Troops/Troop")) {
        TroopPref = troop;
        // The troop entry serves only as the pattern CreateUnitButton clones, so it stays hidden
        // itself.
        troop->SetActive(false);
        if (engine::Transform* grid = troop->transform().parent())
            if (auto* layout = grid->gameObject().GetComponent<engine::GridLayoutGroup>()) layout->constraintCount = 3;
    }
    ButtonMap.Clear();
    imageShowMap.clear();
    // The run-perk button.
    MagicBattle = page_.Child("Magic");
    if (MagicBattle) {
        UIBaseTrigger::Get(MagicBattle.get())->onClick.Set([this](engine::GameObject*) { MagicClick(); });
        MagicBattle->SetActive(false);
    }
    // The call/sell troop button.
    CallTroopGO = page_.Child("bottom/CallOrSellTroop");
    if (engine::GameObject* call = CallTroopGO.get()) {
        UIBaseTrigger::Get(call)->onClick.Set([this](engine::GameObject* g) { CallOrSellTroopClick(g); });
        call->SetActive(false);
        PermissionText = ChildComponent<engine::Text>(call, "Content/Permission/PermissionText");
        const std::string star = "icon_" + RecordTypes::Name(RecordType::BattleStar);
        engine::Transform& t = call->transform();
        // The star sits at different depths on the two faces: directly under the call face (child
        // 0), but inside "sellPrice" on the sell face (child 1).
        for (auto [index, path] : {std::pair{0, "star"}, std::pair{1, "sellPrice/star"}}) {
            engine::Transform* face = t.childCount() > index ? t.GetChild(index) : nullptr;
            if (auto* image = ChildComponent<engine::Image>(face ? &face->gameObject() : nullptr, path))
                image->SetSprite(SpriteDictionary::GetUISprite(star));
        }
    }
}

void DeployControls::Active(std::int32_t tag) {
    const bool challenge = IsBattleOf(BattleType::ChallengeBattle);
    // The buttons come before the Qi listener, because SetQiState greys the faces listed in
    // imageShowMap and would find none, or old ones, otherwise.
    InitButtons();
    BindQi(tag);
    // The looks of the two battle types.
    engine::GameObject* bottom = page_.Child("bottom");
    engine::GameObject* price = Under(FightButton.get(), "Record");
    // The two battle types show opposite parts: a challenge shows the stamina price and its own
    // content block, other battles show the fight tip.
    SetShown(price, challenge);
    SetShown(Under(bottom, "challengeContent"), challenge);
    SetShown(FightTips.get(), !challenge);
    if (challenge) {
        SetText(price, "Count", std::to_string(Define::Setting::SpeceMissionPhysicalCost));
        SetText(bottom, "challengeContent/Record/Count", std::to_string(RecordCentre::CheckRecord(RecordType::Physical, 0)));
    }
}

void DeployControls::Hide() {
    // The Qi listener goes before the buttons, so no Qi change reaches faces that are being
    // destroyed.
    if (SingletonHub::Instance().Find<RecordCentre>()) UnbindQi();
    ReleaseButtons();
    guideHandle.Cancel();
}

void DeployControls::BindQi(std::int32_t tag) {
    // The tag is remembered for UnbindQi, which has to name the same record it was bound to,
    // whatever battle is current by then.
    qiTag_ = tag;
    RecordCentre::Bind(RecordType::BattleQi, RecordCentre::Listener(this, &DeployControls::SetQiState), tag);
}

void DeployControls::UnbindQi() {
    RecordCentre::DeBind(RecordType::BattleQi, RecordCentre::Listener(this, &DeployControls::SetQiState), qiTag_);
}

// ---- Phases ----

void DeployControls::OnDeploy() {
    SetShown(FightButton.get(), true);
    IBattleModel* battle = Battle();
    MagicObject* magic = battle ? battle->MagicObj() : nullptr;
    // The perk button is offered only when the battle has a perk object with at least one entry in
    // its map.
    SetShown(MagicBattle.get(), magic && !magic->MagicMap().empty());
    // Stays true until OnStartFight. SetTroopButtonState reads it to decide whether it may rerun
    // the count of placements by itself.
    countingPlacements_ = true;
    if (IBattleManager* manager = Manager())
        manager->BindSumSetTimesSignalAction(
            IBattleManager::SumSetTimesSignalAction(this, &DeployControls::AllSetPermissionCountView));
}

void DeployControls::EnableCallTroopFunc() {
    SetShown(CallTroopGO.get(), true);
    RecordCentre::ClearAllClaims();
    // Besides choosing the call face, this refreshes the star count and the grey of the fight
    // button, so the controls are current when the button appears.
    SetTroopButtonState(TroopButtonState::Deploy);
}

void DeployControls::OnStartFight() {
    // No more hints on the unit buttons; the deploy controls away.
    ButtonMap.ForEach([](std::int32_t, engine::GameObject* button) { SetShown(Under(button, "unit/exclamation"), false); });
    SetShown(FightButton.get(), false);
    SetShown(FightTips.get(), false);
    SetShown(MagicBattle.get(), false);
    // What belonged to the deployment, the summon guide's mask too when the fight was
    // started another way than through its steps.
    WQUIPage::ClosePage(UIBattleSetter::CallPage);
    if (GuideSystem::Running() == GuideCode::SummonBeginGuide) GuideSystem::CloseGuide(GuideCode::SummonBeginGuide);
    // Recycles the preview units behind the unit sheets. TroopOnClick opens no sheet once the
    // fight has started, so they are not needed again.
    ClearSetViewUnits();
    // The placement count is done with.
    countingPlacements_ = false;
    if (IBattleManager* manager = Manager())
        manager->UnBindSumSetTimesSignalAction(
            IBattleManager::SumSetTimesSignalAction(this, &DeployControls::AllSetPermissionCountView));
    SetShown(Under(page_.Child("bottom"), "challengeContent"), false);
}

void DeployControls::DisableTroopFunc() {
    SetShown(CallTroopGO.get(), false);
    // Clears the sell flag along with the button, so a refund label from the last selection does
    // not return when the button is shown again.
    SetSellable(false, 0);
}

// ---- Controls ----

void DeployControls::FightClick() {
    IBattleModel* battle = Battle();
    if (!battle) return;
    if (IsNormalBattle()) {
        const std::int32_t remind = GuideKey::Get(GuideKey::RemindSummonFusionUnit);
        if (remind == 1 || remind == 2) WQUIPage::ClosePage<UIGuide>();
        // Recorded before the battle starts. FirstDialogueGuide's closing callback reads this key
        // and leaves out its hint at the fight button once it is 1.
        if (GuideKey::Get(GuideKey::FirstBattle) != 1) GuideKey::Set(GuideKey::FirstBattle, 1);
        WQUIPage::ClosePage<UIGuide>();
    }
    // A challenge fight's stamina is paid by the battle where deployment is left, once
    // per fight; without it the battle opens the stamina shortcut instead.
    battle->Start();
    // An accepted start takes the button away at once: a second tap starts nothing.
    if (IBattleController* controller = battle->Controller(); controller && controller->PlayMovePending())
        SetShown(FightButton.get(), false);
}

void DeployControls::MagicClick() {
    // The page is looked up by name, so the click does nothing while no page of that name is
    // available.
    if (UIBattleSetter::HasPage(UIBattleSetter::MagicPage)) WQUIPage::ShowPageByName(UIBattleSetter::MagicPage);
}

void DeployControls::StartFirstMountGuide() {
    SetShown(FightButton.get(), false);
    UIHud* hud = WQUIPage::GetPage<UIHud>();
    auto* view = hud ? dynamic_cast<engine::RectTransform*>(hud->GetComponentView()) : nullptr;
    if (!view) return;
    // ControllerHud::RunGuideAction calls this when the tutorial step is done. It stops the
    // polling, closes the hint, brings the fight button back and records the step.
    guideAction = [this] {
        guideHandle.Cancel();
        WQUIPage::ClosePage<UIGuide>();
        SetShown(FightButton.get(), true);
        GuideKey::Set(GuideKey::FirstMount, 1);
    };
    // The poll outlives this call, so it holds a reference that turns null when the view is
    // destroyed. A plain pointer would dangle.
    engine::Ref<engine::RectTransform> target = view;
    // Shared between the ticks of the timer, each of which compares with the position the previous
    // one left here.
    auto last = std::make_shared<engine::Vector2>(view->anchoredPosition());
    // The view settles after the bench has laid it out; the hand waits until it stands still.
    qo_Timer::In(
        FirstMountPollInterval,
        [this, target, last] {
            engine::RectTransform* rect = target.get();
            // The target has gone, so there is nothing left to point at and the polling ends
            // without a hint.
            if (!rect) {
                guideHandle.Cancel();
                return;
            }
            // Two equal readings in a row count as standing still. If y reads 0 at the start, then
            // 40, then 40 again, the first tick only stores 40 and the second shows the hand.
            if (rect->anchoredPosition() != *last) {
                *last = rect->anchoredPosition();
                return;
            }
            if (UIGuide* guide = WQUIPage::GetOrShow<UIGuide>()) {
                guide->ShowDragGuide(rect);
                const engine::Vector3 at = rect->position() + engine::Vector3(5.f, -3.f, 0.f);
                guide->ShowText(MountHint, engine::Vector2(at.x, at.y));
            }
            // Ends the polling after one attempt, whether or not the guide page could be shown.
            guideHandle.Cancel();
        },
        0, FirstMountPollInterval, &guideHandle);
}

// ---- Unit buttons ----

void DeployControls::InitButtons() {
    // Builds the buttons and hangs the drag and click listeners on the hero panel. ReleaseButtons
    // removes the same listeners, so whatever is added here needs its counterpart there.
    page_.Fight().CloseAccelerateButton();
    // Old previews go first, because CreateUnitButton reuses an entry of setUnits when it finds
    // one for the unit.
    ClearSetViewUnits();
    CreateButtons();
    IBattleManager* manager = Manager();
    if (UIDragTrigger* drag = HeroUIDragger.get()) {
        drag->onBeginDrag += UIDragTrigger::VoidDelegate::Listener(this, &DeployControls::TroopBeginDrag);
        drag->onEvenDrag += UIDragTrigger::EventDelegate::Listener(this, &DeployControls::TroopEvenDrag);
        drag->onEvenEndDrag += UIDragTrigger::EventDelegate::Listener(this, &DeployControls::TroopEvenEndDrag);
        drag->onClick.Set(UIDragTrigger::VoidDelegate::Listener(&page_.Fight(), &FightControls::HeroSkillDeliver));
    }
    const std::int32_t heroId = TroopHeroId();
    // Both "no line-up" (-1) and an id of 0 leave the hero panel's face, name and cost as they
    // are.
    if (heroId > 0) {
        const UnitVO hero = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(heroId);
        SetSprite(HeroFace.get(), "troop_" + std::to_string(hero.Icon), true);
        if (engine::Text* name = HeroName.get()) name->SetText(Language(hero.Name));
        if (engine::Text* cost = HeroCost.get()) cost->SetText(std::to_string(manager ? manager->QueryUnitSetCost(heroId) : 0));
    }
    // Bound after the buttons exist, since SetUnitTimeCountView finds its button through ButtonMap
    // and drops counts for units that have none.
    if (manager)
        manager->BindSetTimesSignalAction(
            IBattleManager::SetTimesSignalAction(this, &DeployControls::SetUnitTimeCountView));
}

void DeployControls::ReleaseButtons() {
    // The count signal is cut first, so that no count is applied to buttons that are about to be
    // destroyed.
    if (IBattleManager* manager = Manager())
        manager->DeBindSetTimesSignalAction(
            IBattleManager::SetTimesSignalAction(this, &DeployControls::SetUnitTimeCountView));
    if (UIDragTrigger* drag = HeroUIDragger.get()) {
        drag->onClick.Clear();
        // These listeners are made anew for the removal. They must name the same object and method
        // as those added in InitButtons.
        drag->onBeginDrag -= UIDragTrigger::VoidDelegate::Listener(this, &DeployControls::TroopBeginDrag);
        drag->onEvenDrag -= UIDragTrigger::EventDelegate::Listener(this, &DeployControls::TroopEvenDrag);
        drag->onEvenEndDrag -= UIDragTrigger::EventDelegate::Listener(this, &DeployControls::TroopEvenEndDrag);
    }
    ClearButtons();
    ClearSetViewUnits();
    page_.Fight().DestroyAllDeliverBuffEFX();
    page_.Fight().CloseAccelerateButton();
}

void DeployControls::CreateButtons() {
    ClearButtons();
    page_.Fight().StageSkillDeliverID = -1;
    // The order of these calls is the order in which the buttons are cloned: military units,
    // buildings, then the line-up's deliver units.
    if (const ILineUp* lineUp = LineUp()) {
        CreateButtons(lineUp->MilitaryIds());
        CreateButtons(lineUp->BuildingIds());
        CreateButtons(lineUp->DeliverIds());
    }
    std::vector<std::int32_t> delivers;
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    // Adds the deliver units unlocked through the level list. Null entries, unlocks not in use and
    // units of other kinds are passed over.
    for (const LevelStruct* entry : Singleton<LevelSystem>::Dock().GetLevelUpList(0))
        if (entry && entry->isUnlockUsed() && units.GetUnitVOByID(entry->UnitId).isDeliverUnitVO())
            delivers.push_back(entry->UnitId);
    if (!delivers.empty()) CreateButtons(delivers);
}

void DeployControls::CreateButtons(const std::vector<std::int32_t>& lis) {
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    for (std::int32_t id : lis) {
        const UnitVO vo = units.GetUnitVOByID(id);
        // Deliver units get a button only while the StageSkillTurn setting is on, whichever list
        // they come from.
        if (vo.isDeliverUnitVO() && !Define::Setting::StageSkillTurn) continue;
        engine::GameObject* known = nullptr;
        // One button per unit across all lists. For the ids 1010, 1030, 1010 the second 1010 is
        // skipped, as is an unlocked deliver unit that the line-up already holds.
        if (ButtonMap.TryGetValueByKey(id, known)) continue;
        CreateUnitButton(vo);
    }
}

// Clones the template, attaches the drags, fills in the texts and the slot marks, and finally
// registers the button. The preview unit must exist before the slot marks and the hero face,
// because both are taken from it.
void DeployControls::CreateUnitButton(const UnitVO& vo) {
    engine::GameObject* button = GameObjectExtension::Clone(TroopPref.get(), true);
    if (!button) {
        engine::log::Warning("[UI] UIBattleSetter: no unit button template; unit {} gets no button", vo.ID);
        return;
    }
    IBattleManager* manager = Manager();
    auto* drag = GameObjectExtension::GetOrAddComponent<UIDragTrigger>(button);
    drag->onBeginDrag += UIDragTrigger::VoidDelegate::Listener(this, &DeployControls::TroopBeginDrag);
    drag->onEvenDrag += UIDragTrigger::EventDelegate::Listener(this, &DeployControls::TroopEvenDrag);
    drag->onEvenEndDrag += UIDragTrigger::EventDelegate::Listener(this, &DeployControls::TroopEvenEndDrag);

    engine::Image* face = FaceOf(button);
    SetSprite(face, UnitPortrait::SpriteName(vo), true);
    // The name is filled in but hidden right after, so the button carries it without displaying
    // it.
    SetText(button, "unit/Name", Language(vo.Name));
    SetShown(Under(button, "unit/Name"), false);
    const std::int32_t cost = manager ? manager->QueryUnitSetCost(vo.ID) : 0;
    SetText(button, "unit/Cost", std::to_string(cost));
    SetText(button, "unit/CostPanel/Count", std::to_string(manager ? manager->QueryUnitSetPermission(vo.ID) : 0));

    // The first drag of the tutorial comes before any unit sheet.
    if (!IsNormalBattle() || GuideKey::Get(GuideKey::FirstDrag) == 1)
        drag->onClick.Set(UIDragTrigger::VoidDelegate::Listener(this, &DeployControls::TroopOnClick));

    AUnit* preview = nullptr;
    // A preview already kept for this unit is used again, so that setUnits never holds more than
    // one per id.
    if (auto it = setUnits.find(vo.ID); it != setUnits.end()) {
        preview = it->second;
    } else {
        // The identity is set on a clone, since `vo` is the caller's record and has to keep its
        // own value.
        UnitVO copy = vo.Clone();
        copy.CombaterIdentity = static_cast<std::int32_t>(Combater::Player);
        preview = UnitFactory::BuildUnit(manager ? &manager->Body() : nullptr, copy);
        if (preview) {
            // Runs before the slot marks below read the unit's preset component ids.
            if (manager) manager->PreSetUnitComponent(IUnitReadout::UnitOf(preview));
            // Only a unit that was really built is stored. ClearSetViewUnits later recycles what
            // is in this map.
            setUnits[vo.ID] = preview;
        }
    }

    const IUnitReadout* read = IUnitReadout::Of(preview);
    // The "sign" child is the pattern for the marks: it is cloned once per component and once per
    // empty slot, then hidden itself.
    if (engine::GameObject* sign = Under(button, "unit/slotView/slotView/sign")) {
        std::int32_t marks = 0;
        const ComponentVODictionary& components = Singleton<ComponentVODictionary>::Dock();
        if (const std::vector<std::int32_t>* ids = read ? read->ReadPresetComponentIds() : nullptr) {
            for (std::int32_t componentId : *ids) {
                const ComponentVO* record = components.GetComponentInfoByID(componentId);
                // Shifts the quality past the empty-slot sprite. Quality 2 gives index 3,
                // "comp_purple"; a component without a record gives index 1, "comp_white"; a
                // quality above the list is cut to the last name, "comp_yellow".
                const std::size_t quality = record ? static_cast<std::size_t>(record->Quality) + 1 : 1;
                engine::GameObject* mark = GameObjectExtension::Clone(sign, true);
                SetSprite(mark ? mark->GetComponent<engine::Image>() : nullptr,
                          compQualitySpriteNames[std::min(quality, compQualitySpriteNames.size() - 1)]);
                ++marks;
            }
        }
        const std::int32_t slots = read ? std::min(read->ReadComponentSlots(), 4) : 0;
        // Continues from the marks already made. One component and three slots add two empty
        // marks; six slots are capped at four, so two components also get two. With as many
        // components as slots, or more, nothing is added.
        for (; marks < slots; ++marks) {
            engine::GameObject* mark = GameObjectExtension::Clone(sign, true);
            SetSprite(mark ? mark->GetComponent<engine::Image>() : nullptr, compQualitySpriteNames[0]);
        }
        SetShown(sign, false);
    }

    if (vo.isHeroCreatureUnitVO()) {
        page_.Fight().PrepareHeroSkillFace(button, preview);
        if (engine::GameObject* slots = Under(button, "unit/slotView")) {
            // Only the height of the slot row changes on a hero's button; x and z are kept from
            // the template.
            glm::vec3 at = slots->transform().localPosition();
            at.y = 20.f;
            slots->transform().SetLocalPosition(at);
        }
    } else {
        SetShown(Under(button, "hero"), false);
    }
    if (vo.isDeliverUnitVO()) page_.Fight().ArmStageSkill(button, vo);

    // Registers the button under its unit id. The drag, click and count handlers all use this map
    // to get from one to the other.
    ButtonMap.Add(vo.ID, button);
    // The cost is stored as it was when the button was made, and the greying works with that
    // value. TroopBeginDrag asks the manager again before it accepts a drag.
    imageShowMap.emplace_back(cost, engine::Ref<engine::Image>(face));
}

void DeployControls::ClearButtons() {
    // ButtonMap holds plain pointers, so it is emptied together with the destruction and no
    // handler can look up a button that has gone.
    for (engine::GameObject* button : ButtonMap.Values()) GameObjectExtension::Destroy(button, 0.f);
    ButtonMap.Clear();
    imageShowMap.clear();
}

void DeployControls::ClearSetViewUnits() {
    // The units return to the factory before the map is cleared, as the map is where this class
    // keeps track of them.
    for (auto& [id, unit] : setUnits) UnitFactory::Recycle(unit);
    setUnits.clear();
}

// Takes the new Qi for the number and the greying, while the bar is computed from the record and
// its limit.
void DeployControls::SetQiState(std::int32_t t) {
    if (engine::Text* text = QiText.get()) text->SetText(std::to_string(t));
    const std::int32_t tag = BattleTag();
    if (engine::Image* fill = QiFill.get()) {
        // Qi 30 with a limit of 120 fills the bar to 0.25. A limit of 0 gives an empty bar instead
        // of a division by zero.
        const std::int32_t limit = RecordCentre::CheckRecordLimit(RecordType::BattleQi, tag);
        const float to = limit > 0 ? static_cast<float>(RecordCentre::CheckRecord(RecordType::BattleQi, tag)) /
                                         static_cast<float>(limit)
                                   : 0.f;
        engine::Tweens::FillAmount(*fill, to, kQiFillTime);
    }
    IBattleManager* manager = Manager();
    for (const auto& entry : imageShowMap) {
        engine::Image* face = entry.Value.get();
        if (!face) continue;
        // Climbs the path that FaceOf descends, from "Face" over "unit" to the button, to find the
        // unit id behind the face.
        engine::Transform* unit = face->transform().parent();
        engine::Transform* button = unit ? unit->parent() : nullptr;
        std::int32_t id = 0;
        // Id 0 tells FaceGreyed that no unit is known, so the face is then judged by its cost
        // alone.
        if (!button || !ButtonMap.TryGetKeyByValue(&button->gameObject(), id)) id = 0;
        SetGrey(face, FaceGreyed(manager, t, entry.Key, id));
    }
}

void DeployControls::SetUnitTimeCountView(std::int32_t unitId, std::int32_t count) {
    engine::GameObject* button = nullptr;
    // Counts also arrive for units that have no button here, and these are ignored.
    if (!ButtonMap.TryGetValueByKey(unitId, button) || !button) return;
    SetText(button, "unit/CostPanel/Count", std::to_string(count));
    auto* drag = button->GetComponent<UIDragTrigger>();
    const UIDragTrigger::VoidDelegate::Listener begin(this, &DeployControls::TroopBeginDrag);
    const UIDragTrigger::EventDelegate::Listener move(this, &DeployControls::TroopEvenDrag);
    const UIDragTrigger::EventDelegate::Listener end(this, &DeployControls::TroopEvenEndDrag);
    // The drag listeners are always removed first and put back only while placements are left.
    // Without the removal, counts of 3 and then 2 would leave each listener attached twice, and
    // one drag would be handled twice.
    if (drag) {
        drag->onBeginDrag -= begin;
        drag->onEvenDrag -= move;
        drag->onEvenEndDrag -= end;
    }
    if (count != 0) {
        if (drag) {
            drag->onBeginDrag += begin;
            drag->onEvenDrag += move;
            drag->onEvenEndDrag += end;
        }
        // The face follows the rule of the Qi changes, so that a unit the Qi does not
        // cover keeps its grey until the Qi grows.
        engine::Image* face = FaceOf(button);
        const std::int32_t qi = RecordCentre::CheckRecord(RecordType::BattleQi, BattleTag());
        // Stays false when the face is not in imageShowMap. Otherwise the cost stored there
        // decides together with the current Qi.
        bool grey = false;
        for (const auto& entry : imageShowMap)
            if (entry.Value.get() == face) grey = FaceGreyed(Manager(), qi, entry.Key, unitId);
        SetGrey(face, grey);
        return;
    }
    // At a count of 0 the drags stay off and the face is grey whatever the Qi is. A later count
    // above 0 attaches them again.
    SetGrey(FaceOf(button), true);
    page_.Fight().PlacementsUsed(unitId, button, unitId == TroopHeroId());
}

void DeployControls::TroopBeginDrag(engine::GameObject* go) {
    std::int32_t id = 0;
    if (!go || !ButtonMap.TryGetKeyByValue(go, id)) return;
    // Set before the checks, and each refusal below puts it back to -1. The move and end handlers
    // return at once on that value, so a refused drag has no effect.
    curInterActiveId = id;
    IBattleManager* manager = Manager();
    IBattleController* controller = Controller();
    if (!manager || !controller) {
        curInterActiveId = -1;
        return;
    }
    // A non-zero hero instance means the hero already stands on the field, so a second one is
    // refused even if the manager would permit the placement.
    if ((id == TroopHeroId() && manager->HeroInstanceID() != 0) || !manager->RequestUnitSetPermission(id)) {
        engine::log::Debug("Placement refused: one hero on the field at most, and placements below the item limit");
        curInterActiveId = -1;
        return;
    }
    // Compares with the cost the manager names now. Qi equal to the cost is accepted, as it is for
    // the grey of the face.
    if (RecordCentre::CheckRecord(RecordType::BattleQi, BattleTag()) < manager->QueryUnitSetCost(id)) {
        engine::log::Debug("Placement refused: not enough energy");
        curInterActiveId = -1;
        return;
    }
    // The controller has to know the unit before the pointer moves, because its later preview and
    // placement calls pass only a position.
    controller->SelectTroopIdToSet(id);
    engine::Image* face = FaceOf(go);
    uIDrag = WQUIPage::ShowPage<UIDrag>();
    if (uIDrag) uIDrag->SetAssignDragItem(face ? face->sprite() : nullptr, nullptr);
    // Marks the deploy area for the length of the drag. TroopEvenEndDrag undoes it with
    // GrayDeployArea.
    manager->FlashDeployArea();
}

void DeployControls::TroopEvenDrag(engine::GameObject*, engine::PointerEventData&) {
    if (curInterActiveId == -1) return;
    IBattleController* controller = Controller();
    if (!controller) return;
    // Over the battlefield the controller previews the unit where the pointer's ray meets the
    // ground. Elsewhere the drag card follows the pointer.
    if (controller->isInBattleField()) {
        engine::Camera* camera = FieldCamera();
        if (!camera) return;
        // The ray is kept in a member, because the end of the drag casts it again to find the
        // place of the drop.
        ray = camera->ScreenPointToRay(PointerScreen());
        // A mask of 0 selects no layer, so the lookup is repeated here when the constructor's one
        // gave nothing.
        if (!cannonSetMask.value) cannonSetMask = engine::LayerMask::Of(engine::LayerMask::GetMask({"Earth"}));
        if (engine::Physics::Raycast(ray, hit, kFieldRayLength, cannonSetMask.value))
            controller->ShowSelectToSet(hit.point + kSetOffset, ControllerShowUnitFor::Set, std::nullopt);
    } else if (uIDrag) {
        uIDrag->SetAssignDragPos(PointerWorld());
    }
}

void DeployControls::TroopEvenEndDrag(engine::GameObject*, engine::PointerEventData&) {
    if (curInterActiveId == -1) return;
    IBattleManager* manager = Manager();
    IBattleController* controller = Controller();
    // The area marks and the card are cleared before the controller is checked, so they do not
    // stay behind when it has gone.
    if (manager) manager->GrayDeployArea();
    WQUIPage::ClosePage<UIDrag>();
    uIDrag = nullptr;
    if (!controller) return;
    if (!cannonSetMask.value) cannonSetMask = engine::LayerMask::Of(engine::LayerMask::GetMask({"Earth"}));
    // Uses the ray of the last move over the field, so the unit lands where it was last previewed.
    // A drop off the field, or a ray that misses the ground, cancels the selection.
    if (controller->isInBattleField() && engine::Physics::Raycast(ray, hit, kFieldRayLength, cannonSetMask.value))
        controller->SetSelectTroop(hit.point + kSetOffset, true, std::nullopt);
    else
        controller->CancelSelectTroop();
}

void DeployControls::TroopOnClick(engine::GameObject* go) {
    std::int32_t id = 0;
    if (!go || !ButtonMap.TryGetKeyByValue(go, id)) return;
    IBattleManager* manager = Manager();
    // Once the fight has started its preview units are recycled, so a click opens no sheet any
    // more.
    if (manager && manager->IsStartFight()) return;
    CloseGuideWhenShown();
    auto it = setUnits.find(id);
    Services::Get<IUnitSheets>().ShowUnitSheet(it == setUnits.end() ? nullptr : it->second);
}

void DeployControls::AllSetPermissionCountView(std::int32_t t) {
    // `t` is the number of placements left, and the label shows those used. With a total of 8 and
    // 3 left it reads 5/8 with the 5 in red; with none left it reads 8/8 without colour.
    const std::int32_t total = RecordCentre::CheckRecord(RecordType::BattleMilitaryPermission, BattleTag());
    const std::string text = t != 0 ? fmt::format("<color=red>{0}</color>/{1}", total - t, total)
                                    : fmt::format("{0}/{1}", total - t, total);
    if (engine::Text* label = PermissionText.get()) label->SetText(text);
    SetText(page_.BottomRect ? &page_.BottomRect->gameObject() : nullptr, "challengeContent/Permission/PermissionText", text);
    // Stored before the early return below, so that SetTroopButtonState can repeat the count when
    // the stars or the bench run out later.
    permissionsLeft_ = t;
    // Placements left that nothing can pay for hold no one back: the start shows as
    // it does once every placement is used.
    if (t > 0 && CanPlaceMore()) return;
    SetShown(FightButton.get(), true);
    CloseGuideWhenShown();
    // Replaces a dialogue timer that is still waiting, so several counts in quick succession lead
    // to one dialogue and not to several.
    dialogueHandle_.Cancel();
    qo_Timer::In(kFirstDialogueDelay, [this] { FirstDialogueGuide(); }, &dialogueHandle_);
}

bool DeployControls::CanPlaceMore() const {
    IBattleController* controller = Controller();
    IBattleManager* manager = Manager();
    // Needs a free placement, asked with id 0 for no particular unit, and also something to place:
    // the controller either accepts the cost of a call or still has cached units.
    return manager && manager->RequestUnitSetPermission(0) && controller &&
           (controller->InFinishTempBattleStar(Define::Setting::DefaultCallTroopCost) || controller->HasUnitsCached());
}

// Refreshes the star count and the fight button on every call, and switches faces only where the
// requested state is allowed. Callers therefore also use it as a plain refresh.
void DeployControls::SetTroopButtonState(TroopButtonState troopButtonState) {
    IBattleController* controller = Controller();
    IBattleManager* manager = Manager();
    const std::int32_t callCost = Define::Setting::DefaultCallTroopCost;
    const std::int32_t stars = controller ? controller->CheckTempBattleStar() : 0;
    engine::GameObject* call = CallTroopGO.get();
    engine::GameObject* callFace = ChildAt(call, 0);
    engine::GameObject* sellFace = ChildAt(call, 1);
    SetText(callFace, "num", std::to_string(callCost));
    SetSprite(ChildComponent<engine::Image>(call, "Content/Record/Face"), kStarSprite);
    SetText(call, "Content/Record/Count", std::to_string(stars));

    const bool placed = manager && manager->HaveUnitInOnField();
    const bool canDoMore = CanPlaceMore();
    // The fight button is grey while nothing stands on the field or while more could be placed.
    // One unit placed with neither stars nor cached units left gives the normal look.
    const bool greyFight = !placed || canDoMore;
    // The stars or the bench ran out after the last count of placements: the start
    // a tutorial holds back until then shows now.
    if (countingPlacements_ && !canDoMore && permissionsLeft_ > 0 && !Shown(FightButton.get()))
        AllSetPermissionCountView(permissionsLeft_);
    engine::GameObject* fight = FightButton.get();
    SetGrey(fight ? fight->GetComponent<engine::Image>() : nullptr, greyFight);
    engine::GameObject* fightFace = ChildAt(fight, 0);
    SetGrey(fightFace ? fightFace->GetComponent<engine::Image>() : nullptr, greyFight);
    SetShown(FightTips.get(), greyFight);

    // Every state change hides the refund label. SetSellable has to show it again, which is why it
    // compares the label's visibility as well as its flag.
    SetShown(SellPriceLabel(CallTroopGO.get()), false);

    if (troopButtonState == TroopButtonState::Sell) {
        // Before a second map has been reached the sell face is not offered, and both the faces
        // and CurTroopButtonState stay as they were.
        if (Model::SaveObject().MaxMap > 1) {
            SetShown(sellFace, true);
            SetShown(callFace, false);
            CurTroopButtonState = TroopButtonState::Sell;
        }
    } else if (troopButtonState == TroopButtonState::Deploy && !isShowCallView) {
        SetShown(callFace, true);
        SetShown(sellFace, false);
        SetShown(ChildAt(callFace, 2), false);
        SetShown(ChildAt(callFace, 3), false);
        CurTroopButtonState = TroopButtonState::Deploy;
    }
    if (Shown(callFace))
        if (auto* animator = callFace->GetComponentInChildren<engine::Animator>()) {
            // Fewer stars than a call costs play the idle animation: with a cost of 3, 2 stars
            // idle and 3 stars show ready. A state the animator lacks is not played.
            const char* state = stars < callCost ? kCallIdle : kCallReady;
            if (animator->HasState(state)) animator->Play(state);
        }
}

void DeployControls::SetSellable(bool flag, std::int32_t getStar) {
    engine::GameObject* label = SellPriceLabel(CallTroopGO.get());
    // The price is written before the early return, so a new refund appears even when the flag and
    // the visibility stay the same.
    if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr) text->SetText(fmt::format("+{0}", getStar));
    if (isTroopSellable == flag && Shown(label) == flag) return;
    isTroopSellable = flag;
    SetShown(label, flag);
}

void DeployControls::CallOrSellTroopClick(engine::GameObject*) {
    // A second click while the call page is open is ignored, so it cannot be opened twice.
    if (isShowCallView) return;
    const WQUIPageRegistry::Entry* page = WQUIPageRegistry::Find(UIBattleSetter::CallPage);
    if (!page) {
        engine::log::Info("[UI] UIBattleSetter: the call-troop page {} is not there yet; nothing to call", UIBattleSetter::CallPage);
        return;
    }
    // Set before the page opens, because SetTroopButtonState turns down Deploy while this flag is
    // true. The sell face thus holds until the page closes.
    isShowCallView = true;
    SetTroopButtonState(TroopButtonState::Sell);
    IBattleController* controller = Controller();
    // The page receives its own copy of the cached offer, or an empty list when the controller has
    // none.
    IBattleController::CallUnitList offer;
    if (IBattleController::CallUnitList* cached = controller ? controller->DeployCallUnitsCached() : nullptr)
        offer = *cached;
    WQUIPage* shown = WQUIPage::ShowPage(page->type, PageCallback{}, PageData(std::move(offer)), false);
    if (!shown) {
        // The page did not open, so its close callback will never run and the flag and the face
        // are restored here.
        isShowCallView = false;
        SetTroopButtonState(TroopButtonState::Deploy);
        return;
    }
    shown->OnClose([this](WQUIPage&) {
        // The flag must fall first, otherwise the Deploy request that follows would be turned down
        // and the sell face would remain.
        isShowCallView = false;
        SetTroopButtonState(TroopButtonState::Deploy);
    });
}

void DeployControls::FirstDialogueGuide() {
    // Plays only in a normal battle, before the first entry is recorded, and not again once the
    // dialogue has been completed.
    if (!IsNormalBattle() || GuideKey::Get(GuideKey::FirstEnterGame) > 0 || GuideKey::Get(GuideKey::FirstDialogue) == 1)
        return;
    const ILineUp* lineUp = LineUp();
    IBattleManager* manager = Manager();
    if (!lineUp || !manager) return;
    std::vector<DialogueVO> lines;
    for (std::int32_t id : lineUp->MilitaryIds()) {
        if (id != kDialogueLeader && id != kDialoguePartner) continue;
        const IUnitReadout* unit = IUnitReadout::Of(manager->GetActiveUnitByUnitID(id));
        engine::Transform* anchor = unit ? unit->ReadHudAnchor() : nullptr;
        // A speaker without a HUD anchor ends the attempt before any key is written, so a later
        // count of placements can try again.
        if (!anchor) return;
        lines.emplace_back(id, 0, anchor->position());
    }
    // Both speakers must be in the line-up; with only one there is no dialogue.
    if (lines.size() < 2) return;
    // The line-up may list the two in either order, but the leader always opens the dialogue.
    if (lines.front().unitID != kDialogueLeader) std::swap(lines[0], lines[1]);
    // The leader speaks a second time, which makes three lines: 1010 with text 949001, 1030 with
    // 949002 and 1010 again with 949003.
    lines.push_back(lines.front());
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i].langId = kFirstDialogueText + static_cast<std::int32_t>(i);
    UIGuide* guide = WQUIPage::GetOrShow<UIGuide>();
    if (!guide) return;
    guide->ShowDialogue(lines, [this] {
        // Written when the dialogue calls back and not when it is shown, so one that never gets
        // that far is not counted as seen.
        GuideKey::Set(GuideKey::FirstDialogue, 1);
        if (GuideKey::Get(GuideKey::FirstBattle) == 1) return;
        SetShown(FightButton.get(), true);
        // The button has only just been shown, so the pointer to it waits one frame. The button is
        // looked up again then, as it may have gone in between.
        qo_Timer::NextFrameExecute([this] {
            engine::GameObject* fight = FightButton.get();
            auto* image = fight ? fight->GetComponent<engine::Image>() : nullptr;
            if (UIGuide* overlay = WQUIPage::GetOrShow<UIGuide>(); overlay && image)
                overlay->ShowClickGuide(image, UIGuide::guideMarkModel::Rect);
        });
    });
}

} // namespace KV
