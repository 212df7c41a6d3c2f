/*
 * Fills a popup with the magics and components of one world by cloning two hidden template items.
 * Awake finds the parts and wires the clicks, Active plays the opening scale, and ShowWorldInfo
 * rebuilds the lists and books FitAreas for the next frame. The clones are kept in infoUIGos,
 * which is emptied before each refill and on Hide. Parts are held as Refs and tested before use,
 * so a template lacking some of them still shows the rest.
 */
#include "ui/lobby/mapinfo/UIMapStateInfo.h"

#include <algorithm>

#include "core/hub/SingletonHub.h"
#include "core/media/SpriteDictionary.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

constexpr const char* Page = "[UI] UIMapStateInfo";
constexpr const char* ContentPath = "MapStateInfo/View/Content";

std::string Language(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

// Passes a null root through as null, so lookups can be chained from a part that was not found.
engine::Transform* Find(engine::Transform* root, const std::string& path) { return root ? root->Find(path) : nullptr; }

engine::GameObject* Object(engine::Transform* root, const std::string& path) {
    engine::Transform* t = Find(root, path);
    return t ? &t->gameObject() : nullptr;
}

// Null for a plain Transform as well as for none, so callers test the result before sizing
// anything.
engine::RectTransform* Rect(engine::Transform* t) { return t ? dynamic_cast<engine::RectTransform*>(t) : nullptr; }

void Shown(engine::Transform* t, bool on) {
    if (t) t->gameObject().SetActive(on);
}

// The magic's level 0 record, or its level 1 record.
const MagicVO* MagicRecord(std::int32_t magicId) {
    const MagicVODictionary& magics = Singleton<MagicVODictionary>::Dock();
    if (const MagicVO* record = magics.GetMagicVOByMagicId(magicId, 0)) return record;
    return magics.GetMagicVOByMagicId(magicId, 1);
}

} // namespace

UIMapStateInfo::UIMapStateInfo()
    : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}

// The timer callback and the tweens work on this page's parts, so both are stopped before the
// members go.
UIMapStateInfo::~UIMapStateInfo() {
    qo_Timer::Cancel(&fitHandle_);
    for (const engine::TweenPtr& tween : {panelTween_, scrollTween_})
        if (tween) tween->Kill();
}

void UIMapStateInfo::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    engine::Transform* root = transform();
    if (engine::GameObject* bg = Object(root, "BG"))
        UIBaseTrigger::Get(bg)->onClick.Set([this](engine::GameObject*) { WQUIPage::ClosePage(this); });
    // The remaining paths hang below the panel. Without it body is null, and each lookup from body
    // gives null too.
    panel = Object(root, "Panel");
    engine::Transform* body = panel ? &panel->transform() : nullptr;
    ContentPanel = Find(body, ContentPath);
    magicInfoBref = Object(body, std::string(ContentPath) + "/MiBao/Content/MagicItem");
    miBaoInfoParentRect = Find(body, std::string(ContentPath) + "/MiBao");
    compInfoPref = Object(body, std::string(ContentPath) + "/Component/Content/CompItem");
    compInfoParentRect = Find(body, std::string(ContentPath) + "/Component");
    // The two items serve only as patterns for Instantiate. They stay hidden, and ShowWorldInfo
    // activates each clone itself.
    if (magicInfoBref) magicInfoBref->SetActive(false);
    if (compInfoPref) compInfoPref->SetActive(false);
    magicDetailDis = Object(root, "MagicProperty");
    if (magicDetailDis) {
        magicDetailDisText = magicDetailDis->GetComponentInChildren<engine::Text>(true);
        // The bubble closes on a click on itself; Active and ShowWorldInfo hide it too, so it does
        // not carry over from an earlier world.
        UIBaseTrigger::Get(magicDetailDis.get())->onClick.Set([this](engine::GameObject*) {
            if (magicDetailDis) magicDetailDis->SetActive(false);
        });
        magicDetailDis->SetActive(false);
    }
    // This only warns. The count of 4 matches the children that ShowWorldInfo switches by
    // position, and it leaves them alone when there are fewer.
    if (!ContentPanel || ContentPanel->childCount() < 4 || !magicInfoBref || !compInfoPref || !magicDetailDis)
        engine::log::Warning("{}: the template lacks parts of \"Panel/{}\" or \"MagicProperty\"", Page, ContentPath);
}

void UIMapStateInfo::Active() {
    WQUIPage::Active();
    if (panel) {
        // When the page is shown again within the 0.3 s of the last opening, the old tween has to
        // stop first, or two tweens would write the same scale.
        if (panelTween_) panelTween_->Kill();
        engine::Transform& t = panel->transform();
        t.SetLocalScale(engine::Vector3(0.f));
        panelTween_ = engine::Tweens::Scale(t, 1.f, PanelScaleTime);
    }
    if (magicDetailDis) magicDetailDis->SetActive(false);
}

// Cancelling the pending fit keeps it from running on a list that has just been emptied.
void UIMapStateInfo::Hide() {
    ClearItems();
    qo_Timer::Cancel(&fitHandle_);
    WQUIPage::Hide();
}

// A Ref may have lost its object already, so it is tested before Destroy. The templates are not in
// the list and survive for the next fill.
void UIMapStateInfo::ClearItems() {
    for (const auto& item : infoUIGos)
        if (engine::GameObject* go = item.get()) engine::Object::Destroy(go);
    infoUIGos.clear();
}

// World 3 collects the lists of worlds 0, 1 and 2. World 0 collects nothing, so everything it
// lists counts as new. An entry listed by several worlds is kept once.
UIMapStateInfo::Known UIMapStateInfo::KnownBefore(std::int32_t world) {
    Known known;
    const WorldVODictionary& worlds = Singleton<WorldVODictionary>::Dock();
    for (std::int32_t id = 0; id < world; ++id) {
        const WorldVO& record = worlds.GetWorldInfoById(id);
        known.magics.insert(record.Magics.begin(), record.Magics.end());
        known.comps.insert(record.Comps.begin(), record.Comps.end());
    }
    return known;
}

std::string UIMapStateInfo::ComponentLine(std::int32_t componentId) {
    const ComponentVO* record = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(componentId);
    if (!record) return {};
    // The clamp keeps the index inside the four colours: quality 7 takes the last, index 3, and -1
    // takes the first.
    const std::size_t quality =
        static_cast<std::size_t>(std::clamp(record->Quality, 0, static_cast<int>(compQualityColor.size()) - 1));
    std::string line = "<color=" + compQualityColor[quality] + ">[" + Language(record->Name) + "]</color> ";
    if (!record->Describe.empty()) line += Language(record->Describe.front());
    return line;
}

// Can be called again on an open page: the old items go first, then both lists are built, the
// headings set and the fit booked.
void UIMapStateInfo::ShowWorldInfo(std::int32_t world) {
    ClearItems();
    if (magicDetailDis) magicDetailDis->SetActive(false);
    const WorldVO& record = Singleton<WorldVODictionary>::Dock().GetWorldInfoById(world);
    const Known known = KnownBefore(world);

    if (magicInfoBref) {
        // Clones join the template's own parent, so they line up where the template stands.
        engine::Transform* parent = magicInfoBref->transform().parent();
        // Counts the items made, not the positions in Magics. With the second of three records
        // missing, the others get 0 and 1, which keeps the index in step with the place on screen
        // that ShowMagicDetail derives from it.
        int index = 0;
        for (std::int32_t magicId : record.Magics) {
            const MagicVO* magic = MagicRecord(magicId);
            if (!magic) {
                engine::log::Info("{}: world {} lists magic {}, which has no record", Page, world, magicId);
                continue;
            }
            engine::GameObject* item = engine::Object::Instantiate(*magicInfoBref, parent);
            if (!item) continue;
            item->SetActive(true);
            engine::Transform* t = &item->transform();
            if (engine::Transform* face = Find(t, "BG/Face")) {
                if (auto* image = face->gameObject().GetComponent<engine::Image>())
                    image->SetSprite(SpriteDictionary::GetUISprite("magic_" + std::to_string(magic->Icon)));
                // The handler needs the index of its own item, so it captures this copy while the
                // counter moves on. The picture is held as a Ref because ClearItems can destroy
                // it.
                const int at = index;
                engine::Ref<engine::Transform> faceRef(face);
                UIBaseTrigger::Get(&face->gameObject())->onClick.Set([this, magicId, at, faceRef](engine::GameObject*) {
                    ShowMagicDetail(magicId, at, faceRef.get());
                });
            }
            if (engine::GameObject* name = Object(t, "Name"))
                if (auto* label = name->GetComponent<engine::Text>()) label->SetText(Language(magic->Name));
            Shown(Find(t, "NewSign"), !known.magics.contains(magicId));
            infoUIGos.emplace_back(item);
            ++index;
        }
    }
    if (compInfoPref) {
        engine::Transform* parent = compInfoPref->transform().parent();
        for (std::int32_t compId : record.Comps) {
            // Checked before cloning, so an entry without a record leaves no empty row;
            // ComponentLine would return an empty string for it.
            if (!Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(compId)) {
                engine::log::Info("{}: world {} lists component {}, which has no record", Page, world, compId);
                continue;
            }
            engine::GameObject* item = engine::Object::Instantiate(*compInfoPref, parent);
            if (!item) continue;
            item->SetActive(true);
            const std::string line = ComponentLine(compId);
            if (auto* label = item->GetComponent<engine::Text>()) label->SetText(line);
            // The same line goes to the item's own text and to the one on its third child, where
            // present. Both have to change together.
            engine::Transform* t = &item->transform();
            if (engine::Transform* child = t->childCount() > 2 ? t->GetChild(2) : nullptr)
                if (auto* label = child->gameObject().GetComponent<engine::Text>()) label->SetText(line);
            Shown(Find(t, "NewSign"), !known.comps.contains(compId));
            infoUIGos.emplace_back(item);
        }
    }
    // Children 0 and 1 follow the magics, 2 and 3 the components, so an empty list hides its whole
    // pair. Reordering the template's children would break this.
    if (engine::Transform* content = ContentPanel.get(); content && content->childCount() >= 4) {
        Shown(content->GetChild(0), !record.Magics.empty());
        Shown(content->GetChild(1), !record.Magics.empty());
        Shown(content->GetChild(2), !record.Comps.empty());
        Shown(content->GetChild(3), !record.Comps.empty());
    }
    // The callback holds a raw this, so it first asks life_, which ends with the page, whether the
    // page still exists.
    std::weak_ptr<int> alive = life_;
    qo_Timer::NextFrameExecute(qo_Timer::Callback([this, alive] {
                                   if (!alive.expired()) FitAreas();
                               }, "UIMapStateInfo.FitAreas"),
                               &fitHandle_);
}

// Runs a frame after the fill because it reads the height of each area's first child, which the
// new items have to settle first.
void UIMapStateInfo::FitAreas() {
    for (engine::Transform* area : {miBaoInfoParentRect.get(), compInfoParentRect.get()}) {
        engine::RectTransform* rect = Rect(area);
        engine::RectTransform* first = rect && rect->childCount() > 0 ? Rect(rect->GetChild(0)) : nullptr;
        // The width stays; only the height is taken from the content.
        if (first) rect->SetSizeDelta({rect->sizeDelta().x, first->rect().height});
    }
    engine::ScrollRect* scroll = panel ? panel->GetComponentInChildren<engine::ScrollRect>(true) : nullptr;
    if (!scroll) return;
    // A second fill within the 0.5 s slide would otherwise leave two tweens moving one list. The
    // new slide starts again from 0, the bottom end, and runs to 1.
    if (scrollTween_) scrollTween_->Kill();
    scroll->SetVerticalNormalizedPosition(0.f);
    engine::Ref<engine::ScrollRect> ref(scroll);
    auto tween = engine::Tweens::Float(0.f, 1.f, ScrollTime, [ref](float v) {
        if (engine::ScrollRect* s = ref.get()) s->SetVerticalNormalizedPosition(v);
    });
    tween->SetEase(engine::Ease::InCubic);
    scrollTween_ = tween;
}

// Sizes the shared bubble, sets its text, places it at the face and shows it last, so it appears
// already filled. Without a record or a bubble nothing changes.
void UIMapStateInfo::ShowMagicDetail(std::int32_t magicId, int index, engine::Transform* face) {
    const MagicVO* magic = MagicRecord(magicId);
    if (!magicDetailDis || !magic) return;
    const std::string text = Language(magic->Describe);
    engine::Transform& bubbleRoot = magicDetailDis->transform();
    engine::RectTransform* bubble = bubbleRoot.childCount() > 0 ? Rect(bubbleRoot.GetChild(0)) : nullptr;
    if (bubble) {
        auto* fitter = bubble->gameObject().GetComponent<engine::ContentSizeFitter>();
        // The fixed size needs the fitter's width rule off, or the fitter would set the width
        // again. The other branch turns the rule back on, since one bubble serves long and short
        // texts in turn.
        if (text.size() >= LongDescription) {
            bubble->SetSizeDelta({BubbleWidth, BubbleHeight});
            if (fitter) fitter->horizontalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
        } else if (fitter) {
            fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        }
    }
    if (magicDetailDisText) magicDetailDisText->SetText(text);
    if (bubble) {
        if (face) bubble->SetPosition(face->position());
        // Indexes 2, 5, 8 and so on, the third of each three, pin the bubble's top right corner so
        // it opens to the left; the others pin the top left corner and open to the right.
        bubble->SetPivot((index + 1) % 3 == 0 ? engine::Vector2(1.f, 1.f) : engine::Vector2(0.f, 1.f));
    }
    magicDetailDis->SetActive(true);
}

} // namespace KV
