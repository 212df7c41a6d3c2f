/*
 * Runs a hero panel that a page mounts: it shows one hero's information and evolution views side
 * by side on a sliding strip, and handles unlocking and evolving. Bind must succeed first;
 * SetShowHeroFit then copies the hero's record, builds a preview unit from it and fills both
 * views, and Hide gives the unit and the stage rows back. The player's progress is not cached:
 * Entry looks it up whenever it is needed, so the views follow each unlock or raise. Work that may
 * finish later holds a weak reference to life_ and stops if the panel is gone.
 */
#include "ui/units/hero/HeroPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/units/base/IUnitReadout.h"
#include "battle/units/base/UnitFactory.h"
#include "contracts/IHeroUnlockAnnouncement.h"
#include "contracts/Services.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "progression/levels/LevelStruct.h"
#include "progression/levels/LevelSystem.h"
#include "ui/widgets/CallPageParts.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/shell/UILobby.h"

namespace KV {
namespace {

using PP = CallPageParts;

constexpr const char* HeadPath = "HeroPanel/informationAndEvolution/heroFace";
constexpr const char* StripPath = "HeroPanel/informationAndEvolution/content/View/content";

std::string Text(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

void Show(engine::GameObject* parent, std::string_view path, bool on) {
    if (engine::GameObject* go = PP::Find(parent, path)) go->SetActive(on);
}

// Logs a missing path but still returns null, so one absent widget doesn't stop the rest of the
// binding.
engine::GameObject* Need(engine::GameObject* parent, std::string_view path) {
    engine::GameObject* go = PP::Find(parent, path);
    if (!go) engine::log::Error("[UI] hero panel: the template has no \"{}\".", path);
    return go;
}

// The first text label at or below `go`.
engine::Text* FirstText(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void Grey(engine::GameObject* go, bool grey) {
    auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    if (grey) GameObjectExtension::GrayIn(image);
    else GameObjectExtension::GrayOut(image);
}

// Returns 0 for a group without levels, which makes a loop from 1 to the maximum run zero times.
std::int32_t MaxLevel(std::int32_t group) {
    const LevelVO* max = Singleton<LevelVODictionary>::Dock().GetMaxLevel(group);
    return max ? max->Level : 0;
}

const LevelVO& Row(std::int32_t group, std::int32_t level) {
    return Singleton<LevelVODictionary>::Dock().GetLevelVOByGroupIdAndLevel(group, level);
}

// The held number turns red when it falls short: 3 of 10 shows a red 3, while 10 of 10 stays
// plain.
std::string CardCount(std::int32_t held, std::int32_t needed) {
    return held < needed ? fmt::format("<color=red>{0}</color>/{1}", held, needed) : fmt::format("{0}/{1}", held, needed);
}

} // namespace

HeroPanel::HeroPanel() = default;

// The tweens act on the panel's objects, so they are stopped before anything else; the preview
// unit then goes back to the factory.
HeroPanel::~HeroPanel() {
    KillTweens();
    ReleaseHero();
}

void HeroPanel::Bind(WQUIPage& page, engine::Transform& mount) {
    const WQUIPage::SyncLoader& load = WQUIPage::delegateSyncLoadUI();
    std::shared_ptr<engine::GameObject> prefab = load ? load(std::string(TemplatePath) + ".prefab") : nullptr;
    engine::GameObject* made = prefab ? engine::Object::Instantiate(*prefab, &mount) : nullptr;
    // After this early return the panel reference stays unset, so Shown answers false and
    // SetShowHeroFit does nothing.
    if (!made) {
        engine::log::Error("[UI] {}: the hero panel's template \"{}\" cannot be loaded.", page.name, TemplatePath);
        return;
    }
    root = made;
    HeroExtensionFitPanel = Need(made, "HeroPanel");
    heroHeadTF = Need(made, HeadPath);
    strip = Need(made, StripPath);
    heroInformationTF = Need(strip.get(), "information");
    heroEvolutionTF = Need(strip.get(), "evolution");
    heroEvolutionSkillPref = Need(heroEvolutionTF.get(), "skills/view/content/SkillItem");
    evolutionGo = Need(heroEvolutionTF.get(), "evolution");
    informationTab = Need(made, "HeroPanel/BtnGroup/information");
    evolutionTab = Need(made, "HeroPanel/BtnGroup/evolution");
    // The template itself stays hidden; each clone is switched on when its stage row is made.
    if (engine::GameObject* item = heroEvolutionSkillPref.get()) item->SetActive(false);

    engine::GameObject* info = heroInformationTF.get();
    HeroSheet::Parts parts;
    parts.head = heroHeadTF.get();
    parts.weapons = Need(heroHeadTF.get(), "weaponry");
    parts.buffers = Need(info, "strengthen/contentItem/strengthen/Buffer/Buffers");
    parts.skillTemplate = Need(info, "strengthen/contentItem/strengthen/heroSkill/Skills/item");
    parts.info = Need(made, "Info");
    parts.attributes = Need(info, "information/view/Content");
    sheet.Bind(parts);
    // Reads the member at call time, so the sheet gets the current preview unit even after a
    // rebuild.
    sheet.BagHero = [this] { return hero; };
    sheet.AfterEquip = [this] { RefreshAfterEquip(); };
    sheet.AfterReplace = [this] { RefreshAfterEquip(); };
    if (engine::GameObject* overlay = parts.info) {
        overlay->SetActive(false);
        // The overlay is its own close button: a click on it shuts the info.
        UIBaseTrigger::Get(overlay)->onClick.Set([this](engine::GameObject*) { CloseInfo(); });
    }
    if (engine::GameObject* unlock = PP::Find(info, "Unlock"))
        UIBaseTrigger::Get(unlock)->onClick.Set([this](engine::GameObject*) { OnUnlockClick(); });
    if (engine::GameObject* button = evolutionGo.get())
        UIBaseTrigger::Get(button)->onClick.Set([this](engine::GameObject*) { OnEvolveClick(); });
    if (engine::GameObject* tab = informationTab.get())
        UIBaseTrigger::Get(tab)->onClick.Set([this](engine::GameObject*) { OnInformationTab(); });
    if (engine::GameObject* tab = evolutionTab.get())
        UIBaseTrigger::Get(tab)->onClick.Set([this](engine::GameObject*) { OnEvolutionTab(); });
    if (engine::GameObject* panel = HeroExtensionFitPanel.get()) panel->SetActive(false);
}

// Checks the whole hierarchy, so a panel under a hidden parent counts as not shown.
bool HeroPanel::Shown() const {
    const engine::GameObject* panel = HeroExtensionFitPanel.get();
    return panel && panel->activeInHierarchy();
}

// Points at the live entry and may be null, so each caller checks it before use.
LevelStruct* HeroPanel::Entry() const {
    return Singleton<LevelSystem>::Dock().GetLevelUpByID(heroVo_.ID, LevelStruct::EvolutionLevel);
}

void HeroPanel::SetShowHeroFit(const UnitVO& heroVo) {
    engine::GameObject* panel = HeroExtensionFitPanel.get();
    if (!panel) return;
    heroVo_ = heroVo;
    if (engine::GameObject* r = root.get()) r->SetActive(true);
    panel->SetActive(true);
    // A closing tween may still be running, and it would pull the scale back towards zero against
    // the opening one.
    KillTweens();
    panel->transform().SetLocalScale(engine::Vector3(0.f, 0.f, 1.f));
    scale_ = engine::Tweens::Scale(panel->transform(), engine::Vector3(1.f), ScaleTime);
    RebuildHero();
    // The built unit's own record is preferred; the plain record serves when the unit could not be
    // built.
    const UnitVO record = hero ? IUnitReadout::Of(hero)->ReadRecord() : heroVo_;
    sheet.SetHeroHeadInfo(record);
    const LevelStruct* entry = Entry();
    const bool unlocked = entry && entry->isUnlockUsed();
    // The evolution view is filled although the information view opens first, because its tab
    // click only slides the strip and the dot on its tab must be right from the start.
    SetHeroEvolutionView(record, unlocked);
    SetHeroInformView(record, unlocked);
    ShowInformViewOrEvolutionView(true);
    SetTabs(true);
}

void HeroPanel::Close(std::function<void()> done) {
    engine::GameObject* panel = HeroExtensionFitPanel.get();
    if (!panel || !panel->activeInHierarchy()) {
        // A panel that isn't showing has nothing to animate, so done runs at once and the caller's
        // next step isn't lost.
        if (done) done();
        return;
    }
    KillTweens();
    scale_ = engine::Tweens::Scale(panel->transform(), engine::Vector3(0.f, 0.f, 1.f), ScaleTime);
    // The panel may be destroyed before the tween ends; the expired token then keeps done from
    // running.
    std::weak_ptr<int> alive = life_;
    // `done` usually closes the page, whose hide kills this tween: it runs from a copy.
    scale_->OnComplete([alive, done = std::move(done)] {
        if (alive.expired() || !done) return;
        const std::function<void()> run = done;
        run();
    });
}

// Takes the panel down without a tween. The bound widgets stay, so SetShowHeroFit can open it
// again without another Bind.
void HeroPanel::Hide() {
    KillTweens();
    sheet.ReleasePreview();
    ClearStages();
    ReleaseHero();
    sheet.CloseInfo();
    if (engine::GameObject* panel = HeroExtensionFitPanel.get()) panel->SetActive(false);
}

void HeroPanel::KillTweens() {
    if (scale_) scale_->Kill();
    scale_.reset();
    if (slide_) slide_->Kill();
    slide_.reset();
}

void HeroPanel::RebuildHero() {
    // The old unit is recycled first, so the panel holds at most one. On failure hero stays null,
    // and callers fall back to heroVo_ or skip the attributes.
    ReleaseHero();
    hero = UnitFactory::BuildUnit(heroVo_);
    if (!hero) engine::log::Error("[UI] hero panel: hero {} cannot be built.", heroVo_.ID);
}

void HeroPanel::ReleaseHero() {
    if (!hero) return;
    UnitFactory::Recycle(hero);
    // Cleared so that a second call does nothing instead of recycling the same unit twice.
    hero = nullptr;
}

// Both containers refer to the same row objects, so the rows are destroyed through the flat list
// and then both are emptied.
void HeroPanel::ClearStages() {
    for (const engine::Ref<engine::GameObject>& item : evolutionGos)
        if (engine::GameObject* go = item.get()) GameObjectExtension::Destroy(go);
    evolutionGos.clear();
    evolutions.clear();
}

void HeroPanel::ShowInformViewOrEvolutionView(bool show) {
    // Set before the strip is checked, so the tab handlers keep track of the view even if there is
    // no strip to slide.
    showEvolutionView = !show;
    auto* rect = strip ? dynamic_cast<engine::RectTransform*>(&strip->transform()) : nullptr;
    if (!rect) return;
    // Only one slide runs at a time; quick tab changes would otherwise leave two tweens moving the
    // strip to different places.
    if (slide_) slide_->Kill();
    slide_ = engine::Tweens::AnchorPosX(*rect, show ? InformationX : EvolutionX, SlideTime);
}

void HeroPanel::SetTabs(bool information) {
    Show(informationTab.get(), "Checkmark", information);
    Show(evolutionTab.get(), "Checkmark", !information);
}

void HeroPanel::OnInformationTab() {
    if (!showEvolutionView) return;
    ShowInformViewOrEvolutionView(true);
    SetTabs(true);
    // Evolving doesn't rebuild the preview unit, so it is built anew on the way back before its
    // attributes are shown.
    RebuildHero();
    const LevelStruct* entry = Entry();
    SetHeroInformView(hero ? IUnitReadout::Of(hero)->ReadRecord() : heroVo_, entry && entry->isUnlockUsed());
}

void HeroPanel::OnEvolutionTab() {
    if (showEvolutionView) return;
    ShowInformViewOrEvolutionView(false);
    SetTabs(false);
}

// Three cases: an unlocked hero shows its weapons, a locked one with an unlock rule shows the
// button and its price, and a locked one without a rule shows neither. Attributes and buffs are
// written in all three.
void HeroPanel::SetHeroInformView(const UnitVO& heroVo, bool unlocked) {
    engine::GameObject* view = heroInformationTF.get();
    engine::GameObject* unlock = PP::Find(view, "Unlock");
    engine::GameObject* cards = PP::Find(view, "strengthen/contentItem/Fragments");
    engine::GameObject* weapons = PP::Find(heroHeadTF.get(), "weaponry");
    if (unlocked) {
        if (weapons) weapons->SetActive(true);
        if (unlock) unlock->SetActive(false);
        if (cards) cards->SetActive(false);
        sheet.SetHeroWeapons(heroVo);
    } else {
        if (weapons) weapons->SetActive(false);
        const LevelUpVO* rule = Singleton<LevelUpVODictionary>::Dock().GetLevelUpByUidTid(heroVo.ID, LevelStruct::EvolutionLevel);
        const LevelStruct* entry = Entry();
        if (rule && rule->UnLockType > 0 && unlock) {
            unlock->SetActive(true);
            // Grey is only a look; the button still takes clicks, and OnUnlockClick checks the
            // condition again.
            Grey(unlock, !(entry && entry->CanBeUnlocked()));
            // The button's children are told apart by position, so their order in the template
            // matters. With fewer than three, the absent ones are null and skipped.
            const int n = unlock->transform().childCount();
            engine::GameObject* icon = n > 0 ? &unlock->transform().GetChild(0)->gameObject() : nullptr;
            engine::GameObject* price = n > 1 ? &unlock->transform().GetChild(1)->gameObject() : nullptr;
            engine::GameObject* third = n > 2 ? &unlock->transform().GetChild(2)->gameObject() : nullptr;
            if (rule->UnLockType == UnlockByCards) {
                if (cards) cards->SetActive(true);
                if (icon) icon->SetActive(false);
                if (price) price->SetActive(false);
                if (third) third->SetActive(true);
                const std::int32_t held = entry ? entry->Card : 0;
                if (engine::Text* label = FirstText(cards)) label->SetText(CardCount(held, rule->UnLockValue));
                // The bar is filled by the share of cards held: 5 of 20 gives 0.25, 30 of 20 is
                // capped at 1, and a need of zero shows a full bar.
                if (engine::GameObject* bar = PP::Find(cards, "silider/silider_face/silider_face_man"))
                    if (auto* fill = bar->GetComponent<engine::Image>())
                        fill->SetFillAmount(rule->UnLockValue > 0
                                                ? std::min(1.f, static_cast<float>(held) / static_cast<float>(rule->UnLockValue))
                                                : 1.f);
                PP::SetSprite(cards, "Face", fmt::format("fragments-{0}", heroVo.ID));
            } else {
                if (cards) cards->SetActive(false);
                if (third) third->SetActive(false);
                if (icon) icon->SetActive(true);
                if (price) price->SetActive(true);
                // Any rule that is neither cards nor diamonds is priced in coins.
                const char* kind = rule->UnLockType == UnlockByDiamond ? "Diamond" : "Coin";
                PP::SetSprite(icon, ".", fmt::format("icon_{0}", kind));
                PP::SetText(price, ".", fmt::format("{0}", rule->UnLockValue));
            }
        } else {
            if (cards) cards->SetActive(false);
            if (unlock) unlock->SetActive(false);
        }
    }
    if (hero) sheet.SetHeroAttribute(*IUnitReadout::Of(hero));
    sheet.SetHeroBufferGroup(heroVo);
}

void HeroPanel::OnUnlockClick() {
    LevelStruct* entry = Entry();
    if (!entry || !entry->CanBeUnlocked()) {
        engine::log::Info("[UI] hero panel: hero {} cannot be unlocked now.", heroVo_.ID);
        return;
    }
    // Copied before the call, so the announcement names the hero that was clicked even if the
    // panel shows another by the time the answer comes.
    const std::int32_t id = heroVo_.ID;
    std::weak_ptr<int> alive = life_;
    entry->Unlock([this, alive, id](bool done) {
        // The token is tested before any member is touched, because the answer may arrive after
        // the panel is gone.
        if (!done || alive.expired()) return;
        Services::Get<IHeroUnlockAnnouncement>().ShowUnlockHero({id});
        engine::GameObject* view = heroInformationTF.get();
        Show(view, "strengthen/contentItem/Fragments", false);
        Show(view, "Unlock", false);
        // The cost and the evolve button were hidden while the hero was locked, so they are
        // brought back here without refilling the view.
        Show(heroEvolutionTF.get(), "demand", true);
        if (engine::GameObject* button = evolutionGo.get()) button->SetActive(true);
        RefreshLobby(true);
    });
}

void HeroPanel::WriteCost(const LevelStruct& entry, const LevelVO& row) {
    engine::GameObject* demand = PP::Find(heroEvolutionTF.get(), "demand");
    if (engine::Text* label = FirstText(PP::Find(demand, "Fragments"))) label->SetText(CardCount(entry.Card, row.Card));
    if (engine::Text* label = FirstText(PP::Find(demand, "coin"))) {
        // Unlike cards, coins show only the price, not the amount held: with 500 in hand and a
        // price of 800, the label is a red 800.
        const bool short_ = RecordCentre::CheckRecord(RecordType::Coin, 0) < row.Coin;
        label->SetText(short_ ? fmt::format("<color=red>{0}</color>", row.Coin) : fmt::format("{0}", row.Coin));
    }
}

void HeroPanel::SetHeroEvolutionView(const UnitVO& heroVo, bool unlocked) {
    const LevelStruct* live = Entry();
    // A hero without an entry gets a fresh one built here, so the cost and the button can be
    // written in the same way.
    const LevelStruct entry = live ? *live : LevelStruct(heroVo.ID, LevelStruct::EvolutionLevel, 0, 0, 1);
    const UnitVO record = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(heroVo.ID);
    const LevelVO& row = Row(record.EvolutionLevelGroup, entry.Level);
    engine::GameObject* demand = PP::Find(heroEvolutionTF.get(), "demand");
    PP::SetSprite(demand, "Fragments/fragments", fmt::format("fragments-{0}", heroVo.ID));
    WriteCost(entry, row);
    UpEvolutionBtn(entry, row);
    SetEvolutionConsequent();
    // A locked hero, or one already at its group's top level, shows neither cost nor button.
    const bool open = unlocked && entry.Level != MaxLevel(record.EvolutionLevelGroup);
    if (demand) demand->SetActive(open);
    if (engine::GameObject* button = evolutionGo.get()) button->SetActive(open);
}

// The level cap comes from the world stored as the player's MaxMap.
std::int32_t HeroPanel::HeroCap() {
    return Singleton<WorldVODictionary>::Dock().GetWorldInfoById(Model::SaveObject().MaxMap).MaxHeroLv;
}

std::int32_t HeroPanel::CapWorld(std::int32_t level) {
    const WorldVO* best = nullptr;
    for (const WorldVO* world : Singleton<WorldVODictionary>::Dock().GetAllWorldInfo()) {
        // Looks for the lowest cap above the level, and for the lowest ID among equals. With caps
        // 10, 20 and 20 for worlds 1, 2 and 3, level 10 rules out world 1 and gives world 2. The
        // result is 0 when no world allows more.
        if (!world || world->MaxHeroLv <= level) continue;
        if (!best || world->MaxHeroLv < best->MaxHeroLv || (world->MaxHeroLv == best->MaxHeroLv && world->ID < best->ID))
            best = world;
    }
    return best ? best->ID : 0;
}

// Needs the cards, the coins, a MaxMap of at least the current level and a level below the cap. At
// level 5 that means a MaxMap of 5 or more and a cap of 6 or more.
bool HeroPanel::CanEvolve(const LevelStruct& entry, const LevelVO& row) {
    return entry.Card >= row.Card && RecordCentre::IsOverOrEqualValue(RecordType::Coin, row.Coin, 0) &&
           Model::SaveObject().MaxMap >= row.Level && row.Level < HeroCap();
}

void HeroPanel::UpEvolutionBtn(const LevelStruct& entry, const LevelVO& row) {
    const std::int32_t cap = HeroCap();
    const bool can = CanEvolve(entry, row);
    engine::GameObject* button = evolutionGo.get();
    Grey(button, !can);
    // Exactly one of the two captions shows: the world that lifts the cap once the level has
    // reached it, the normal text otherwise.
    Show(button, "MaxWorld", row.Level >= cap);
    Show(button, "Text", row.Level < cap);
    if (row.Level >= cap) {
        const std::int32_t world = CapWorld(row.Level);
        PP::SetText(button, "MaxWorld", world > 0 ? fmt::format("World {0}", world) : Text(NoCapWorldText));
    }
    // The dot calls the player to the tab, so it needs a raise that is possible now and an entry
    // whose Lock isn't 1.
    Show(evolutionTab.get(), "Dot", can && entry.Lock != 1);
}

void HeroPanel::OnEvolveClick() {
    LevelStruct* entry = Entry();
    if (!entry) return;
    const UnitVO record = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(heroVo_.ID);
    const std::int32_t group = record.EvolutionLevelGroup;
    const std::int32_t max = MaxLevel(group);
    if (entry->Level == max) return;
    const LevelVO& row = Row(group, entry->Level);
    // Missing cards or coins get a popup of their own; the world limits are tested after this and
    // only logged.
    if (entry->Card < row.Card || !RecordCentre::IsOverOrEqualValue(RecordType::Coin, row.Coin, 0)) {
        if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->SetTips(EvolveRefusedTip);
        return;
    }
    // The world cap that greys the button holds for the click as well.
    if (!CanEvolve(*entry, row)) {
        engine::log::Info("[UI] hero panel: hero {} is at the evolution cap of the worlds reached.", heroVo_.ID);
        return;
    }
    // When the payment is refused the views are left as they are, since nothing has changed.
    if (!Singleton<LevelSystem>::Dock().PayAndRaise(heroVo_.ID, LevelStruct::EvolutionLevel, row.Coin, row.Card))
        return;
    // Entry points at live data, so its level is read again after the raise: going from 4 to 5
    // pays row 4 and then shows the cost of row 5.
    const LevelVO& next = Row(group, entry->Level);
    WriteCost(*entry, next);
    // The top level has no further step to pay for, so cost and button go away.
    if (entry->Level == max) {
        Show(heroEvolutionTF.get(), "demand", false);
        if (engine::GameObject* button = evolutionGo.get()) button->SetActive(false);
    }
    PP::SetText(heroHeadTF.get(), "name/add", fmt::format("+{0}", entry->Level));
    UpEvolutionConsequent();
    UpEvolutionBtn(*entry, next);
    RefreshLobby(false);
}

void HeroPanel::SetEvolutionConsequent() {
    // The rows are rebuilt from scratch, so the old ones must go first or each stage would be
    // listed twice.
    ClearStages();
    const LevelStruct* entry = Entry();
    const std::int32_t level = entry ? entry->Level : 0;
    PP::SetText(heroHeadTF.get(), "name/add", fmt::format("+{0}", level));
    const std::int32_t group = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(heroVo_.ID).EvolutionLevelGroup;
    const std::int32_t max = MaxLevel(group);
    for (std::int32_t l = 1; l <= max; ++l) {
        const LevelVO& row = Row(group, l);
        // Ends the list at the first level without a function, so levels beyond such a gap are not
        // listed either.
        if (row.Function.empty()) break;
        SetEvolutionAttributeGO(row, 0);
    }
}

// Puts numbers in place of the # marks. Values are read in pairs and the second of each pair is
// used, so "Hit # for #" with 1, 30, 2, 5 becomes "Hit 30 for 5". A mark without a value is simply
// dropped.
std::string HeroPanel::FillPlaceholders(const std::string& text, const std::vector<std::int32_t>& values) {
    if (text.find('#') == std::string::npos) return text;
    std::string out;
    std::size_t start = 0;
    for (std::size_t i = 0;; ++i) {
        const std::size_t mark = text.find('#', start);
        out += text.substr(start, mark == std::string::npos ? std::string::npos : mark - start);
        if (2 * i + 1 < values.size()) out += std::to_string(values[2 * i + 1]);
        if (mark == std::string::npos) break;
        start = mark + 1;
    }
    return out;
}

std::string HeroPanel::SetBufferDescribe(const BuffGroup& buffG) {
    return FillPlaceholders(buffG.Describe != 0 ? Text(buffG.Describe) : std::string(), buffG.Values);
}

void HeroPanel::SetEvolutionAttributeGO(const LevelVO& vo, std::size_t idex) {
    engine::GameObject* pref = heroEvolutionSkillPref.get();
    // An index past the level's functions adds no row.
    if (!pref || idex >= vo.Function.size()) return;
    engine::GameObject* item = GameObjectExtension::Clone(pref, pref->transform().parent(), true);
    if (!item) return;
    item->SetActive(true);
    PP::SetText(item, "Add/Text", fmt::format("+{0}", vo.Level));
    const BuffGroup& group = vo.Function[idex];
    // Only a group of type 0 has its marks filled in; other types show their text as it stands, or
    // nothing when Describe is 0.
    PP::SetText(item, "Context",
                   group.Type != 0 ? (group.Describe != 0 ? Text(group.Describe) : std::string()) : SetBufferDescribe(group));
    const LevelStruct* entry = Entry();
    // Reaching the level is enough: a hero at level 3 has stage 3 open and stage 4 locked.
    UnlockEvolutionGo(item, (entry ? entry->Level : 0) >= vo.Level);
    // Kept twice on purpose: the flat list serves to destroy the rows, the map by level to open
    // them after a raise.
    evolutionGos.emplace_back(item);
    evolutions[vo.Level].emplace_back(item);
}

void HeroPanel::UnlockEvolutionGo(engine::GameObject* itemGO, bool unLock) {
    Show(itemGO, "unlock", unLock);
    Show(itemGO, "lock", !unLock);
}

void HeroPanel::UpEvolutionConsequent() {
    const LevelStruct* entry = Entry();
    const std::int32_t level = entry ? entry->Level : 0;
    for (const auto& [at, items] : evolutions) {
        // Only opens stages and never locks one again; that takes a rebuild through
        // SetEvolutionConsequent.
        if (at > level) continue;
        for (const engine::Ref<engine::GameObject>& item : items) UnlockEvolutionGo(item.get(), true);
    }
}

void HeroPanel::RefreshAfterEquip() {
    // Comes first because the attributes and weapons below are read from the preview unit, which
    // was built before the change.
    RebuildHero();
    if (hero) sheet.SetHeroAttribute(*IUnitReadout::Of(hero));
    sheet.SetHeroWeapons(hero ? IUnitReadout::Of(hero)->ReadRecord() : heroVo_);
}

// Does nothing when there is no lobby page. An unlock also refreshes the hero's own node, while a
// raise updates only the general level-up display.
void HeroPanel::RefreshLobby(bool node) {
    UILobby* lobby = WQUIPage::GetPage<UILobby>();
    if (!lobby) return;
    if (node) lobby->RefreshLevelUpNode(heroVo_.ID);
    lobby->RefreshLevelUp();
}

} // namespace KV
