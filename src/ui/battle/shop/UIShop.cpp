/*
 * Runs the life cycle of the shop page: it finds the parts once, fills them at each showing, plays
 * the opening and closing tweens and gives back what a showing built. Awake keeps references and
 * hides the templates. Active loads the bench and the line-up's preview units, lets ShowShops
 * build the cards and then animates them. Leaving goes from Confirm through the tweens of
 * CloseThis to a callback that clears the shop and closes the page. Hide recycles units and
 * components and destroys the cards. A single sequence is held at a time, so KillTweens runs
 * before a new one is made.
 */
#include "ui/battle/shop/UIShop.h"

#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/UnitFactory.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "progression/run/Shop.h"
#include "ui/battle/call/UIDeployInfo.h"
#include "contracts/IWealthBar.h"
#include "contracts/Services.h"
#include "ui/battle/run/UIMagic.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

constexpr float OpenTime = 0.2f;
// The gap between the starts of neighbouring cards. It is shorter than OpenTime, so their growth
// overlaps: the second card starts when the first is a quarter through.
constexpr float CardStep = 0.05f;
constexpr float CloseTime = 0.2f;

engine::GameObject* ChildObject(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

// Scales `go` to 0 now and back to 1 over the open time from `at` in the sequence.
void GrowIn(engine::Sequence& sequence, engine::GameObject* go, float at) {
    if (!go) return;
    // Set at once and not by the tween, so a part that starts late is not seen at full size while
    // it waits for `at`.
    go->transform().SetLocalScale(engine::Vector3(0.f));
    sequence.Insert(at, engine::Tweens::Scale(go->transform(), 1.f, OpenTime));
}

void ShrinkAway(engine::Sequence& sequence, engine::GameObject* go, float at, float time) {
    if (go) sequence.Insert(at, engine::Tweens::Scale(go->transform(), 0.f, time));
}

} // namespace

UIShop::UIShop() : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::Normal, UISType::Normal, UIExceptable::False) {}

UIShop::~UIShop() { KillTweens(); }

void UIShop::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    engine::Transform* root = transform();
    HealthBar = ChildObject(root, "HealthBar");
    hpPre = ChildObject(root, "HealthBar/hp/hp");
    if (hpPre) hpPre->SetActive(false);
    cardConTFPref = ChildObject(root, "shopPlane/shop/CardContent");
    // ShowShops clones this template for each slot and switches the clone on; the template itself
    // stays hidden.
    if (cardConTFPref) cardConTFPref->SetActive(false);
    const IBattleModel* battle = Model::Battle();
    const std::int32_t tag = static_cast<std::int32_t>(battle ? battle->BattleType() : BattleType::NormalBattle);
    AddLifeMarks(RecordCentre::CheckRecord(RecordType::BattleCampHP, tag));
    if (UIBaseTrigger* info = Trigger(E_UITrigger::SetBattle_UIShop_)) {
        deployInfoButton_ = &info->gameObject();
        info->onClick.Set([](engine::GameObject*) { WQUIPage::ShowPage<UIDeployInfo>(); });
        info->gameObject().SetActive(false);
    }
    if (UIBaseTrigger* magics = Trigger(E_UITrigger::MagicButton_UIShop_)) {
        magicButton_ = &magics->gameObject();
        magics->onClick.Set(Guarded([](UIShop& page, engine::GameObject*) { page.ShowMagics(); }));
    }
    PanelTF = ChildObject(root, "shopPlane");
    shopPanelTF = ChildObject(root, "shopPlane/shop");
    cardContentTFs.clear();
    if (PanelTF) PanelTF->SetActive(false);
    if (UIBaseTrigger* exit = Trigger(E_UITrigger::Exit_shopPlane_UIShop))
        exit->onClick.Set(Guarded([](UIShop& page, engine::GameObject*) { page.Confirm(); }));
    AwakeRefresh();
    if (!PanelTF || !shopPanelTF || !cardConTFPref || !HealthBar || !hpPre || !NewBtn)
        engine::log::Warning("[UI] UIShop: the template lacks its shop panel, card template, life bar or refresh button");
}

void UIShop::Active() {
    WQUIPage::Active();
    leaving_ = false;
    ReloadUnitCache();
    ShowRefreshButton();
    const IBattleModel* battle = Model::Battle();
    const std::int32_t tag = static_cast<std::int32_t>(battle ? battle->BattleType() : BattleType::NormalBattle);
    // Awake made marks for the current life only. This tops them up to the highest life and adds
    // nothing when there are enough.
    AddLifeMarks(RecordCentre::CheckRecord(RecordType::BattleCampHPMax, tag));
    // Must come before ShowShops: a component card looks up its target in allTemps to draw the
    // slot marks and to decide whether it can be sold.
    GetAllTempUnits();
    ShowHpCount();
    if (IBattleManager* manager = battle ? battle->Manager() : nullptr) manager->HideBattle();
    ShowShops(Shop::Obj());
    // ShowShops closes the page when no shop is open, and a closed page must not start its
    // opening.
    if (!isActivated) return;
    PlayOpening();
    if (HealthBar) HealthBar->SetActive(false);
}

void UIShop::Hide() {
    // Tweens stop first, because they scale the cards and panel parts that are torn down below.
    KillTweens();
    if (IBattleModel* battle = Model::Battle())
        if (IBattleManager* manager = battle->Manager()) manager->ShowBattle();
    if (PanelTF) PanelTF->SetActive(false);
    ReleaseTempUnits();
    ReleaseShopUnits();
    DestroyCards();
    componentShots.clear();
    WQUIPage::Hide();
}

void UIShop::DestroyCards() {
    ReleaseShopComponents();
    for (auto it = cardContentTFs.rbegin(); it != cardContentTFs.rend(); ++it)
        if (*it) engine::Object::DestroyImmediate(it->get());
    cardContentTFs.clear();
    DestroyDetailLines();
}

bool UIShop::HasMagics() const {
    const IBattleModel* battle = Model::Battle();
    const MagicObject* magics = battle ? battle->MagicObj() : nullptr;
    return magics && !magics->MagicMap().empty();
}

void UIShop::PlayOpening() {
    // This also stops the short panel tween that ShowShops has just started, so that the sequence
    // alone scales the panel.
    KillTweens();
    sequence_ = engine::Sequence::Create();
    GrowIn(*sequence_, PanelTF.get(), 0.f);
    // Three cards start at 0.05, 0.10 and 0.15, after the panel that holds them.
    for (std::size_t k = 0; k < cardContentTFs.size(); ++k)
        GrowIn(*sequence_, cardContentTFs[k].get(), static_cast<float>(k + 1) * CardStep);
    if (engine::GameObject* magics = magicButton_.get()) {
        magics->SetActive(HasMagics());
        if (HasMagics()) GrowIn(*sequence_, magics, 0.3f);
    }
    GrowIn(*sequence_, deployInfoButton_.get(), 0.35f);
    GrowIn(*sequence_, HealthBar.get(), 0.4f);
    sequence_->Play();
}

void UIShop::KillTweens() {
    if (sequence_) sequence_->Kill();
    sequence_.reset();
    for (auto& tween : tweens_)
        if (tween) tween->Kill();
    tweens_.clear();
}

void UIShop::ShowMagics() {
    if (UIMagic* page = WQUIPage::ShowPage<UIMagic>()) page->SetFront();
}

void UIShop::Confirm() {
    // One exit per visit: the closing runs once.
    if (leaving_) return;
    leaving_ = true;
    // The node counts as complete from the click on; the shop and the bench are cleared only when
    // the closing tweens have ended.
    if (IBattleModel* battle = Model::Battle()) battle->SetCurNodeComplete();
    CloseThis(Guarded([](UIShop& page) {
        Shop::Clear();
        page.ClearUnitCache();
        // The page returns its preview units before the run map clears the battle's
        // objects.
        WQUIPage::ClosePage(&page);
        if (IBattleModel* battle = Model::Battle(); battle && battle->Manager()) battle->StandBy();
    }));
}

void UIShop::CloseThis(Action action) {
    Services::Get<IWealthBar>().CloseWealthBar();
    KillTweens();
    sequence_ = engine::Sequence::Create();
    ShrinkAway(*sequence_, HealthBar.get(), 0.f, CloseTime);
    ShrinkAway(*sequence_, deployInfoButton_.get(), 0.05f, CloseTime);
    if (HasMagics()) ShrinkAway(*sequence_, magicButton_.get(), 0.1f, CloseTime);
    const int n = static_cast<int>(cardContentTFs.size());
    // Steps by two from the last card. With three cards, position 2 starts at 0.25 and position 0
    // at 0.15; the one between shrinks only as part of the panel.
    for (int position = n - 1; position >= 0; position -= 2)
        ShrinkAway(*sequence_, cardContentTFs[position].get(), static_cast<float>(position) * CardStep + 0.15f,
                   CloseTime);
    ShrinkAway(*sequence_, PanelTF.get(), 0.15f, 0.3f);
    sequence_->OnComplete([action = std::move(action)] {
        if (action) action();
    });
    sequence_->Play();
}

// Grows the row of marks to `count` and never shortens it. What is stored is the inner "hp" of
// each clone, so ShowHpCount can switch the filling and leave the frame.
void UIShop::AddLifeMarks(std::int32_t count) {
    engine::GameObject* pref = hpPre.get();
    if (!pref) return;
    while (static_cast<std::int32_t>(hpGos.size()) < count) {
        engine::GameObject* mark = GameObjectExtension::Clone(pref, pref->transform().parent(), true);
        engine::Transform* pip = mark ? mark->transform().Find("hp") : nullptr;
        // Without the inner object the list would not grow and the loop would not end.
        if (!pip) break;
        hpGos.emplace_back(&pip->gameObject());
    }
}

void UIShop::ShowHpCount() {
    const IBattleModel* battle = Model::Battle();
    const std::int32_t tag = static_cast<std::int32_t>(battle ? battle->BattleType() : BattleType::NormalBattle);
    const std::int32_t life = RecordCentre::CheckRecord(RecordType::BattleCampHP, tag);
    // With five marks and a life of 3, marks 0 to 2 are on and marks 3 and 4 are off.
    for (std::size_t i = 0; i < hpGos.size(); ++i)
        if (hpGos[i]) hpGos[i]->SetActive(static_cast<std::int32_t>(i) < life);
}

void UIShop::ReleaseTempUnits() {
    for (auto& [id, unit] : allTemps) UnitFactory::Recycle(unit);
    // Cleared after recycling, so that no pointer to a returned unit is kept and a second call
    // recycles nothing.
    allTemps.clear();
}

void UIShop::ReleaseShopUnits() {
    for (auto& [slot, unit] : shopUnitS) UnitFactory::Recycle(unit);
    shopUnitS.clear();
}

void UIShop::ReleaseShopComponents() {
    for (auto& [slot, component] : shopComponents_) UnitComponentFactory::Recycle(component);
    shopComponents_.clear();
}

void UIShop::DestroyDetailLines() {
    for (auto& [slot, lines] : describeGoes)
        for (auto& line : lines)
            if (line) engine::Object::DestroyImmediate(line.get());
    describeGoes.clear();
}

} // namespace KV
