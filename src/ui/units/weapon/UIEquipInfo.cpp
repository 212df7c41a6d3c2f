/*
 * Drives the popup that shows one equipment item and lets the player level it up or swap it on a
 * hero. The static Open methods show the page, attach its page data or callback, and end in
 * ShowWeapon, which redraws the title, rows, costs and buttons from the item and the state. The
 * chosen item and state stay in CurShowEquipObj and CurShowState, which the button handlers read
 * later. The hero of a replacement travels separately, in the page data m_data. Hide saves, runs
 * the pending replace callback, and only then drops the rows, the item and the tweens.
 */
#include "ui/units/weapon/UIEquipInfo.h"

#include <fmt/format.h>

#include <utility>

#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/RecordType.h"
#include "data/store/SaveObject.h"
#include "data/tables/item/EquipVO.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/level/LevelVO.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/levels/EquipObj.h"
#include "progression/levels/EquipSystem.h"
#include "ui/widgets/CallPageParts.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/units/equip/UIEquipDoom.h"
#include "ui/units/hero/HeroSheet.h"

namespace KV {
namespace {

using PP = CallPageParts;

constexpr std::int32_t LevelUpCaption = 900211;
// Indexed by quality, 0 to 4, in step with compColors in the header. SetTitle checks its index
// against the size of compColors alone, so both lists must keep the same length.
constexpr std::int32_t QualityTexts[] = {900245, 900246, 900247, 900248, 900249};
constexpr std::int32_t WeaponTypeText = 900251;
constexpr std::int32_t ArmourTypeText = 900252;

std::string Text(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

// The name of a quality or type; one outside the lists (id -1) reads the table's miss
// text without a warning: packaged equipment has such types.
std::string ListedText(std::int32_t id) {
    return id == -1 ? LanguageVODictionary::MissText(id, LanguageVODictionary::Area) : Text(id);
}

void ShowAt(engine::GameObject* parent, std::string_view path, bool on) {
    if (engine::GameObject* go = PP::Find(parent, path)) go->SetActive(on);
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

// A missing path is logged by Child and gives null here, as does an object without a label. Awake
// stores that result as it is, which is why the drawing code tests each reference before writing.
engine::Text* TextAt(const WQUIPage& page, std::string_view path) {
    engine::GameObject* go = PP::Child(page, path);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

engine::Image* ImageAt(const WQUIPage& page, std::string_view path) {
    engine::GameObject* go = PP::Child(page, path);
    return go ? go->GetComponent<engine::Image>() : nullptr;
}

// The fragment record an item of this equip point levels up with (None for others).
RecordType FragmentOf(std::int32_t point) {
    switch (point) {
        case 0: return RecordType::EquipFrag0;
        case 1: return RecordType::EquipFrag1;
        case 2: return RecordType::EquipFrag2;
        default: return RecordType::None;
    }
}

// A description with the odd values put in for its "#" marks; the piece after the
// last mark is left out.
std::string AttributeText(const std::string& text, const std::vector<std::int32_t>& values) {
    // Without a mark the whole text is returned, so nothing is cut from a description that takes
    // no values.
    if (text.find('#') == std::string::npos) return text;
    std::string out;
    std::size_t start = 0;
    // Mark j takes values[2 * j + 1]. With "Attack +#, speed +#" and values {1, 20, 2, 5}, mark 0
    // reads index 1 and mark 1 reads index 3, giving "Attack +20, speed +5". A mark with no value
    // behind it is dropped and adds nothing.
    for (std::size_t j = 0;; ++j) {
        const std::size_t mark = text.find('#', start);
        if (mark == std::string::npos) break;
        out += text.substr(start, mark - start);
        if (2 * j + 1 < values.size()) out += std::to_string(values[2 * j + 1]);
        start = mark + 1;
    }
    return out;
}

} // namespace

UIEquipInfo::UIEquipInfo()
    : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}

// Kills running tweens here too, for a page destroyed without passing through Hide.
UIEquipInfo::~UIEquipInfo() { KillTweens(); }

std::string UIEquipInfo::ViewName() const {
    switch (CurShowState) {
    case StateReplaceFrom: return "Worn";
    case StateReplaceTo: return "Candidate";
    default: return "Item";
    }
}

UIEquipInfo* UIEquipInfo::OpenView(const Item& item, PageCallback onClose) {
    UIEquipInfo* page = ShowPage<UIEquipInfo>();
    if (!page) return nullptr;
    if (onClose) page->OnClose(std::move(onClose));
    page->ShowWeapon(item, StateView, false);
    return page;
}

UIEquipInfo* UIEquipInfo::OpenReplaceFrom(std::int32_t heroId, const Item& item, std::function<void()> replaced) {
    // The hero id is stored as exactly std::int32_t, because ReplaceFrom reads it back with an
    // any_cast to that type. Another integer type would make the cast return null and the replace
    // button do nothing.
    UIEquipInfo* page = ShowPage<UIEquipInfo>(PageData(heroId));
    if (!page) return nullptr;
    page->ReplaceEndAction = std::move(replaced);
    page->ShowWeapon(item, StateReplaceFrom, false);
    return page;
}

UIEquipInfo* UIEquipInfo::OpenReplaceTo(std::int32_t heroId, const Item& replaced, const Item& candidate,
                                        PageCallback onClose) {
    // The worn item goes into the page data and the candidate into ShowWeapon. ReplaceTo later
    // joins the two: the first is what the hero gives up, the second is what the popup is showing.
    UIEquipInfo* page = ShowPage<UIEquipInfo>(PageData(ReplaceData{heroId, replaced}));
    if (!page) return nullptr;
    if (onClose) page->OnClose(std::move(onClose));
    page->ShowWeapon(candidate, StateReplaceTo, false);
    return page;
}

void UIEquipInfo::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    // The click handlers hold the page weakly and lock it for each click. They therefore do not
    // keep the page alive, and a click that arrives after it has gone does nothing.
    const std::weak_ptr<WQUIPage> self = weak_from_this();
    const auto with = [self](void (UIEquipInfo::*fn)(engine::GameObject*)) {
        return [self, fn](engine::GameObject* button) {
            if (auto page = self.lock()) (static_cast<UIEquipInfo&>(*page).*fn)(button);
        };
    };
    if (engine::GameObject* bg = PP::Child(*this, "BG"))
        UIBaseTrigger::Get(bg)->onClick.Set([](engine::GameObject*) { ClosePage<UIEquipInfo>(); });
    MainPanel = PP::Child(*this, "MainPanel");
    titleIconTF = PP::Child(*this, "MainPanel/Title/Icon");
    titleSummaryTF = PP::Child(*this, "MainPanel/Title/Summary");
    AttributesItemPref = PP::Child(*this, "MainPanel/Introduction/View/Content/AttributesItem");
    SkillStateItemPref = PP::Child(*this, "MainPanel/Introduction/View/Content/SkillStateItem");
    upgradeExpandFragmentsIconIm = ImageAt(*this, "MainPanel/Demand/Fragments/fragments");
    upgradeExFrNumTx = TextAt(*this, "MainPanel/Demand/Fragments/num");
    upgradeExEconomyNumTx = TextAt(*this, "MainPanel/Demand/coin/Text");
    upgradeExpandTF = PP::Child(*this, "MainPanel/Demand");
    upgradeExEconomyIm = ImageAt(*this, "MainPanel/Demand/coin");
    replaceBtn = PP::Child(*this, "MainPanel/ButtonGroup/replace");
    replaceSureBtn = PP::Child(*this, "MainPanel/ButtonGroup/replaceSure");
    upLevelBtn = PP::Child(*this, "MainPanel/ButtonGroup/upLevel");
    // The two row objects serve as templates that SetAttributes clones for each attribute and
    // skill. They are hidden so that they do not appear as extra, unfilled rows.
    SetShown(AttributesItemPref, false);
    SetShown(SkillStateItemPref, false);
    if (engine::GameObject* b = replaceBtn.get()) UIBaseTrigger::Get(b)->onClick.Set(with(&UIEquipInfo::ReplaceFrom));
    if (engine::GameObject* b = replaceSureBtn.get()) UIBaseTrigger::Get(b)->onClick.Set(with(&UIEquipInfo::ReplaceTo));
    if (engine::GameObject* b = upLevelBtn.get()) UIBaseTrigger::Get(b)->onClick.Set(with(&UIEquipInfo::UpLevelEquipment));
}

void UIEquipInfo::Active() {
    WQUIPage::Active();
    // An opening tween left from an earlier activation is stopped first, otherwise two tweens
    // would drive the same scale. The panel then grows from 0 to 1 over TweenTime, 0.3 seconds.
    if (open_) open_->Kill();
    open_.reset();
    if (engine::GameObject* panel = MainPanel.get()) {
        panel->transform().SetLocalScale(engine::Vector3(0.f));
        open_ = engine::Tweens::Scale(panel->transform(), 1.f, TweenTime);
    }
}

void UIEquipInfo::Hide() {
    // Equipment and records are written on every close, whatever the popup did.
    Singleton<EquipSystem>::Dock().Save();
    RecordCentre::Save();
    // The callback is moved out and the member emptied before it runs, so it cannot run twice even
    // if it leads back into Hide. The explicit nullptr matters because a moved-from std::function
    // may still hold a target. It runs before ClearTempGos, while CurShowEquipObj is still set.
    if (ReplaceEndAction) {
        const std::function<void()> run = std::move(ReplaceEndAction);
        ReplaceEndAction = nullptr;
        run();
    }
    ClearTempGos();
    KillTweens();
    WQUIPage::Hide();
}

void UIEquipInfo::KillTweens() {
    if (rowsEffect_) rowsEffect_->Kill();
    rowsEffect_.reset();
    if (open_) open_->Kill();
    open_.reset();
}

// Full redraw, used on opening and again after each level-up. The item and state are recorded even
// when the item is null, but then nothing on screen is touched.
void UIEquipInfo::ShowWeapon(const Item& equipObj, std::int32_t state, bool showUpLevelEffect) {
    CurShowEquipObj = equipObj;
    CurShowState = state;
    if (!equipObj) return;
    // Rows of the previous draw are destroyed and the list emptied before SetAttributes adds new
    // ones; otherwise each level-up would append a second set below the first.
    for (const engine::Ref<engine::GameObject>& row : InfoGOs)
        if (engine::GameObject* go = row.get()) GameObjectExtension::Destroy(go);
    InfoGOs.clear();
    if (rowsEffect_) rowsEffect_->Kill();
    rowsEffect_.reset();
    SetTitle(*equipObj, true);
    SetAttributes(*equipObj, showUpLevelEffect);
    SetExpendView(*equipObj);
    // The level-up button is hidden while a candidate is being confirmed, so its colour and
    // caption are worked out only for the other two states.
    if (state != StateReplaceTo) {
        if (engine::GameObject* button = upLevelBtn.get()) {
            // The cost comes from the row of the item's current level. The button counts as
            // affordable only when the fragments, the coins and the item's own CanBeLevelUp all
            // agree; holding exactly the cost is enough.
            const LevelVO& row = equipObj->GetLevelData();
            const bool affordable =
                RecordCentre::CheckRecord(ConvertRecordTypeFromConfig(row.CardType), 0) >= row.Card &&
                RecordCentre::CheckRecord(RecordType::Coin, 0) >= row.Coin && equipObj->CanBeLevelUp();
            if (auto* image = button->GetComponent<engine::Image>()) {
                if (affordable) GameObjectExtension::GrayOut(image);
                else GameObjectExtension::GrayIn(image);
            }
            const WorldVODictionary& worlds = Singleton<WorldVODictionary>::Dock();
            const std::int32_t maxMap = Model::SaveObject().MaxMap;
            std::string caption;
            // The caption tells what limits the item. If the current world's MaxLevel is 20, an
            // item at 19 reads the level-up text. At 20 it names the world returned by
            // GetMaxLevelNextChanged, or reads "Max" when there is none.
            if (equipObj->Level < worlds.GetWorldInfoById(maxMap).MaxLevel) caption = Text(LevelUpCaption);
            else if (const WorldVO* next = worlds.GetMaxLevelNextChanged(maxMap)) caption = fmt::format("World {0}", next->ID);
            else caption = "Max";
            PP::SetText(button, "Text", caption);
        }
    }
    SetShown(upLevelBtn, state != StateReplaceTo);
    SetShown(replaceBtn, state == StateReplaceFrom);
    SetShown(replaceSureBtn, state == StateReplaceTo);
    if (state == StateReplaceFrom) {
        // The dot signals a better spare: an item of the same equip point and type, of strictly
        // higher quality, that is not equipped. One of equal quality does not count, whatever its
        // level.
        bool better = false;
        if (const EquipVO* vo = equipObj->GetVO())
            for (const Item& other : Singleton<EquipSystem>::Dock().GetAllPartEquipObj(vo->EquipPoint, vo->EquipType))
                if (other && other->Quality > equipObj->Quality && !other->isEquipped()) better = true;
        ShowAt(replaceBtn.get(), "Dot", better);
    }
}

// Fills the icon and the summary beside it. An item without a table record still gets a title: its
// name and face are left empty and its maximum level reads 0. showIconLv decides whether the level
// appears on the icon or in the summary, never both.
void UIEquipInfo::SetTitle(const EquipObj& equipObj, bool showIconLv) {
    const EquipVO* vo = equipObj.GetVO();
    engine::GameObject* icon = titleIconTF.get();
    engine::GameObject* summary = titleSummaryTF.get();
    PP::SetSprite(icon, "BG", HeroSheet::QualityFrame(equipObj.Quality));
    PP::SetSprite(icon, "Face", vo ? fmt::format("equip_{0}", vo->Icon) : std::string());
    PP::SetText(icon, "Lv", fmt::format("Lv {0}", equipObj.Level));
    // The sign takes its type from the record GetMaxGradeWeaponVO finds for this EquipID, while
    // the type text further down uses the item's own record.
    const EquipVO* best = Singleton<EquipVODictionary>::Dock().GetMaxGradeWeaponVO(equipObj.EquipID);
    PP::SetSprite(icon, "EquipSign", best ? fmt::format("heroTag_{0}", best->EquipType) : std::string());
    PP::SetText(summary, "Name", vo ? Text(vo->Name) : std::string());
    const LevelVO* top = vo ? Singleton<LevelVODictionary>::Dock().GetMaxLevel(vo->LevelGroup) : nullptr;
    PP::SetText(summary, "InfoGroup/Level/level", fmt::format("{0}/{1}", equipObj.Level, top ? top->Level : 0));
    // Guards both lookups by quality. Outside 0 to 4 the colour falls back to white and the id
    // becomes -1, which ListedText turns into the miss text.
    const bool known = equipObj.Quality >= 0 && equipObj.Quality < static_cast<std::int32_t>(compColors.size());
    const std::int32_t qualityText = known ? QualityTexts[equipObj.Quality] : -1;
    PP::SetText(summary, "InfoGroup/Quality/quality",
                fmt::format("<color={0}>{1}</color>", known ? compColors[static_cast<std::size_t>(equipObj.Quality)] : "white",
                            ListedText(qualityText)));
    const std::int32_t type = vo ? vo->EquipType : 0;
    PP::SetText(summary, "InfoGroup/Type/type",
                ListedText(type == 1 ? WeaponTypeText : type == 2 ? ArmourTypeText : -1));
    ShowAt(icon, "Lv", showIconLv);
    ShowAt(icon, "LvBg", showIconLv);
    ShowAt(summary, "InfoGroup/Level", !showIconLv);
}

// Clones one row per effect group of the current level. Groups with a non-zero Extra become skill
// rows with only a description; the others become attribute rows, which may also show the next
// level's value.
void UIEquipInfo::SetAttributes(const EquipObj& equipObj, bool showUpLevelEffect) {
    const LevelVO& row = equipObj.GetLevelData();
    std::vector<const BuffGroup*> attributes, skills;
    for (const BuffGroup& group : row.Function) (group.Extra != 0 ? skills : attributes).push_back(&group);
    const EquipVO* vo = equipObj.GetVO();
    const LevelVODictionary& levels = Singleton<LevelVODictionary>::Dock();
    const LevelVO* top = vo ? levels.GetMaxLevel(vo->LevelGroup) : nullptr;
    // The next level's groups are filtered by the same Extra test as the current ones, because the
    // two lists are matched by position below. Filtering only one of them would pair an attribute
    // with the wrong next value.
    std::vector<const BuffGroup*> nextAttributes;
    if (vo)
        for (const BuffGroup& group : levels.GetLevelVOByGroupIdAndLevel(vo->LevelGroup, equipObj.Level + 1).Function)
            if (group.Extra == 0) nextAttributes.push_back(&group);
    std::shared_ptr<engine::Sequence> sequence = showUpLevelEffect ? engine::Sequence::Create() : nullptr;
    engine::GameObject* pref = AttributesItemPref.get();
    for (std::size_t i = 0; i < attributes.size() && pref; ++i) {
        engine::GameObject* item = GameObjectExtension::Clone(pref, pref->transform().parent(), true);
        if (!item) continue;
        InfoGOs.emplace_back(item);
        const std::string text = attributes[i]->Describe != 0 ? Text(attributes[i]->Describe) : std::string();
        const bool marked = text.find('#') != std::string::npos;
        PP::SetText(item, "curValue", AttributeText(text, attributes[i]->Values));
        // A next value is shown only below the group's top level and only for a description with a
        // mark, since a text without one has no number that could rise.
        const bool rises = top && equipObj.Level < top->Level && marked;
        if (!rises) {
            ShowAt(item, "nextValue", false);
            ShowAt(item, "arrow", false);
            ShowAt(item, "addSign", false);
            continue;
        }
        // Only Values[1] is shown, the number that fills the first mark. If this level has three
        // attributes and the next has two, the third row gets an empty next value.
        const BuffGroup* next = i < nextAttributes.size() ? nextAttributes[i] : nullptr;
        PP::SetText(item, "nextValue", next && next->Values.size() > 1 ? std::to_string(next->Values[1]) : std::string());
        // With the effect on, the arrow and next value are hidden while the current value shakes,
        // then come back at 0.3 seconds. All rows are inserted at time 0, so they move together.
        if (sequence) {
            ShowAt(item, "arrow", false);
            ShowAt(item, "nextValue", false);
            ShowAt(item, "addSign", true);
            if (engine::GameObject* value = PP::Find(item, "curValue"))
                sequence->Insert(0.f, engine::Tweens::ShakeScale(value->transform(), 0.3f, engine::Vector3(1.f), 10, 90.f, true));
            // The callback keeps a Ref and tests it, as the row may have been destroyed by another
            // redraw before the 0.3 seconds are over.
            engine::Ref<engine::GameObject> shown = item;
            sequence->InsertCallback(0.3f, [shown] {
                if (engine::GameObject* g = shown.get()) {
                    ShowAt(g, "arrow", true);
                    ShowAt(g, "nextValue", true);
                }
            });
        } else {
            ShowAt(item, "arrow", true);
            ShowAt(item, "nextValue", true);
            ShowAt(item, "addSign", false);
        }
    }
    if (engine::GameObject* skillPref = SkillStateItemPref.get())
        for (const BuffGroup* group : skills) {
            engine::GameObject* item = GameObjectExtension::Clone(skillPref, skillPref->transform().parent(), true);
            if (!item) continue;
            InfoGOs.emplace_back(item);
            PP::SetText(item, "introduction", group->Describe != 0 ? Text(group->Describe) : std::string());
        }
    if (sequence) {
        // Kept in the member so that the next ShowWeapon, Hide or the destructor can kill the
        // effect while it is still playing.
        rowsEffect_ = sequence;
        sequence->Play();
    }
}

void UIEquipInfo::SetExpendView(const EquipObj& equipObj) {
    const EquipVO* vo = equipObj.GetVO();
    // The fragment kind shown follows the item's equip point, whereas ShowWeapon converts the
    // level row's CardType for the button. A point outside 0 to 2, or no record, gives None: zero
    // held and no icon.
    const RecordType fragment = FragmentOf(vo ? vo->EquipPoint : -1);
    const std::int32_t held = fragment == RecordType::None ? 0 : RecordCentre::CheckRecord(fragment, 0);
    const LevelVO& row = equipObj.GetLevelData();
    // Only the held amount turns red, and only when short: 3 held of 5 gives a red 3 followed by
    // "/5", while 5 of 5 stays plain.
    if (engine::Text* label = upgradeExFrNumTx.get())
        label->SetText(held < row.Card ? fmt::format("<color=red>{0}</color>/{1}", held, row.Card)
                                       : fmt::format("{0}/{1}", held, row.Card));
    if (engine::Image* image = upgradeExpandFragmentsIconIm.get())
        PP::SetSprite(&image->gameObject(), ".",
                      fragment == RecordType::None ? std::string() : "icon_" + RecordTypes::Name(fragment));
    if (engine::Text* label = upgradeExEconomyNumTx.get())
        label->SetText(RecordCentre::CheckRecord(RecordType::Coin, 0) < row.Coin ? fmt::format("<color=red>{0}</color>", row.Coin)
                                                                                  : fmt::format("{0}", row.Coin));
}

void UIEquipInfo::UpLevelEquipment(engine::GameObject*) {
    // A local copy of the shared pointer keeps the item alive through the payment and the redraw,
    // which assigns CurShowEquipObj again.
    const Item item = CurShowEquipObj;
    // A refused payment leaves the popup as it was: no redraw, no effect and no lobby refresh.
    if (!Singleton<EquipSystem>::Dock().PayAndLevelUp(item)) return;
    ShowWeapon(item, CurShowState, true);
    if (UILobby* lobby = GetPage<UILobby>()) lobby->RefreshLevelUp();
}

void UIEquipInfo::ReplaceFrom(engine::GameObject*) {
    const std::int32_t* hero = std::any_cast<std::int32_t>(&m_data);
    if (!hero) {
        engine::log::Info("[UI] UIEquipInfo: replace without a hero; nothing to do");
        return;
    }
    UIEquipDoom::OpenReplace(*hero, CurShowEquipObj);
}

std::optional<UIEquipInfo::ReplaceData> UIEquipInfo::Replacement() const {
    // Two forms of page data are accepted: ReplaceData, as OpenReplaceTo passes it, and the bag's
    // array. For the array, both elements must hold exactly the expected types, or the result is
    // empty.
    if (const ReplaceData* data = std::any_cast<ReplaceData>(&m_data)) return *data;
    // The bag's own page data: [hero unit id, item being replaced].
    if (const auto* array = std::any_cast<UIEquipDoom::PageArray>(&m_data); array && array->size() >= 2) {
        const std::int32_t* hero = std::any_cast<std::int32_t>(&(*array)[0]);
        const Item* item = std::any_cast<Item>(&(*array)[1]);
        if (hero && item) return ReplaceData{*hero, *item};
    }
    return std::nullopt;
}

void UIEquipInfo::ReplaceTo(engine::GameObject*) {
    if (const std::optional<ReplaceData> data = Replacement(); data && data->replaced && CurShowEquipObj) {
        // The swap is made before ClosePage, so that the save in Hide already includes it. The
        // popup closes in either case, even when there was nothing to swap.
        Singleton<EquipSystem>::Dock().ReplaceHeroEquip(data->heroId, data->replaced, CurShowEquipObj);
        if (UILobby* lobby = GetPage<UILobby>()) lobby->RefreshLevelUp();
    } else {
        engine::log::Info("[UI] UIEquipInfo: replace confirmed without a hero and a worn item; closed");
    }
    ClosePage<UIEquipInfo>();
}

void UIEquipInfo::ClearTempGos() {
    for (const engine::Ref<engine::GameObject>& row : InfoGOs)
        if (engine::GameObject* go = row.get()) GameObjectExtension::Destroy(go);
    InfoGOs.clear();
    // Letting go of the item here means a hidden popup does not keep it alive.
    CurShowEquipObj.reset();
}

RecordType UIEquipInfo::ConvertRecordTypeFromConfig(std::int32_t type) { return EquipSystem::ConvertRecordTypeFromConfig(type); }

} // namespace KV
