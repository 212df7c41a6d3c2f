/*
 * Lets the player pick a hero from a scrolling row of cards, then stores the line-up and starts
 * the battle or goes back to the lobby. Awake wires the template once; Active picks the mode and
 * its save, then builds the cards and opens the page. Taps and scrolling both end in
 * UpdateSelectTran, which keeps selectHeroID, the highlighted card and the hero sheet in step.
 * OnGo and OnReturn play the closing animation and act in its callback, where the line-up must be
 * saved before the page closes, since Hide drops the save pointer.
 */
#include "ui/battle/deploy/UIDeploy.h"

#include <algorithm>
#include <any>

#include "battle/units/base/IUnitReadout.h"
#include "battle/units/base/UnitFactory.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/AudioSystem.h"
#include "core/media/GameObjectExtension.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "ui/widgets/UnitPortrait.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "progression/levels/LevelSystem.h"
#include "ui/battle/deploy/DeployCarousel.h"
#include "ui/battle/deploy/DeployLineUp.h"
#include "contracts/IDeployHeroSheet.h"
#include "contracts/IFlowJumps.h"
#include "contracts/IUnitSheets.h"
#include "contracts/IWealthBar.h"
#include "contracts/Services.h"
#include "uikit/language/UILanguageChange.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/root/WQUIRoot.h"
#include "uikit/scroll/ScrollRectWithDragEvent.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

constexpr const char* LobbyPage = "UILobby";

// Logs an error and returns null for a missing path, so a template lacking one part loses that
// part's function and not the whole page.
engine::GameObject* ObjectAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    if (!t) engine::log::Error("[UI] UIDeploy: the template has no \"{}\".", path);
    return t ? &t->gameObject() : nullptr;
}

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

engine::Image* FaceOf(engine::GameObject* card) {
    engine::Transform* face = card ? card->transform().Find("Face") : nullptr;
    return face ? face->gameObject().GetComponent<engine::Image>() : nullptr;
}

// The scale of a card's look goes onto this child, while the size goes onto the card itself.
engine::Transform* FirstChild(engine::GameObject* card) {
    return card && card->transform().childCount() > 0 ? card->transform().GetChild(0) : nullptr;
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so the mode may
// come as a BattleType or a plain int, and anything else, empty data included, means a normal
// battle.
BattleType ModeOf(const PageData& data) {
    if (const auto* type = std::any_cast<BattleType>(&data)) return *type;
    if (const auto* number = std::any_cast<int>(&data)) return static_cast<BattleType>(*number);
    return BattleType::NormalBattle;
}

UnitVO UnitRecord(std::int32_t unitId) { return Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId); }

// The loop does not stop at a match, so the last hero in the setting's list wins; -1 means the
// list has none.
std::int32_t DefaultHero() {
    std::int32_t hero = -1;
    for (std::int32_t id : Define::Setting::DefaultDeployMilitary)
        if (UnitRecord(id).isHeroCreatureUnitVO()) hero = id;
    return hero;
}

} // namespace

UIDeploy::UIDeploy()
    : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::Normal, UISType::Last, UIExceptable::False) {}

// The tweens' callbacks and the pending info timer refer to this page, so both are stopped before
// it goes.
UIDeploy::~UIDeploy() {
    KillTweens();
    showInfoHandle.Cancel();
}

void UIDeploy::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    engine::Transform* root = transform();
    if (engine::GameObject* carousel = ObjectAt(root, "TroopSelect")) {
        panel = carousel->GetComponent<ScrollRectWithDragEvent>();
        if (ScrollRectWithDragEvent* scroll = panel.get()) {
            // The scroll listeners may be called after the page is gone; the weak copy of life_
            // lets them notice that before they touch `this`.
            std::weak_ptr<int> alive = life_;
            scroll->onEndDrag.AddListener([this, alive](engine::PointerEventData&) {
                if (!alive.expired() && panel) SetIndexPosition(panel->horizontalNormalizedPosition());
            });
            scroll->onValueChanged.AddListener([this, alive](engine::Vector2 position) {
                if (!alive.expired()) OnCarouselMoved(position.x);
            });
        }
        heroSelectPref = ObjectAt(&carousel->transform(), "Viewport/Content/Brief");
        SetActive(heroSelectPref.get(), false);
    }
    if (engine::GameObject* label = ObjectAt(root, "Title")) {
        title = label->GetComponent<engine::Text>();
        if (engine::Text* text = title.get())
            text->SetText(Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(TitleText));
    }
    SetActive(ObjectAt(root, "TroopPanel"), false);
    // The order matters: OpenTween brings the parts in as listed here, and Close takes them out in
    // reverse, the hero sheet first.
    for (const char* part : {"Return_UIDeploy_", "Go_UIDeploy_", "HeroEquipment"})
        if (engine::GameObject* target = ObjectAt(root, part)) tweenTfs.emplace_back(&target->transform());
    if (UIBaseTrigger* back = Trigger(E_UITrigger::Return_UIDeploy_))
        back->onSilenceClick.Set([this](engine::GameObject*) { OnReturn(); });
    if (UIBaseTrigger* go = Trigger(E_UITrigger::Go_UIDeploy_))
        go->onClick.Set([this](engine::GameObject*) { OnGo(); });
    if (engine::GameObject* weapons = ObjectAt(root, "HeroEquipment/weaponry")) weaponTF = &weapons->transform();
    if (engine::GameObject* buffers = ObjectAt(root, "HeroEquipment/strengthen/Buffer/Buffers"))
        heroStrengthenBuffersTF = &buffers->transform();
    heroSkillPref = ObjectAt(root, "HeroEquipment/strengthen/heroSkill/Skills/item");
    SetActive(heroSkillPref.get(), false);
    if (engine::GameObject* head = ObjectAt(root, "HeroEquipment/Head")) HeadTF = &head->transform();
    infoTF = ObjectAt(root, "Info");
    if (engine::GameObject* info = infoTF.get()) {
        info->SetActive(false);
        // A tap on the info panel itself closes it, tells the listener if one is set, and cancels
        // the pending showInfoHandle so that it cannot act on a closed panel.
        UIBaseTrigger::Get(info)->onClick.Set([this](engine::GameObject*) {
            if (CloseInfoPanelEvent) CloseInfoPanelEvent(false);
            SetActive(infoTF.get(), false);
            showInfoHandle.Cancel();
        });
    }
    selectTran = ObjectAt(root, "DeployedTroopsPanel/Viewport/Pool/Brief00");
    if (engine::GameObject* card = selectTran.get()) {
        engine::Transform* up = &card->transform();
        // Three steps up from Brief00 pass Pool and Viewport and reach DeployedTroopsPanel, which
        // is the object hidden here.
        for (int i = 0; i < 3 && up; ++i) up = up->parent();
        if (up) up->gameObject().SetActive(false);
        for (const char* part : {"Brief/Face", "Brief/Sign"})
            if (engine::Transform* t = card->transform().Find(part))
                UIBaseTrigger::Get(&t->gameObject())->onClick.Set([this](engine::GameObject*) {
                    // Reads selectHeroID at the time of the tap, so it shows the hero chosen by
                    // then and not the one set in Awake.
                    ShowUnitPrefInfo(selectHeroID);
                });
    }
    // Only a starting value: InitUnitSelectPackage replaces it when this hero has no card but
    // others do.
    selectHeroID = DefaultHero();
    OnLanguageChanged();
    // The language event is shared and this handler is not removed from it, so it checks that the
    // page still exists.
    std::weak_ptr<int> alive = life_;
    UILanguageChange::ChangeLanguageEvent().Add(Delegate<>([this, alive] {
        if (!alive.expired()) OnLanguageChanged();
    }));
}

// Both Chinese variants share the CH label. For a language that is neither Chinese nor English,
// the two labels stay as they were.
void UIDeploy::OnLanguageChanged() {
    UIBaseTrigger* go = Trigger(E_UITrigger::Go_UIDeploy_);
    if (!go) return;
    engine::Transform* ch = go->transform().Find("CH");
    engine::Transform* en = go->transform().Find("EN");
    const LanguageArea area = LanguageVODictionary::Area;
    if (area == LanguageArea::SimpleChinese || area == LanguageArea::TraditionalChinese) {
        if (ch) ch->gameObject().SetActive(true);
        if (en) en->gameObject().SetActive(false);
    } else if (area == LanguageArea::English) {
        if (ch) ch->gameObject().SetActive(false);
        if (en) en->gameObject().SetActive(true);
    }
}

// The order is fixed: the mode selects the save, the cards settle selectHeroID, and only then can
// the hero sheet be filled. closing_ is reset because the page object is reused and the last
// closing left it set.
void UIDeploy::Active() {
    WQUIPage::Active();
    closing_ = false;
    ToBattleMode = ModeOf(m_data);
    save = ToBattleMode == BattleType::ChallengeBattle ? &Model::ChallengeSave() : &Model::NormalSave();
    InitUnitSelectPackage();
    if (selectHeroID == -1) {
        // No hero to choose: the run starts with the line-up as it stands, once the
        // stamina of the mode is there, as Go would start it.
        engine::log::Info("[UI] UIDeploy: no unlocked hero and no default hero; the run starts without the page");
        // The page leaves once its showing is complete.
        const bool paid = PayStamina();
        // Saved now, while the save pointer is set; the deferred step only enters the battle or
        // returns to the lobby.
        if (paid) SaveSelectedTroops();
        closing_ = true;
        std::weak_ptr<int> alive = life_;
        qo_Timer::NextFrameExecute(qo_Timer::Callback([this, alive, paid] {
            // The page may have been destroyed or hidden by the time the next frame runs.
            if (alive.expired() || !isActivated) return;
            if (paid) EnterBattle();
            else BackToLobby();
        }, "UIDeploy.Skip"));
        return;
    }
    SetSelectHero();
    OpenTween();
}

// Cards stay for the next opening, but the preview unit and the 3D models go, and Active makes new
// models. The save belongs to Model, so only the pointer is dropped.
void UIDeploy::Hide() {
    save = nullptr;
    KillTweens();
    WQUIPage::Hide();
    ReleasePreviewUnit();
    for (const engine::Ref<engine::GameObject>& model : selectHeroGOs) {
        if (engine::GameObject* go = model.get()) {
            // The model is released from rendering before it is destroyed.
            WQUIRoot::ReleaseRender3DModel(go);
            GameObjectExtension::Destroy(go);
        }
    }
    selectHeroGOs.clear();
}

// Makes a card for each unlocked hero of the evolution list, reusing those from earlier openings,
// then restores the selection or falls back to the first card. selectUnitIds and selectBtns are
// parallel: index i in both is the same hero, and also that card's place in the carousel.
void UIDeploy::InitUnitSelectPackage() {
    // Cleared so that the fallback below is not turned away by UpdateSelectTran as a tap on the
    // card already selected.
    curSelectTran = nullptr;
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    for (const LevelStruct* entry : Singleton<LevelSystem>::Dock().GetLevelUpList(LevelStruct::EvolutionLevel)) {
        if (!entry) continue;
        const UnitVO vo = units.GetUnitVOByID(entry->UnitId);
        if (!entry->isUnlockUsed() || !vo.isHeroCreatureUnitVO()) continue;
        engine::GameObject* card = nullptr;
        const auto known = std::find(selectUnitIds.begin(), selectUnitIds.end(), entry->UnitId);
        if (known != selectUnitIds.end()) {
            card = selectBtns[static_cast<std::size_t>(known - selectUnitIds.begin())].get();
        } else {
            card = NewCard(entry->UnitId);
            if (!card) continue;
            selectUnitIds.push_back(entry->UnitId);
            selectBtns.emplace_back(card);
            if (entry->UnitId == selectHeroID) curSelectTran = card;
        }
        // Runs for reused cards too, because Hide destroyed their models.
        if (card) RenderPreview(*card, entry->UnitId);
    }
    MaxHeroCount = static_cast<std::int32_t>(selectBtns.size());
    // With no cards selectHeroID stays as it was, so a default hero can still be used though it
    // has no card.
    if (selectBtns.empty()) return;
    const auto chosen = std::find(selectUnitIds.begin(), selectUnitIds.end(), selectHeroID);
    const engine::Vector3 small(DeployCarousel::SmallScale);
    if (chosen != selectUnitIds.end()) {
        const std::size_t k = static_cast<std::size_t>(chosen - selectUnitIds.begin());
        curSelectTran = selectBtns[k];
        SetIndex(static_cast<std::int32_t>(k));
        for (std::size_t i = 0; i < selectBtns.size(); ++i)
            if (i != k)
                if (engine::Transform* child = FirstChild(selectBtns[i].get())) child->SetLocalScale(small);
        return;
    }
    // The remembered hero has no card. UpdateSelectTran sets the first card's hero in its place
    // and fills the sheet.
    selectHeroID = -1;
    UpdateSelectTran(selectBtns.front().get(), selectUnitIds.front());
    for (const engine::Ref<engine::GameObject>& card : selectBtns)
        if (engine::Transform* child = FirstChild(card.get())) child->SetLocalScale(small);
}

// Clones the hidden template and sets name, portrait and highlight. The caller records the card in
// both parallel lists, which the tap handler needs to find its index.
engine::GameObject* UIDeploy::NewCard(std::int32_t unitId) {
    engine::GameObject* card = GameObjectExtension::Clone(heroSelectPref.get(), true);
    if (!card) return nullptr;
    card->SetName("Brief" + std::to_string(unitId));
    card->SetActive(true);
    // The chosen hero's face gets GrayOut and the others GrayIn, the same pairing UpdateSelectTran
    // uses when the choice moves.
    if (engine::Image* face = FaceOf(card)) {
        if (unitId == selectHeroID) GameObjectExtension::GrayOut(face);
        else GameObjectExtension::GrayIn(face);
        face->SetColor(engine::Vector4(1.f, 1.f, 1.f, 0.f));
    }
    // The card's portrait, under the preview the hero's model is drawn into.
    if (engine::Transform* portrait = card->transform().FindDeep("Portrait"))
        if (engine::Image* image = portrait->gameObject().GetComponent<engine::Image>()) {
            UnitPortrait::Show(*image, UnitRecord(unitId));
            image->SetPreserveAspect(true);
        }
    if (engine::Transform* label = card->transform().FindDeep("Name"))
        if (engine::Text* name = label->gameObject().GetComponent<engine::Text>())
            name->SetText(Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(UnitRecord(unitId).Name));
    // A Ref instead of a raw pointer: once the card is gone it is expected to yield null, which
    // UpdateSelectTran ignores.
    engine::Ref<engine::GameObject> self(card);
    UIBaseTrigger::Get(card)->onClick.Set([this, self, unitId](engine::GameObject*) {
        UpdateSelectTran(self.get(), unitId);
        const auto at = std::find(selectUnitIds.begin(), selectUnitIds.end(), unitId);
        SetIndex(static_cast<std::int32_t>(at - selectUnitIds.begin()));
    });
    return card;
}

// Draws a clone of the hero's preview model into the card's RawImage. The clone lives under the
// shared clone collection and not under the card, so it is recorded in selectHeroGOs for Hide to
// destroy. A hero without a preview prefab keeps just the portrait.
void UIDeploy::RenderPreview(engine::GameObject& card, std::int32_t unitId) {
    const UnitVO vo = UnitRecord(unitId);
    const engine::GameObject* preview = Source::Find(Source::Lobby::UnitHeroPreviewPrefabs, vo.Appearance);
    if (!preview) return;
    engine::GameObject* model = GameObjectExtension::Clone(preview, &GameObjectExtension::CloneCollectionsTF());
    if (!model) return;
    // Flying units sit one unit higher than the rest: -1 against -2.
    const engine::Vector3 offset = vo.isFlyCreatureUnitVO() ? engine::Vector3(0.f, -1.f, 0.f) : engine::Vector3(0.f, -2.f, 0.f);
    const engine::Vector3 size = unitId == 100 ? engine::Vector3(0.15f) : engine::Vector3(0.f);
    WQUIRoot::Render3DModel(model, card.GetComponentInChildren<engine::RawImage>(true), offset, size);
    selectHeroGOs.emplace_back(model);
}

void UIDeploy::SetSelectHero() { ApplyHeroSheet(selectHeroID); }

void UIDeploy::ApplyHeroSheet(std::int32_t unitId) {
    const UnitVO vo = UnitRecord(unitId);
    engine::Transform* sheet = transform() ? transform()->Find("HeroEquipment") : nullptr;
    if (!sheet) return;
    Services::Get<IDeployHeroSheet>().FillHeroSheet(sheet->gameObject(), vo);
}

// Moves the highlight and refills the sheet. The early return for the current card spares that
// work while the carousel keeps reporting moves over the same card.
void UIDeploy::UpdateSelectTran(engine::GameObject* card, std::int32_t unitId) {
    if (!card || card == curSelectTran.get()) return;
    // Must run before curSelectTran changes, since it takes the highlight off the old card.
    if (engine::Image* face = FaceOf(curSelectTran.get())) GameObjectExtension::GrayIn(face);
    if (engine::Image* face = FaceOf(card)) GameObjectExtension::GrayOut(face);
    curSelectTran = card;
    selectHeroID = unitId;
    SetSelectHero();
}

// Scrolls to a card by its index. The running scroll is killed first, so that two tweens never
// drive the same position.
void UIDeploy::SetIndex(std::int32_t index) {
    ScrollRectWithDragEvent* scroll = panel.get();
    if (!scroll || MaxHeroCount <= 1) return;
    if (scroll_) scroll_->Kill();
    scroll_ = engine::Tweens::HorizontalNormalizedPos(*scroll, DeployCarousel::PositionOf(index, MaxHeroCount),
                                                      DeployCarousel::SetIndexTime);
}

// Called when a drag ends, to settle on a card: with three cards, letting go at 0.3 picks card 1
// and scrolls to 0.5.
void UIDeploy::SetIndexPosition(float position) {
    ScrollRectWithDragEvent* scroll = panel.get();
    if (!scroll || MaxHeroCount <= 1) return;
    const std::int32_t k = DeployCarousel::Nearest(position, MaxHeroCount);
    if (scroll_) scroll_->Kill();
    scroll_ = engine::Tweens::HorizontalNormalizedPos(*scroll, DeployCarousel::PositionOf(k, MaxHeroCount),
                                                      DeployCarousel::SnapTime);
}

// Runs on each change of the scroll position, whether from a drag or a tween, so cards passed on
// the way can become selected in turn. With five cards at position 0.3, card 1 is nearest and card
// 2 its neighbour, scaled 0.94 and 0.76; cards 0, 3 and 4 take the side look.
void UIDeploy::OnCarouselMoved(float position) {
    // Also keeps look.nearest a valid index below, since it is at most MaxHeroCount - 1.
    if (MaxHeroCount <= 1 || selectBtns.size() < static_cast<std::size_t>(MaxHeroCount)) return;
    const DeployCarousel::Look look = DeployCarousel::LookAt(position, MaxHeroCount);
    const std::size_t e = static_cast<std::size_t>(look.nearest);
    if (selectUnitIds[e] != selectHeroID) UpdateSelectTran(selectBtns[e].get(), selectUnitIds[e]);
    // Cards further off take the side look, so that no card keeps the look of a
    // frame in which it was near the centre.
    for (std::size_t i = 0; i < selectBtns.size(); ++i) {
        if (i == e) SetCardLook(i, look.nearestSize, look.nearestScale);
        else if (look.neighbour >= 0 && i == static_cast<std::size_t>(look.neighbour))
            SetCardLook(i, look.neighbourSize, look.neighbourScale);
        else SetCardLook(i, DeployCarousel::SideSize(), DeployCarousel::SmallScale);
    }
}

void UIDeploy::SetCardLook(std::size_t index, const engine::Vector2& size, float scale) {
    engine::GameObject* card = selectBtns[index].get();
    if (!card) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&card->transform())) rect->SetSizeDelta(size);
    if (engine::Transform* child = FirstChild(card)) child->SetLocalScale(engine::Vector3(scale));
}

// Prefers the record of a built preview unit; if the factory returned none, it shows the plain
// table record marked as the player's.
void UIDeploy::ShowUnitPrefInfo(std::int32_t unitId) {
    IUnitSheets& sheets = Services::Get<IUnitSheets>();
    MakeSurePreviewUnit(unitId);
    if (selectHero) {
        sheets.SetShowHeroFit(IUnitReadout::Of(selectHero)->ReadRecord());
        return;
    }
    UnitVO vo = UnitRecord(unitId);
    vo.CombaterIdentity = static_cast<std::int32_t>(Combater::Player);
    sheets.SetShowHeroFit(vo);
}

// Keeps one preview unit at a time and reuses it while the hero is the same; another hero recycles
// the old unit before the new one is built.
void UIDeploy::MakeSurePreviewUnit(std::int32_t unitId) {
    if (selectHero && IUnitReadout::Of(selectHero)->ReadRecord().ID == unitId) return;
    ReleasePreviewUnit();
    UnitVO vo = UnitRecord(unitId);
    vo.CombaterIdentity = static_cast<std::int32_t>(Combater::Player);
    selectHero = UnitFactory::BuildUnit(vo);
}

void UIDeploy::ReleasePreviewUnit() {
    if (!selectHero) return;
    UnitFactory::Recycle(selectHero);
    // Keeps a later release from recycling the same unit twice.
    selectHero = nullptr;
}

// Writes the line-up for the next battle. It does nothing once Hide has cleared the save, so
// callers run it before closing the page.
void UIDeploy::SaveSelectedTroops() {
    if (!save) return;
    save->PreSetDeployTroops = DeployLineUp::Text(selectHeroID, DeployLineUp::Units(DeployLineUp::LevelList()));
    // NeedStrength 0 goes with a challenge that EnterBattle continues instead of starting anew, so
    // the texts of that run must name the new hero too.
    if (ToBattleMode == BattleType::ChallengeBattle && save->NeedStrength == 0)
        DeployLineUp::ReplaceHero(*save, selectHeroID);
}

void UIDeploy::OpenTween() {
    KillTweens();
    tween_ = engine::Sequence::Create();
    float at = 0.f;
    for (const engine::Ref<engine::Transform>& part : tweenTfs) {
        engine::Transform* t = part.get();
        if (!t) continue;
        // Set at once, so that a part waiting for its turn is not seen at full size first.
        t->SetLocalScale(engine::Vector3(0.f));
        tween_->Insert(at, engine::Tweens::Scale(*t, 1.f, TweenInTime));
        // Advances only for parts that exist, so a missing one leaves no gap: the third existing
        // part starts at twice TweenStagger.
        at += TweenStagger;
    }
}

// Plays the opening backwards and runs the callback at its end. The callers' work waits in that
// callback, so the page stays open until the parts have shrunk.
void UIDeploy::Close(std::function<void()> callback) {
    KillTweens();
    tween_ = engine::Sequence::Create();
    float at = 0.f;
    for (auto part = tweenTfs.rbegin(); part != tweenTfs.rend(); ++part) {
        engine::Transform* t = part->get();
        if (!t) continue;
        tween_->Insert(at, engine::Tweens::Scale(*t, 0.f, TweenOutTime));
        at += TweenStagger;
    }
    std::weak_ptr<int> alive = life_;
    // The callback closes the page, whose hide kills this sequence and its callbacks:
    // it runs from a copy of its own.
    tween_->AppendCallback([alive, callback = std::move(callback)] {
        if (alive.expired() || !callback) return;
        const std::function<void()> run = callback;
        run();
    });
}

// Stops the carousel's scroll as well as the open or close sequence. Resetting the pointers lets
// it be called again at any time.
void UIDeploy::KillTweens() {
    if (tween_) tween_->Kill();
    tween_.reset();
    if (scroll_) scroll_->Kill();
    scroll_.reset();
}

// A challenge needs a balance of at least its cost, and nothing is taken here; the other modes
// consume their cost at once. On a shortfall the popup appears and the caller decides what
// follows.
bool UIDeploy::PayStamina() {
    const bool paid =
        ToBattleMode == BattleType::ChallengeBattle
            ? RecordCentre::CheckRecord(RecordType::Physical, 0) >= Define::Setting::SpeceMissionPhysicalCost
            : RecordCentre::ConsumeRecord(RecordType::Physical, Define::Setting::MissionPhysicalCost, 0, 0.5f);
    if (!paid)
        if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->SetTips(StaminaShortTip);
    return paid;
}

void UIDeploy::OnGo() {
    if (closing_) return;
    // Comes before closing_ is set, so a failed payment leaves the page usable for another try.
    if (!PayStamina()) return;
    // Blocks a second tap on Go or Return during the closing animation, which would otherwise pay
    // or leave twice.
    closing_ = true;
    Close([this] {
        SaveSelectedTroops();
        EnterBattle();
    });
}

// Expects the line-up to be saved already. The battle world is set up first, then the page closes,
// and the jump to the battle flow comes last.
void UIDeploy::EnterBattle() {
    if (ToBattleMode == BattleType::ChallengeBattle) {
        SaveObject& challenge = Model::ChallengeSave();
        // A map id below 1000 is replaced before the world is set up: 0 becomes 1001, while 1000
        // and above stay.
        if (challenge.MapID < 1000) challenge.MapID = 1001;
        if (challenge.NeedStrength == 1) Model::StartNewBattleWorld(ToBattleMode);
        else Model::ContinuePlayBattleWorld(ToBattleMode);
    } else {
        Model::StartNewBattleWorld(ToBattleMode);
    }
    WQUIPage::ClosePage(this);
    Services::Get<IFlowJumps>().JumpTo(GameState::BattleFlow);
}

// Leaving without a battle still saves the line-up, so the hero chosen here is kept in the save.
void UIDeploy::OnReturn() {
    if (closing_) return;
    closing_ = true;
    Singleton<AudioSystem>::Dock().PlayAudio("SE_UI_Cancel");
    Close([this] {
        SaveSelectedTroops();
        BackToLobby();
    });
}

// An unregistered lobby page is only logged; the wealth bar is still set and this page still
// closes.
void UIDeploy::BackToLobby() {
    if (WQUIPageRegistry::Find(LobbyPage)) WQUIPage::ShowPageByName(LobbyPage);
    else engine::log::Info("[UI] UIDeploy: no page {} yet; the lobby is not shown", LobbyPage);
    IWealthBar& links = Services::Get<IWealthBar>();
    links.ShowWealthBar({RecordType::Physical, RecordType::Coin, RecordType::Diamond}, true,
                            engine::TextAnchor::MiddleCenter, {});
    WQUIPage::ClosePage(this);
}

} // namespace KV
