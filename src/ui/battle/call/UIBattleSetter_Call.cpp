/*
 * Runs the call popup from the offer to the called troop. Active picks an offer and RefreshView
 * turns it into items, whose buttons lead to PaidCall or AdCall; both go through CallFunction, and
 * a unit that arrived leads on to AfterCall, which rebuilds the list from a new offer. The item
 * containers are filled by ViewCallItem and emptied together by ClearView, so they describe one
 * list at a time. Callbacks that can fire later hold a weak copy of alive_ and test it before they
 * touch the page.
 */
#include "ui/battle/call/UIBattleSetter_Call.h"

#include <string>
#include <utility>

#include "battle/combat/effects/EffectFactory.h"
#include "battle/combat/effects/EffectType.h"
#include "contracts/IControllerHud.h"
#include "contracts/IUnitSheets.h"
#include "contracts/Services.h"
#include "battle/units/base/IUnitCommands.h"
#include "battle/units/base/IUnitReadout.h"
#include "battle/units/base/UnitFactory.h"
#include "contracts/ControllerShowUnitFor.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/AudioSystem.h"
#include "core/media/GameObjectExtension.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/SaveObject.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "platform/CustomData.h"
#include "platform/SDK.h"
#include "tutorial/GuideKey.h"
#include "tutorial/GuideSystem.h"
#include "tutorial/GuideTriggerListener.h"
#include "tutorial/UIGuide.h"
#include "uikit/popup/UIPopUp.h"
#include "ui/widgets/CallPageParts.h"
#include "ui/widgets/UnitPortrait.h"
#include "uikit/root/WQUIRoot.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

constexpr engine::Vector4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr engine::Vector4 kRed{1.f, 0.f, 0.f, 1.f};
// The guided first call: world 1, gate 2.
constexpr std::int32_t kGuideWorld = 1;
constexpr std::int32_t kGuideGate = 2;

IBattleController* Controller() {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Controller() : nullptr;
}

IBattleManager* Manager() {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Manager() : nullptr;
}

// True only with both conditions met: MaxMap is 1 and the gate to play is 2. Without a battle
// model it is false.
bool IsGuideGate() {
    const IBattleModel* battle = Model::Battle();
    return Model::SaveObject().MaxMap == kGuideWorld && battle && battle->ToPlayGate() == kGuideGate;
}

// The offer handed to the page, or the controller's current one when none was handed.
const IBattleController::CallUnitList* OfferOf(const PageData& data) {
    // The data may hold the list itself or a pointer to it. Data of another type gives null and
    // does not fall back to the controller's offer; only empty data does. The result can point
    // into the page data or the controller's cache, so the caller owns nothing.
    if (const auto* list = std::any_cast<IBattleController::CallUnitList>(&data)) return list;
    if (const auto* pointer = std::any_cast<IBattleController::CallUnitList*>(&data)) return *pointer;
    if (data.has_value()) return nullptr;
    IBattleController* controller = Controller();
    return controller ? controller->DeployCallUnitsCached() : nullptr;
}

} // namespace

UIBattleSetter_Call::UIBattleSetter_Call()
    : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::Normal, UISType::Last, UIExceptable::False) {}

// The flag goes false first, so a callback that still holds a weak copy returns early. The tweens
// and the next-frame step capture this as well and are stopped here.
UIBattleSetter_Call::~UIBattleSetter_Call() {
    *alive_ = false;
    if (bgTween_) bgTween_->Kill();
    for (auto& tween : itemTweens_)
        if (tween) tween->Kill();
    qo_Timer::Cancel(&guideHandle_);
}

void UIBattleSetter_Call::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    bg = CallPageParts::Child(*this, "BG");
    if (engine::GameObject* b = bg.get()) bgGroup = b->GetOrAddComponent<engine::CanvasGroup>();
    closeButton = CallPageParts::Child(*this, "BG/Close");
    if (engine::GameObject* close = closeButton.get())
        UIBaseTrigger::Get(close)->onClick.Set([this](engine::GameObject*) { CloseClick(); });
    if (engine::GameObject* star = CallPageParts::Child(*this, "BG/castIcon/num"))
        StarCountText = star->GetComponent<engine::Text>();
    itemBref = CallPageParts::Child(*this, "BG/Content/Item");
    // The template stays inactive in the popup; ViewCallItem clones it under the same parent and
    // activates each clone.
    if (engine::GameObject* item = itemBref.get()) item->SetActive(false);
    guidMark = CallPageParts::Child(*this, "BG/guidMark");

    // Advertisement availability and the end of a video; the page outlives neither
    // the service nor the other way round, so every callback checks the page lives.
    SDK& sdk = Singleton<SDK>::Dock();
    // The SDK keeps these callbacks beyond this call, so each takes a weak copy of the flag rather
    // than relying on this alone.
    std::weak_ptr<bool> alive = alive_;
    sdk.SetLoadADEvent(
        [this, alive](const std::string&) {
            if (!alive.expired() && *alive.lock()) SetAdBtnState(true);
        },
        nullptr);
    // Both answers end in SetAdBtnState: a loaded video enables the buttons, while this one passes
    // on whether a video is available.
    sdk.HaveAD([this, alive](bool available) {
        if (!alive.expired() && *alive.lock()) SetAdBtnState(available);
    });
    // Captures the flag but not this, because it calls only static page functions and the SDK.
    sdk.SetCloseADEvent([alive](const std::string&) {
        if (alive.expired() || !*alive.lock()) return;
        WQUIPage::ClosePage<UIPopUp>();
        Singleton<SDK>::Dock().IsHaveAd();
    });
}

void UIBattleSetter_Call::Active() {
    WQUIPage::Active();
    const CallUnitList* offer = OfferOf(m_data);
    if (!offer) {
        engine::log::Info("[UI] the call popup has no offer to show and closes.");
        WQUIPage::ClosePage(this);
        return;
    }
    // The list is copied because the pointer may lead into the controller's cache or the page
    // data; the rebuild then works on a list that cannot change under it.
    const CallUnitList shown = *offer;
    RefreshView(shown, true);

    engine::GameObject* body = bg.get();
    if (!body) return;
    // The popup grows from scale 0 to 1. A tween left from an earlier showing is killed first, so
    // that two do not drive the same transform.
    body->transform().SetLocalScale(engine::Vector3(0.f));
    if (bgTween_) bgTween_->Kill();
    bgTween_ = engine::Tweens::Scale(body->transform(), 1.f, ScaleInTime);
    std::weak_ptr<bool> alive = alive_;
    // Clicks are blocked while the popup grows. They come back in OnComplete, or on the guided
    // gate one step later.
    bgTween_->OnStart([this, alive] {
        if (alive.expired() || !*alive.lock()) return;
        if (engine::CanvasGroup* group = bgGroup.get()) group->blocksRaycasts = false;
    });
    bgTween_->OnComplete([this, alive] {
        if (alive.expired() || !*alive.lock()) return;
        WQUIPage::ClosePage<UIGuide>();
        if (!IsGuideGate()) {
            if (engine::CanvasGroup* group = bgGroup.get()) group->blocksRaycasts = true;
            return;
        }
        // On the guided gate the watch on guidMark and closeButton is set up in the next frame,
        // and raycasts are enabled only after it, so no click can get in before the guide listens.
        // guideHandle_ lets Hide and the destructor cancel the step.
        qo_Timer::NextFrameExecute(
            [this, alive] {
                if (alive.expired() || !*alive.lock()) return;
                GuideSystem::Watch(GuideCode::SummonGuide, GuideWatchObject::Make({guidMark.get(), closeButton.get()}));
                if (engine::CanvasGroup* group = bgGroup.get()) group->blocksRaycasts = true;
            },
            &guideHandle_);
    });
}

// The tween and the pending guide step are stopped before the view is cleared, so neither goes on
// to work for a hidden page.
void UIBattleSetter_Call::Hide() {
    if (bgTween_) bgTween_->Kill();
    bgTween_.reset();
    qo_Timer::Cancel(&guideHandle_);
    ClearView();
    WQUIPage::Hide();
}

// Starts from an empty view each time, so calling it repeatedly does not pile up items. Null pairs
// are skipped, an empty offer leaves an empty list, and without a controller the star count reads
// 0.
void UIBattleSetter_Call::RefreshView(const CallUnitList& ds, bool needNewSign) {
    ClearView();
    IBattleController* controller = Controller();
    if (engine::Text* stars = StarCountText.get())
        stars->SetText(std::to_string(controller ? controller->CheckTempBattleStar() : 0));
    for (const auto& pair : ds)
        if (pair) ViewCallItem(pair->Key, pair->Value, needNewSign);
}

// Order matters here: the tweens go first because they drive the items' transforms, then each
// model is released from its render before it is destroyed, then the items. Models are cloned
// outside the items, so destroying an item would not remove its model. Units go back to
// UnitFactory instead of being destroyed. Calling this on an empty view does nothing.
void UIBattleSetter_Call::ClearView() {
    for (auto& tween : itemTweens_)
        if (tween) tween->Kill();
    itemTweens_.clear();
    for (auto& [item, model] : itemViewGOs) {
        WQUIRoot::ReleaseRender3DModel(model);
        if (model) engine::Object::Destroy(model);
    }
    itemViewGOs.clear();
    for (engine::GameObject* item : itemOrder)
        if (item) engine::Object::Destroy(item);
    itemOrder.clear();
    itemUIGOs.clear();
    for (auto& [uid, unit] : itemUnits) UnitFactory::Recycle(unit);
    itemUnits.clear();
}

// Builds one item: the clone, the preview unit, the model, the labels and then one of two buttons.
// A uCount of -1 marks an advertisement offer; another value is shown as the number on the paid
// button.
void UIBattleSetter_Call::ViewCallItem(std::int32_t uid, std::int32_t uCount, bool needNewSign) {
    engine::GameObject* bref = itemBref.get();
    if (!bref) return;
    engine::GameObject* item = GameObjectExtension::Clone(bref, bref->transform().parent(), true);
    if (!item) return;
    item->SetActive(true);
    // Without the sign the clone keeps the template's scale and appears at once, with no tween.
    if (needNewSign) {
        item->transform().SetLocalScale(engine::Vector3(0.f));
        itemTweens_.push_back(engine::Tweens::Scale(item->transform(), 1.f, ScaleInTime));
    }
    // The map finds the id by item but sorts by pointer, so itemOrder is what keeps the order in
    // which items were made.
    itemUIGOs[item] = uid;
    itemOrder.push_back(item);

    UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(uid);
    // An id without a record is logged and still gets an item, but no preview unit, so its info
    // button opens nothing.
    if (vo.ID != uid) engine::log::Warning("[UI] the call offer names unit {}, which has no record.", uid);
    // Two pairs with the same id give two items that share one preview unit. The test also keeps a
    // second unit from overwriting the first, which would then never be recycled.
    if (!itemUnits.contains(uid) && vo.ID == uid) {
        vo.CombaterIdentity = static_cast<std::int32_t>(Combater::Player);
        IBattleManager* manager = Manager();
        if (AUnit* unit = UnitFactory::BuildUnit(manager ? &manager->Body() : nullptr, vo)) {
            IUnitCommands::Of(unit)->CommandPark();
            if (manager) manager->PreSetUnitComponent(IUnitReadout::UnitOf(unit));
            itemUnits[uid] = unit;
        }
    }
    MakePreviewModel(item, vo);
    CallPageParts::SetSprite(item, "Portrait", UnitPortrait::SpriteName(vo));
    CallPageParts::SetText(item, "Name", Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(vo.Name));
    if (engine::GameObject* tips = CallPageParts::Find(item, "Tips"))
        UIBaseTrigger::Get(tips)->onClick.Set([this, uid](engine::GameObject*) { ShowSheet(uid); });

    engine::GameObject* call = CallPageParts::Find(item, "CallButton");
    engine::GameObject* adCall = CallPageParts::Find(item, "AdCallButton");
    if (uCount == -1) {
        if (call) call->SetActive(false);
        if (adCall) {
            adCall->SetActive(true);
            UIBaseTrigger::Get(adCall)->onClick.Set([this, uid](engine::GameObject*) { AdCall(uid); });
        }
        // By now the item is in itemOrder and its video button is active, the two things
        // SetAdBtnState looks for when it updates buttons.
        Singleton<SDK>::Dock().IsHaveAd();
        return;
    }
    if (adCall) adCall->SetActive(false);
    if (!call) return;
    IBattleController* controller = Controller();
    // Colour and grey state depend on DefaultCallTroopCost, the same amount PaidCall tests and
    // takes, so a white label means that the star test passed when the item was built.
    const bool covered = controller && controller->InFinishTempBattleStar(Define::Setting::DefaultCallTroopCost);
    if (auto* label = call->GetComponentInChildren<engine::Text>(true)) {
        label->SetText(std::to_string(uCount));
        label->SetColor(covered ? kWhite : kRed);
    }
    // GrayOut goes with the usable state and GrayIn with the unusable one, as in SetAdBtnState.
    if (auto* image = call->GetComponent<engine::Image>())
        covered ? GameObjectExtension::GrayOut(image) : GameObjectExtension::GrayIn(image);
    UIBaseTrigger::Get(call)->onClick.Set([this, uid](engine::GameObject*) { PaidCall(uid); });
}

void UIBattleSetter_Call::MakePreviewModel(engine::GameObject* item, const UnitVO& vo) {
    const auto& prefabs = Source::Battle::UnitMonsterPrefabs;
    // The default-made iterator only gives found a type when there is no prefab table; the next
    // line tests prefabs first, so it is never compared.
    auto found = prefabs ? prefabs->find(vo.Appearance) : decltype(prefabs->end()){};
    if (!prefabs || found == prefabs->end() || !found->second) return;
    engine::GameObject* model =
        GameObjectExtension::Clone(found->second.get(), &GameObjectExtension::CloneCollectionsTF(), true);
    if (!model) return;
    model->transform().SetLocalEulerAngles(engine::Vector3(10.f, 0.f, 0.f));
    // Recorded before the face is looked up, so ClearView destroys the model even if the item has
    // no face to draw it on.
    itemViewGOs[item] = model;
    engine::GameObject* face = CallPageParts::Find(item, "Face");
    engine::RawImage* raw = face ? face->GetComponent<engine::RawImage>() : nullptr;
    // The offset sets the model's height in the picture: a flying unit gets -1 * 0.7 + 0.3 = -0.4,
    // another unit -2.5 * 0.7 + 0.3 = -1.45.
    const float d = vo.isFlyCreatureUnitVO() ? -1.f : -2.5f;
    WQUIRoot::Render3DModel(model, raw, engine::Vector3(0.f, d * 0.7f + 0.3f, 0.f), engine::Vector3(0.5f));
}

bool UIBattleSetter_Call::CanCall() const {
    IBattleManager* manager = Manager();
    IBattleController* controller = Controller();
    if (!manager || !controller) return false;
    return manager->RequestUnitSetPermission(0) || controller->RequestUnitCachePermission();
}

void UIBattleSetter_Call::PaidCall(std::int32_t uid) {
    IBattleController* controller = Controller();
    const std::int32_t cost = Define::Setting::DefaultCallTroopCost;
    // CanCall is false without a controller, so the pointer can be used below without a test of
    // its own.
    if (!CanCall()) {
        engine::log::Info("[UI] no placement permission and no free bench place: unit {} is not called.", uid);
        return;
    }
    // Too few stars end the call silently, before anything is placed.
    if (!controller->InFinishTempBattleStar(cost)) return;
    // Paid only for a unit that arrived on the field or on the bench.
    if (!CallFunction(uid)) return;
    controller->ChangeTempBattleStar(-cost);
    AfterCall();
}

void UIBattleSetter_Call::AdCall(std::int32_t uid) {
    // Tested before the video starts, so the player does not watch one for a call that has no
    // place to go.
    if (!CanCall()) {
        engine::log::Info("[UI] no placement permission and no free bench place: unit {} is not called.", uid);
        return;
    }
    SDK& sdk = Singleton<SDK>::Dock();
    sdk.Custom(CustomData::AdClick::MainKey, CustomData::AdClick::ClickCount, CustomData::AdClick::CallUnit);
    std::weak_ptr<bool> alive = alive_;
    // CallFunction looks at the permissions again, since the field and bench may have changed
    // during the video. No stars are taken, and the success event is sent even when the unit found
    // no place.
    sdk.ShowAD(
        [this, alive, uid](const std::string&, const std::string&, float) {
            if (alive.expired() || !*alive.lock()) return;
            if (CallFunction(uid)) AfterCall();
            Singleton<SDK>::Dock().Custom(CustomData::AdClick::MainKey, CustomData::AdClick::SuccessLookAd,
                                          CustomData::AdClick::CallUnit);
        },
        nullptr);
}

// Tries the field first and the bench second. With a permission but no free cell, or when
// SetSelectTroop returns no units, the unit still goes to the bench if that has room. Without a
// permission the bench is tried directly and its answer decides. The sound plays only on success.
bool UIBattleSetter_Call::CallFunction(std::int32_t uid) {
    IBattleManager* manager = Manager();
    IBattleController* controller = Controller();
    if (!manager || !controller) return false;
    bool arrived = false;
    if (manager->RequestUnitSetPermission(0)) {
        std::deque<IBattleManager::Cell> cells = manager->GetNewSetList(1, nullptr);
        if (!cells.empty()) {
            const IBattleManager::Cell cell = cells.front();
            const glm::vec3 at = manager->LocationPosition(cell.x, cell.y);
            // The id has to be selected before the next two calls, as neither of them is given it.
            controller->SelectTroopIdToSet(uid);
            controller->ShowSelectToSet(at, ControllerShowUnitFor::Set, std::nullopt);
            if (auto units = controller->SetSelectTroop(at, true, std::nullopt); units && !units->empty()) {
                // Only the first unit is recorded at the cell, while the flash effect is built for
                // each placed unit that has a readout.
                manager->AddTroopSetPos(units->front(), cell.x, cell.y);
                for (IUnit* placed : *units)
                    if (const IUnitReadout* unit = IUnitReadout::Of(placed))
                        EffectFactory::BuildEffect(EffectType::FlashExplosion, unit->ReadPivotPosition(),
                                                   SummonEffectLife);
                arrived = true;
            }
        }
        // No cell on the field took it: the bench takes it when it has room.
        if (!arrived && controller->RequestUnitCachePermission()) arrived = controller->PushNewCacheUnit(uid, true);
    } else {
        arrived = controller->PushNewCacheUnit(uid, true);
    }
    if (!arrived) {
        engine::log::Info("[UI] unit {} found no place on the field or the bench.", uid);
        return false;
    }
    Singleton<AudioSystem>::Dock().PlayAudio(SummonSound, false, 0.f, AudioType::AE);
    return true;
}

// The controller draws the new offer before it is read back, otherwise the list would show the old
// one. With no offer left the popup stays open and empty. The guide click comes last, after the
// list has been rebuilt.
void UIBattleSetter_Call::AfterCall() {
    IBattleController* controller = Controller();
    if (!controller) return;
    controller->RefreshCallUnitCached();
    Services::Get<IControllerHud>().SetTroopButtonState(CallPageParts::TroopButtonDeploy);
    if (const CallUnitList* offer = controller->DeployCallUnitsCached()) {
        const CallUnitList shown = *offer;
        RefreshView(shown, true);
    } else {
        ClearView();
    }
    RunGuideMarkClick();
}

void UIBattleSetter_Call::RunGuideMarkClick() {
    engine::GameObject* mark = guidMark.get();
    if (!mark) return;
    // Sends the guide the same click as a press on the mark. Without a listener on the mark,
    // nothing happens.
    if (auto* listener = mark->GetComponent<GuideTriggerListener>()) listener->onClick.Invoke(mark);
}

void UIBattleSetter_Call::ShowSheet(std::int32_t uid) {
    auto found = itemUnits.find(uid);
    if (found == itemUnits.end() || !found->second) return;
    Services::Get<IUnitSheets>().ShowUnitSheet(found->second);
}

// Closes the popup in every case; the rest only decides whether the merge tip follows. It needs a
// normal battle on the guided gate, both guide keys at 0 and a first deploy platform. One key
// above 0 is enough to skip it.
void UIBattleSetter_Call::CloseClick() {
    WQUIPage::ClosePage(this);
    const IBattleModel* battle = Model::Battle();
    if (!battle || battle->BattleType() != BattleType::NormalBattle) return;
    if (DataBase::GetInt(GuideKey::FirstEnterGame, 0) > 0 || DataBase::GetInt(GuideKey::FirstFusionUnit, 0) > 0) return;
    if (!IsGuideGate()) return;
    IBattleController* controller = Controller();
    engine::GameObject* slot = controller ? controller->DeployPlatformFirstGO() : nullptr;
    if (!slot) return;
    UIGuide* guide = WQUIPage::GetOrShow<UIGuide>();
    if (!guide) return;
    guide->HideText();
    // The tip is placed 0.7 world units right of and above the platform's position.
    guide->ShowSynthesisProcess(slot->transform().position() + engine::Vector3(0.7f, 0.7f, 0.f),
                                Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(MergeTipTextId));
}

void UIBattleSetter_Call::SetAdBtnState(bool isActive) {
    // With no items there is nothing to change, so the text lookup is skipped too.
    if (itemOrder.empty()) return;
    const std::string text = Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(isActive ? AdCallTextId : NoVideoTextId);
    for (engine::GameObject* item : itemOrder) {
        engine::GameObject* adCall = item ? CallPageParts::Find(item, "AdCallButton") : nullptr;
        // Paid items have their video button switched off and are passed over here.
        if (!adCall || !adCall->activeSelf()) continue;
        for (engine::GameObject* part : {adCall, CallPageParts::Find(adCall, "Image")}) {
            auto* image = part ? part->GetComponent<engine::Image>() : nullptr;
            isActive ? GameObjectExtension::GrayOut(image) : GameObjectExtension::GrayIn(image);
        }
        // The trigger is switched along with the grey look, so a button that shows the no-video
        // text does not take clicks either.
        UIBaseTrigger::Get(adCall)->SetEnabled(isActive);
        CallPageParts::SetText(adCall, "Text", text);
    }
}

} // namespace KV
