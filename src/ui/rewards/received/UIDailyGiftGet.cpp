/*
 * Fills the received-items popup and animates it. Awake looks up the two entry templates, hides
 * them and wires the closing taps; Active starts the spin and the growth of the panel.
 * ShowGetItems turns a list of granted items into cloned entries and puts off the sizing and
 * scrolling to the next frame. It clones the templates, so Awake has to run before it. Entries are
 * tracked in infoUIGos until the next list or Hide destroys them, and tweens in tweens_ until they
 * end or the page is destroyed.
 */
#include "ui/rewards/received/UIDailyGiftGet.h"

#include <deque>
#include <string>
#include <utility>

#include "core/collections/Delegate.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/SpriteDictionary.h"
#include "data/store/RecordType.h"
#include "data/tables/drop/DropDetailVO.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/EquipVO.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/unit/UnitVO.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UnitPortrait.h"
#include "uikit/language/UILanguageChange.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

// The values of HarvestItem::Type that ShowGetItems turns into entries; an item of another type
// adds nothing to the list.
constexpr std::int32_t RecordItem = 1;
constexpr std::int32_t UnitCardItem = 2;
constexpr std::int32_t DropDetailItem = 3;
// A RewardType whose entry is still cloned and tracked, but switched off, so the player doesn't
// see it.
constexpr std::int32_t HiddenDrop = 1000;

engine::Transform* Find(engine::GameObject* go, const char* path) { return go ? go->transform().Find(path) : nullptr; }

void SetActive(engine::GameObject* go, const char* path, bool active) {
    if (engine::Transform* t = Find(go, path)) t->gameObject().SetActive(active);
}

void SetText(engine::GameObject* go, const char* path, const std::string& text) {
    engine::Transform* t = Find(go, path);
    if (auto* label = t ? t->gameObject().GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

// An empty sprite name clears the image, so a clone doesn't go on showing the template's picture.
void SetPicture(engine::GameObject* go, const char* path, const std::string& sprite) {
    engine::Transform* t = Find(go, path);
    if (auto* image = t ? t->gameObject().GetComponent<engine::Image>() : nullptr)
        image->SetSprite(sprite.empty() ? nullptr : SpriteDictionary::GetUISprite(sprite));
}

// Takes 64 bits because merged drop details can add up to more than one item's 32-bit value.
std::string Count(std::int64_t value) { return "X" + std::to_string(value); }

// The member name of a record type, or the number when the value has none.
std::string RecordName(std::int32_t id) {
    std::string name = RecordTypes::Name(static_cast<RecordType>(id));
    return name.empty() ? std::to_string(id) : name;
}

// Null when the table has no detail of this id; callers must test it.
const DropDetailVO* Detail(std::int32_t id) { return Singleton<DropVODictionary>::Dock().GetDropDetailVOByID(id); }

} // namespace

UIDailyGiftGet::UIDailyGiftGet()
    : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}

// The spin loops without end, so it has to be killed here or it would go on after the page is
// gone. The pending layout step is dropped for the same reason.
UIDailyGiftGet::~UIDailyGiftGet() {
    for (const auto& tween : tweens_)
        if (tween) tween->Kill();
    layoutHandle_.Cancel();
}

std::string UIDailyGiftGet::GetUnitUiSpriteIconName(const UnitVO& vo) { return UnitPortrait::SpriteName(vo) + "_show"; }

// RewardType decides how the value fields are read: 17 with RewardValue 7 gives "fragments-7",
// while 18 looks the equipment up by both values and uses its icon number. An empty result means
// no picture, which SetPicture accepts.
std::string UIDailyGiftGet::DropPicture(const DropDetailVO& detail) {
    switch (detail.RewardType) {
    case 12: return "icon_" + RecordTypes::Name(RecordType::EquipFrag0);
    case 13: return "icon_" + RecordTypes::Name(RecordType::EquipFrag1);
    case 14: return "icon_" + RecordTypes::Name(RecordType::EquipFrag2);
    case 15: return "icon_" + RecordTypes::Name(RecordType::HeroFrag);
    case 17: return "fragments-" + std::to_string(detail.RewardValue);
    case 18: {
        const EquipVO* equip =
            Singleton<EquipVODictionary>::Dock().GetBuffInfoByWeaponIDQuality(detail.RewardValue, detail.RewardValue2);
        return equip ? "equip_" + std::to_string(equip->Icon) : std::string();
    }
    default: return {};
    }
}

// Must read the fields in step with DropPicture and SameKind: where RewardValue is part of the
// picture (17), the amount is in RewardValue2; for 12 to 15 RewardValue is itself the amount. Type
// 18 is one piece per item.
std::int32_t UIDailyGiftGet::DropAmount(const DropDetailVO& detail) {
    switch (detail.RewardType) {
    case 12:
    case 13:
    case 14:
    case 15: return detail.RewardValue;
    case 17: return detail.RewardValue2;
    case 18: return 1;
    default: return 0;
    }
}

// Compares only what identifies the reward, not its amount. Two details of type 15 with
// RewardValue 10 and 5 are one kind; two of type 17 need the same RewardValue. Types not listed
// are never merged, not even with themselves.
bool UIDailyGiftGet::SameKind(const DropDetailVO& a, const DropDetailVO& b) {
    if (a.RewardType != b.RewardType) return false;
    switch (a.RewardType) {
    case 12:
    case 13:
    case 14:
    case 15: return true;
    case 17: return a.RewardValue == b.RewardValue;
    case 18: return a.RewardValue == b.RewardValue && a.RewardValue2 == b.RewardValue2;
    default: return false;
    }
}

void UIDailyGiftGet::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    engine::Transform* root = transform();
    // Holds the page weakly, so a tap handler neither keeps the page alive nor touches one that is
    // gone.
    auto close = [self = weak_from_this()](engine::GameObject*) {
        if (auto page = self.lock()) WQUIPage::ClosePage(page.get());
    };
    if (engine::Transform* bg = root ? root->Find("BG") : nullptr) UIBaseTrigger::Get(&bg->gameObject())->onClick.Set(close);
    if (engine::Transform* button = root ? root->Find("Panel/Button") : nullptr)
        UIBaseTrigger::Get(&button->gameObject())->onClick.Set(close);
    engine::Transform* panelTF = root ? root->Find("Panel") : nullptr;
    panel = panelTF ? &panelTF->gameObject() : nullptr;
    if (engine::Transform* t = root ? root->Find("Panel/Box/View/Content/SubContent1/Content/WealthItem") : nullptr)
        WealthItemPref = &t->gameObject();
    if (engine::Transform* t = root ? root->Find("Panel/Box/View/Content/SubContent1/Content/UnitFragmentItem") : nullptr)
        UnitFragmentItemPref = &t->gameObject();
    // The templates sit inside the visible content, so they are switched off; ShowGetItems
    // switches each clone on again.
    for (engine::GameObject* pref : {WealthItemPref.get(), UnitFragmentItemPref.get()})
        if (pref) pref->SetActive(false);
    ContentParentRect = root ? root->Find("Panel/Box/View/Content/SubContent1") : nullptr;
    ShowTitle();
    // The delegate holds a bare this, and the language event can outlast the page. life_ dies with
    // the page, so the expired token stops the call before a member is touched.
    std::weak_ptr<char> alive = life_;
    UILanguageChange::ChangeLanguageEvent().Add(Delegate<>([this, alive] {
        if (!alive.expired()) ShowTitle();
    }));
}

// Shows the title picture of the current language. For a language not listed, both pictures stay
// as they were.
void UIDailyGiftGet::ShowTitle() {
    engine::GameObject* p = panel.get();
    switch (LanguageVODictionary::Area) {
    case LanguageArea::SimpleChinese:
    case LanguageArea::TraditionalChinese:
        SetActive(p, "Title/CH", true);
        SetActive(p, "Title/EN", false);
        break;
    case LanguageArea::English:
        SetActive(p, "Title/EN", true);
        SetActive(p, "Title/CH", false);
        break;
    default: break;
    }
}

void UIDailyGiftGet::Active() {
    WQUIPage::Active();
    if (engine::Transform* image = transform() ? transform()->Find("Image") : nullptr) {
        // Each opening starts from angle zero, not from where the last spin left off.
        image->SetLocalEulerAngles(engine::Vector3(0.f));
        // Incremental loops add to the last angle instead of jumping back: 179.99 degrees every 5
        // s, so about one full turn in 10 s.
        auto spin = engine::Tweens::LocalRotate(*image, engine::Vector3(0.f, 0.f, -179.99f), SpinTime,
                                                engine::RotateMode::FastBeyond360);
        spin->SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Incremental);
        Keep(spin);
    }
    if (panel) {
        // The tween runs from the current scale to 1, so the scale is set to zero first.
        panel->transform().SetLocalScale(engine::Vector3(0.f));
        Keep(engine::Tweens::Scale(panel->transform(), 1.f, GrowTime));
    }
}

void UIDailyGiftGet::Hide() {
    DestroyEntries();
    infoUIGos.reset();
    WQUIPage::Hide();
}

// infoUIGos is null before the first list and after Hide. Each reference is tested, since an entry
// may already have been destroyed along with its parent.
void UIDailyGiftGet::DestroyEntries() {
    if (!infoUIGos) return;
    for (auto& entry : *infoUIGos)
        if (entry) GameObjectExtension::Destroy(entry.get());
    infoUIGos->clear();
}

void UIDailyGiftGet::ShowGetItems(const std::vector<HarvestItem>& harvestItems) {
    DestroyEntries();
    infoUIGos = std::make_unique<std::vector<engine::Ref<engine::GameObject>>>();
    // Works on a copy, because merging erases items further down the list and the caller's vector
    // must stay as it is.
    std::deque<HarvestItem> queue(harvestItems.begin(), harvestItems.end());
    while (!queue.empty()) {
        // Copied, not referenced: pop_front destroys the front element.
        const HarvestItem item = queue.front();
        queue.pop_front();
        if (item.Value <= 0) continue;
        engine::GameObject* entry = nullptr;
        switch (item.Type) {
        case DropDetailItem: {
            const DropDetailVO* detail = Detail(item.Id);
            // Widened before multiplying, so the product can't overflow 32 bits. Two items of a
            // type 15 detail with RewardValue 10 count 20; a later single item of a type 15 detail
            // with RewardValue 5 raises that to 25, shown as "X25".
            std::int64_t count = detail ? static_cast<std::int64_t>(item.Value) * DropAmount(*detail) : 0;
            if (detail) {
                // Draws all later items of the same kind into this entry, so the merged entry
                // stands where its first item stood.
                for (auto it = queue.begin(); it != queue.end();) {
                    const DropDetailVO* other = it->Type == DropDetailItem ? Detail(it->Id) : nullptr;
                    if (other && SameKind(*detail, *other)) {
                        count += static_cast<std::int64_t>(it->Value) * DropAmount(*other);
                        // erase returns the next item, so the iterator moves on only in the other
                        // branch.
                        it = queue.erase(it);
                    } else {
                        ++it;
                    }
                }
            }
            // An id without a detail still gets an entry, with no picture and "X0".
            entry = GameObjectExtension::Clone(UnitFragmentItemPref.get(), true);
            // This break leaves the switch, not the loop: entry stays null, is not tracked, and
            // the next item follows.
            if (!entry) break;
            entry->SetActive(true);
            SetPicture(entry, "BG/Face", detail ? DropPicture(*detail) : std::string());
            SetText(entry, "BG/count/Text", Count(count));
            // Drop details have no name label or mark; both belong to the unit cards, which use
            // the same template.
            SetActive(entry, "Name", false);
            SetActive(entry, "BG/Face/mark", false);
            if (detail && detail->RewardType == HiddenDrop) entry->SetActive(false);
            break;
        }
        case UnitCardItem: {
            const UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(item.Id);
            entry = GameObjectExtension::Clone(UnitFragmentItemPref.get(), true);
            if (!entry) break;
            entry->SetActive(true);
            SetText(entry, "Name", Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(vo.Name));
            SetPicture(entry, "BG/Face", GetUnitUiSpriteIconName(vo));
            SetText(entry, "BG/count/Text", Count(item.Value));
            SetActive(entry, "BG/Face/mark", vo.isHeroCreatureUnitVO());
            break;
        }
        case RecordItem: {
            entry = GameObjectExtension::Clone(WealthItemPref.get(), true);
            if (!entry) break;
            entry->SetActive(true);
            // The one name serves as label and as picture key, so a record type needs a sprite
            // called "icon_" plus its name.
            const std::string name = RecordName(item.Id);
            SetText(entry, "Name", name);
            SetPicture(entry, "BG/Face", "icon_" + name);
            SetText(entry, "BG/count/Text", Count(item.Value));
            break;
        }
        default: break;
        }
        if (entry) infoUIGos->push_back(entry);
    }
    // Drops a step still waiting from an earlier call, so two lists in one frame lead to one
    // layout pass.
    layoutHandle_.Cancel();
    // Put off by a frame because it reads the height of the first child, which has to be laid out
    // with the new entries first.
    qo_Timer::NextFrameExecute(qo_Timer::Callback([self = weak_from_this()] {
                                   auto page = self.lock();
                                   if (!page) return;
                                   auto& gift = static_cast<UIDailyGiftGet&>(*page);
                                   auto* rect = dynamic_cast<engine::RectTransform*>(gift.ContentParentRect.get());
                                   // The section takes the height of its first child and keeps its
                                   // own width, so the scroll range matches the entries.
                                   if (rect && rect->childCount() > 0) {
                                       if (auto* first = dynamic_cast<engine::RectTransform*>(rect->GetChild(0)))
                                           rect->SetSizeDelta({rect->sizeDelta().x, first->rect().height});
                                   }
                                   engine::Transform* box = gift.panel ? gift.panel->transform().Find("Box") : nullptr;
                                   auto* scroll = box ? box->gameObject().GetComponent<engine::ScrollRect>() : nullptr;
                                   if (!scroll) return;
                                   scroll->SetVerticalNormalizedPosition(ScrollStart);
                                   // Glides from 0.6 to 1, the top of the list, in half a second.
                                   // The reference is tested at each step in case the scroll view
                                   // goes away meanwhile.
                                   auto tween = engine::Tweens::Float(ScrollStart, 1.f, ScrollTime, [ref = engine::Ref<engine::ScrollRect>(scroll)](float v) {
                                       if (ref) ref->SetVerticalNormalizedPosition(v);
                                   });
                                   tween->SetEase(engine::Ease::Linear);
                                   gift.Keep(tween);
                               }),
                               &layoutHandle_);
}

// Forgets ended tweens before adding one, so the list doesn't grow with every opening.
void UIDailyGiftGet::Keep(std::shared_ptr<engine::Tween> tween) {
    std::erase_if(tweens_, [](const std::shared_ptr<engine::Tween>& t) { return !t || !t->IsActive(); });
    tweens_.push_back(std::move(tween));
}

} // namespace KV
