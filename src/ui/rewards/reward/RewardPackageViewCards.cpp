/*
 * Builds the cards of a reward package from one shared card prefab, filling the children a kind of
 * card uses and hiding the others. Taking a card goes in two steps: its click passes the card and
 * a confirm action to SelectPackageCard, and that action later calls the Confirm method for the
 * kind of offer. The handlers run long after the builder has returned, so they capture the reward,
 * the offered item and a Ref to the card, and reach the page through Guarded. Children are found
 * by path and a missing one is skipped, so the path strings must agree with the prefab.
 */
#include "ui/rewards/reward/RewardPackageView.h"

#include <cmath>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/units/base/IUnitReadout.h"
#include "battle/units/base/AUnitComponent.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/tables/item/ComponentVO.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/MagicVO.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "progression/run/Reward.h"
#include "contracts/IUnitSheets.h"
#include "contracts/Services.h"
#include "uikit/trigger/UIBaseTrigger.h"

// The cards of the package view: units, components meant for a unit, components for
// the deploy bench, and magics, and the description lines of component cards.

namespace KV {
namespace {

// Null for a missing card as well as a missing child. The helpers below pass that on, so a builder
// can go on when the prefab lacks a part.
engine::Transform* At(engine::GameObject* card, const char* path) {
    return card ? card->transform().Find(path) : nullptr;
}

template <typename T>
T* Get(engine::GameObject* card, const char* path) {
    engine::Transform* t = At(card, path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

void HideAt(engine::GameObject* card, const char* path) {
    if (engine::Transform* t = At(card, path)) t->gameObject().SetActive(false);
}

void ShowAt(engine::GameObject* card, const char* path, bool shown) {
    if (engine::Transform* t = At(card, path)) t->gameObject().SetActive(shown);
}

std::string Language(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

// The sprite of that name on the image (none for a name the atlas lacks), at its
// native size when asked.
void SetSprite(engine::Image* image, const std::string& name, bool nativeSize) {
    if (!image) return;
    image->SetSprite(name.empty() ? nullptr : SpriteDictionary::GetUISprite(name));
    // The native size comes from the sprite, so without one the image keeps the size it had.
    if (nativeSize && image->sprite()) image->SetNativeSize();
}

// A card text fitted to the language area, in font size 22, aligned middle-left when
// it is long.
void SetCardText(engine::Text* label, const std::string& text) {
    if (!label) return;
    bool leftAligned = false;
    // FitCardText reports through its second argument whether to align left. When it does not, the
    // label keeps the alignment it already has.
    label->SetText(UIReward::FitCardText(text, leftAligned));
    label->SetFontSize(22);
    if (leftAligned) label->SetAlignment(engine::TextAnchor::MiddleLeft);
}

void SetTextColour(engine::Text* label, const std::string& colour) {
    engine::Vector4 c(1.f);
    // A colour string that cannot be parsed leaves the label's colour as it was.
    if (label && engine::ParseTextColor(colour, c)) label->SetColor(c);
}

// A click on the card's face or on its "Content/ts" opens a sheet.
void OnFaceAndTips(engine::GameObject* card, const std::function<void()>& open) {
    // Each of the two triggers keeps its own copy of `open`, so whatever the callback captures by
    // pointer must stay valid for as long as the card can be clicked.
    for (const char* path : {"Content/Face", "Content/ts"})
        if (engine::Transform* t = At(card, path))
            UIBaseTrigger::Get(&t->gameObject())->onClick.Set([open](engine::GameObject*) { open(); });
}

void ShowUnitSheet(IUnit* unit) {
    IUnitSheets& links = Services::Get<IUnitSheets>();
    links.OnShowUnitProperty(unit, {}, false, {}, {});
}

// The slot row of a component card: one coloured slot per preset component of the
// unit, then one empty slot per free slot; the first child is the hidden template.
void FillSlots(engine::Transform* row, const IUnitReadout* unit, const std::array<std::string, 5>& sprites) {
    if (!row || row->childCount() == 0) return;
    engine::GameObject& slot = row->GetChild(0)->gameObject();
    // The template is hidden before the check for a unit, so a card without a placed unit shows no
    // slots at all instead of one stray template.
    slot.SetActive(false);
    if (!unit) return;
    std::vector<std::string> names;
    if (const std::vector<std::int32_t>* ids = unit->ReadPresetComponentIds()) {
        const ComponentVODictionary& table = Singleton<ComponentVODictionary>::Dock();
        for (std::int32_t id : *ids) {
            const ComponentVO* vo = table.GetComponentInfoByID(id);
            // The sprite table is shifted by one: entry 0 is the empty slot and entries 1 to 4 are
            // qualities 0 to 3. Quality 2 picks entry 3, quality 7 is clamped to 3 and picks entry
            // 4, and an id without a record becomes -1 and picks entry 0.
            const std::int32_t quality = vo ? std::clamp(vo->Quality, 0, 3) : -1;
            names.push_back(sprites[static_cast<std::size_t>(quality + 1)]);
        }
    }
    // With 4 slots and 3 preset components one empty slot is added. If there are more components
    // than slots, the number is negative, the loop does not run and every component still gets its
    // slot image.
    const std::int32_t free = unit->ReadComponentSlots() - static_cast<std::int32_t>(names.size());
    for (std::int32_t i = 0; i < free; ++i) names.push_back(sprites[0]);
    for (const std::string& name : names) {
        engine::GameObject* copy = GameObjectExtension::Clone(&slot, true);
        if (copy) SetSprite(copy->GetComponent<engine::Image>(), name, false);
    }
}

std::string QualityName(const std::string& colour, const std::string& name) {
    return "<color=" + colour + ">" + name + "</color>";
}

const std::string& Pick(const std::array<std::string, 4>& table, std::int32_t quality) {
    // Clamping keeps the index inside the four entries for a quality outside 0 to 3.
    return table[static_cast<std::size_t>(std::clamp(quality, 0, 3))];
}

} // namespace

void RewardPackageView::BuildUnitCard(IUnit* unit) {
    // Checked before the clone is made, so a unit that offers no readout leaves no half-filled
    // card among the package items. The record read below relies on it too.
    if (!IUnitReadout::Of(unit)) return;
    engine::GameObject* card = ClonePackageCard(page_.cardContentPre.get());
    if (!card) return;
    const UnitVO& vo = IUnitReadout::Of(unit)->ReadRecord();
    SetSprite(Get<engine::Image>(card, "Content/Face"), UIReward::GetUnitName(vo), true);
    HideAt(card, "Content/Face_BG2");
    if (auto* title = Get<engine::Text>(card, "Content/Title")) title->SetText(Language(vo.Name));
    HideAt(card, "Content/CannonPanel/Conten01");
    HideAt(card, "Content/CannonPanel/Conten02");
    SetCardText(Get<engine::Text>(card, "Content/CannonPanel/Content/Detail"), Language(vo.Synopsis));
    ShowAt(card, "Content/heroMark", vo.isHeroCreatureUnitVO());
    // The prefab carries two text panels. Unit cards write into CannonPanel and hide CompPanel;
    // component and magic cards do the opposite.
    HideAt(card, "Content/CompPanel/Content/SpecialDetailItem");
    HideAt(card, "Content/CompPanel");

    // Taken now and captured by value, so the confirm works on the reward this card was built for
    // even if page_.mReward has been replaced by then.
    RewardPtr reward = page_.mReward;
    engine::Ref<engine::GameObject> cardRef(card);
    // The click only selects. The inner action is handed to SelectPackageCard for the confirm
    // step, and it looks the card up again through the Ref, so ConfirmUnitCard may be given a null
    // card.
    UIBaseTrigger::Get(card)->onClick.Set(page_.Guarded([reward, unit, cardRef](UIReward& page, engine::GameObject*) {
        if (engine::GameObject* c = cardRef.get())
            page.PackageView().SelectPackageCard(c, page.cardGroup.get(),
                                                 page.Guarded([reward, unit, cardRef](UIReward& p) {
                                                     p.PackageView().ConfirmUnitCard(reward, unit, cardRef.get());
                                                 }));
    }));
    OnFaceAndTips(card, [unit] {
        engine::log::Debug("Reward card: showing the attributes");
        ShowUnitSheet(unit);
    });
}

void RewardPackageView::BuildUnitComponentCard(AUnitComponent* component) {
    // The reward is needed as well as the component, because it is asked below for the unit the
    // component is meant for.
    if (!component || !page_.mReward) return;
    engine::GameObject* card = ClonePackageCard(page_.cardContentPre.get());
    if (!card) return;
    const ComponentVO* record = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(component->ID());
    // Name, face and hero mark come from the unit table, so they do not depend on the reward
    // holding the unit. Only the slot row and the mounting view need the placed unit.
    const UnitVO target = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(component->ToSetUnit);
    IUnit* placed = page_.mReward->GetSetUnit(component->ToSetUnit);
    // A unit without a readout is treated as not placed, which lets the click handler below
    // dereference the readout after a single null check.
    if (!IUnitReadout::Of(placed)) placed = nullptr;

    if (auto* name = Get<engine::Text>(card, "Content/CompPanel/Title2"))
        name->SetText(QualityName(Pick(page_.compQualityColor, component->Quality()), component->CompName));
    HideAt(card, "Content/CompPanel/Content/SpecialDetailItem");
    // Only the first description is shown here; bench cards pass the whole list to SetDaily.
    SetCardText(Get<engine::Text>(card, "Content/CompPanel/Content/Detail"),
                component->Descriptions.empty() ? std::string() : Language(component->Descriptions.front()));
    FillSlots(At(card, "Content/CompPanel/slotView/slotView"), IUnitReadout::Of(placed), page_.compQualitySpriteNames);
    SetSprite(Get<engine::Image>(card, "Content/Face"), UIReward::GetUnitName(target), true);
    // The background follows the quality in the table record, or 0 when there is none, while the
    // name's colour above follows the component's own quality.
    SetSprite(Get<engine::Image>(card, "Content/Face_BG2"), "comp_bg_" + std::to_string(record ? record->Quality : 0),
              false);
    HideAt(card, "Content/Face_BG3");
    if (auto* title = Get<engine::Text>(card, "Content/Title")) {
        title->SetText(Language(target.Name));
        // The title colours are indexed by kind of card: 0 for ordinary units and bench
        // components, 1 for heroes, 2 for magics.
        SetTextColour(title, page_.cardTitleColors[target.isHeroCreatureUnitVO() ? 1 : 0]);
    }
    ShowAt(card, "Content/heroMark", target.isHeroCreatureUnitVO());
    HideAt(card, "Content/CannonPanel");

    WireComponentCard(card, component, &RewardPackageView::ConfirmUnitComponentCard);
    // The mounting view of the component on its unit: replacement when every slot is taken.
    OnFaceAndTips(card, [placed, component] {
        // The slots are counted at the click, not when the card is built, so components mounted in
        // between are taken into account. With 3 of 3 slots filled `taken` is true, with 2 of 3 it
        // is false.
        if (!placed) return;
        const IUnitReadout& read = *IUnitReadout::Of(placed);
        const bool taken = read.ReadPresetComponentCount() >= read.ReadComponentSlots();
        Services::Get<IUnitSheets>().MountOrReplace(taken, placed, component, {}, false, {}, {});
    });
}

void RewardPackageView::WireComponentCard(engine::GameObject* card, AUnitComponent* component,
                                          ComponentConfirm confirm) {
    RewardPtr reward = page_.mReward;
    engine::Ref<engine::GameObject> cardRef(card);
    // `confirm` is a pointer to a member, so both kinds of component card share this wiring and
    // differ only in the method that runs at the confirm step.
    UIBaseTrigger::Get(card)->onClick.Set(
        page_.Guarded([reward, component, cardRef, confirm](UIReward& page, engine::GameObject*) {
            if (engine::GameObject* c = cardRef.get())
                page.PackageView().SelectPackageCard(c, page.cardGroup.get(),
                                                     page.Guarded([reward, component, cardRef, confirm](UIReward& p) {
                                                         (p.PackageView().*confirm)(reward, component, cardRef.get());
                                                     }));
        }));
    // Set while the card is built, not on its click, so the give-up action is in place before any
    // card has been selected.
    page_.GiveUpEvent = page_.Guarded([reward, component, cardRef](UIReward& page) {
        page.PackageView().GiveUpComponentCard(reward, component, cardRef.get());
    });
}

void RewardPackageView::BuildBenchComponentCard(AUnitComponent* component) {
    if (!component) return;
    engine::GameObject* card = ClonePackageCard(page_.cardContentPre.get());
    if (!card) return;
    const ComponentVO* record = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(component->ID());
    HideAt(card, "Content/CompPanel/Title2");
    HideAt(card, "Content/CompPanel/slotView");
    HideAt(card, "Content/CompPanel/Content/Detail");
    // Without a table record the icon number falls back to 0, giving the name comp0.
    SetSprite(Get<engine::Image>(card, "Content/Face"), fmt::format("comp{}", record ? record->Icon : 0), true);
    SetSprite(Get<engine::Image>(card, "Content/Face_BG2"), "comp_bg_" + std::to_string(record ? record->Quality : 0),
              false);
    HideAt(card, "Content/Face_BG3");
    if (auto* title = Get<engine::Text>(card, "Content/Title")) {
        title->SetText(QualityName(Pick(page_.compQualityColor, component->Quality()), component->CompName));
        SetTextColour(title, page_.cardTitleColors[0]);
    }
    HideAt(card, "Content/heroMark");
    // The whole description list is passed on, which is why the single Detail label was hidden
    // above.
    page_.SetDaily(card, component->Descriptions);
    HideAt(card, "Content/CannonPanel");
    HideAt(card, "Content/ts");

    WireComponentCard(card, component, &RewardPackageView::ConfirmBenchComponentCard);
}

std::int32_t RewardPackageView::OfferedMagicLevel(std::int32_t magicId) {
    const MagicVODictionary& table = Singleton<MagicVODictionary>::Dock();
    std::int32_t level = 0;
    // Only this kind depends on what the run holds: a magic held at level 3 is offered at 4, one
    // not held at 1. With no battle or no magic object it counts as not held. Other kinds ask for
    // level 0.
    if (table.GetMagicKind(magicId) == 2) {
        IBattleModel* battle = Model::Battle();
        const MagicObject* magics = battle ? battle->MagicObj() : nullptr;
        const MagicVO* held = magics ? magics->GetMagicVoByMagicId(magicId) : nullptr;
        level = held ? held->Level + 1 : 1;
    }
    if (table.GetMagicVOByMagicId(magicId, level)) return level;
    // A level the table lacks (a single-level magic kept at level 1, or one already at
    // its top): the nearest level below, else the lowest one.
    const std::int32_t top = table.GetMaxLevelOfMagic(magicId);
    // Starting at the smaller of the two skips levels above the table's top. A magic held at top
    // level 5 asks for 6, starts at 5 and is offered at 5 again.
    for (std::int32_t l = std::min(level, top); l >= 0; --l)
        if (table.GetMagicVOByMagicId(magicId, l)) return l;
    // Reached when nothing exists at or below the wanted level: a magic whose records begin at 1
    // but was asked for at 0 gets 1.
    for (std::int32_t l = level + 1; l <= top; ++l)
        if (table.GetMagicVOByMagicId(magicId, l)) return l;
    // No level of this magic has a record. The number returned then has none either, so a caller
    // must still check its own lookup, as BuildMagicCard does.
    return level;
}

void RewardPackageView::BuildMagicCard(std::int32_t magicId) {
    // Worked out once and captured by the click handler, so the confirm receives the level printed
    // on the card even if the run's magics change in the meantime.
    const std::int32_t level = OfferedMagicLevel(magicId);
    const MagicVO* vo = Singleton<MagicVODictionary>::Dock().GetMagicVOByMagicId(magicId, level);
    if (!vo) {
        engine::log::Warning("[UI] UIReward: magic {} has no record; no card", magicId);
        return;
    }
    engine::GameObject* card = ClonePackageCard(page_.cardContentPre.get());
    if (!card) return;
    HideAt(card, "Content/CompPanel/slotView");
    HideAt(card, "Content/heroMark");
    if (auto* lv = Get<engine::Text>(card, "Content/CompPanel/Title2")) {
        if (vo->Kind == 1) {
            lv->gameObject().SetActive(false);
        } else {
            // GetComponents also returns classes derived from Shadow. The exact type test switches
            // off plain shadows only and leaves derived effects alone.
            for (engine::Shadow* shadow : lv->gameObject().GetComponents<engine::Shadow>())
                if (typeid(*shadow) == typeid(engine::Shadow)) shadow->SetEnabled(false);
            if (auto* outline = lv->gameObject().GetOrAddComponent<engine::Outline>()) {
                outline->SetEnabled(true);
                outline->effectColor = engine::Vector4(0.f, 0.f, 0.f, 1.f);
                outline->effectDistance = engine::Vector2(2.f, -2.f);
            }
            std::string text = fmt::format("<color=white>Lv.{}</color>", level);
            const bool top = level >= vo->MaxLevel();
            if (top) text += "<color=#E43333>\nMax</color>";
            lv->SetText(std::move(text));
            // Two lines: the label grows down over the slot row, which a perk's card hides.
            auto* box = dynamic_cast<engine::RectTransform*>(&lv->transform());
            // Measured after SetText, since the preferred height depends on the text. Only the
            // two-line label of a top-level magic can need the extra room.
            if (top && box && lv->preferredHeight() > box->sizeDelta().y) {
                const engine::Vector2 size = box->sizeDelta();
                const float grown = std::ceil(lv->preferredHeight());
                // Half of the growth is taken off the position, which keeps the top edge in place
                // for a box with a centred pivot. From height 30 to a preferred 55.2, `grown` is
                // 56 and the box moves down by 13.
                box->SetAnchoredPosition(box->anchoredPosition() - engine::Vector2(0.f, (grown - size.y) / 2.f));
                box->SetSizeDelta({size.x, grown});
            }
        }
    }
    SetSprite(Get<engine::Image>(card, "Content/Face"), fmt::format("magic_{}", vo->Icon), true);
    SetSprite(Get<engine::Image>(card, "Content/Face_BG2"), "mf_tbk", true);
    HideAt(card, "Content/Face_BG3");
    if (auto* title = Get<engine::Text>(card, "Content/Title")) {
        title->SetText(Language(vo->Name));
        SetTextColour(title, page_.cardTitleColors[2]);
    }
    HideAt(card, "Content/CompPanel/Content/SpecialDetailItem");
    if (auto* detail = Get<engine::Text>(card, "Content/CompPanel/Content/Detail")) {
        bool longText = false;
        std::string text = UIReward::FitCardText(Language(vo->Describe), longText);
        // Only the first bracketed part is coloured, brackets included. If the closing bracket is
        // missing, the colour runs to the end of the text.
        if (const auto open = text.find('['); open != std::string::npos) {
            const auto close = text.find(']', open);
            const auto end = close == std::string::npos ? text.size() : close + 1;
            // The closing tag goes in first, because inserting at `open` would shift `end`. In
            // "Deal [30] damage" `open` is 5 and `end` is 9, so the tags enclose exactly [30].
            text.insert(end, "</color>");
            text.insert(open, "<color=#B026C9>");
        }
        const std::size_t threshold = LanguageVODictionary::Area == LanguageArea::English ? 16 : 8;
        detail->SetFontSize(22);
        if (UIReward::CharacterCount(text) < threshold) detail->SetAlignment(engine::TextAnchor::MiddleLeft);
        detail->SetText(std::move(text));
    }
    HideAt(card, "Content/CannonPanel");
    HideAt(card, "Content/ts");

    RewardPtr reward = page_.mReward;
    engine::Ref<engine::GameObject> cardRef(card);
    UIBaseTrigger::Get(card)->onClick.Set(
        page_.Guarded([reward, magicId, level, cardRef](UIReward& page, engine::GameObject*) {
            if (engine::GameObject* c = cardRef.get())
                page.PackageView().SelectPackageCard(
                    c, page.cardGroup.get(), page.Guarded([reward, magicId, level, cardRef](UIReward& p) {
                        p.PackageView().ConfirmMagicCard(reward, magicId, level, cardRef.get());
                    }));
        }));
}

void RewardPackageView::SetDaily(engine::GameObject* rewardGo, const std::vector<std::int32_t>& dailyIds) {
    // An empty list changes nothing, so the description children stay as the builder left them.
    if (!rewardGo || dailyIds.empty()) return;
    engine::Transform* detail = At(rewardGo, "Content/CompPanel/Content/Detail");
    engine::Transform* row = At(rewardGo, "Content/CompPanel/Content/SpecialDetailItem");
    // Hidden in both cases below: a single description does not use this row, and several use it
    // only as the template for their clones.
    if (row) row->gameObject().SetActive(false);
    const bool english = LanguageVODictionary::Area == LanguageArea::English;
    if (dailyIds.size() == 1) {
        // Switched on explicitly because a builder may have hidden the label before, as the bench
        // card does.
        if (detail) detail->gameObject().SetActive(true);
        SetCardText(detail ? detail->gameObject().GetComponent<engine::Text>() : nullptr, Language(dailyIds.front()));
        return;
    }
    if (detail) detail->gameObject().SetActive(false);
    if (!row) return;
    for (std::size_t i = 0; i < dailyIds.size(); ++i) {
        engine::GameObject* line = GameObjectExtension::Clone(&row->gameObject(), true);
        if (!line) continue;
        // The clone is made from the hidden template, so it is activated here rather than relying
        // on the state it was copied in.
        line->SetActive(true);
        if (auto* label = Get<engine::Text>(line, "Detail")) {
            bool left = false;
            label->SetText(UIReward::FitCardText(Language(dailyIds[i]), left));
            // Several lines share the space of one, so they use a smaller font than the 22 of a
            // single description.
            label->SetFontSize(english ? 20 : 18);
            if (left) label->SetAlignment(engine::TextAnchor::MiddleLeft);
            // The first description is set apart from the rest: dark grey with tag01, while the
            // following ones are blue with tag02. The order of dailyIds therefore matters.
            label->SetColor(i == 0 ? engine::Vector4(56.f / 255.f, 60.f / 255.f, 72.f / 255.f, 1.f)
                                   : engine::Vector4(30.f / 255.f, 99.f / 255.f, 185.f / 255.f, 1.f));
        }
        if (auto* image = Get<engine::Image>(line, "Image"))
            image->SetSprite(SpriteDictionary::GetUISprite(i == 0 ? "tag01" : "tag02"));
    }
}

} // namespace KV
