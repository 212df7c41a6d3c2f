/*
 * Fills the hero widgets of a host page (head, weapon slots, attribute rows, skill and strengthen
 * icons) from the data tables and the level and equipment systems. Bind hands over the widgets and
 * has to come first, since the fillers do nothing for a widget they lack. Clicks lead back into
 * the sheet: a weapon slot opens the replace popup, a tip or the bag, while a skill or buff icon
 * opens a bubble under the shared info node. CloseInfo undoes the bubble through the close
 * callback and the timer handle. One overload of ShowHeroSkillInfo works apart from the bound
 * widgets and builds rows for a given unit.
 */
#include "ui/units/hero/HeroSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/units/base/IHeroReadout.h"
#include "battle/units/base/IUnitReadout.h"
#include "contracts/IBattleModel.h"
#include "data/model/Model.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/SpriteDictionary.h"
#include "data/tables/combat/HeroSkillVODictionary.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/EquipVO.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelStruct.h"
#include "progression/levels/LevelSystem.h"
#include "ui/widgets/CallPageParts.h"
#include "ui/widgets/UnitPortrait.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/root/WQUIRoot.h"
#include "uikit/text/ShownNumber.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/units/equip/UIEquipDoom.h"
#include "ui/units/weapon/UIEquipInfo.h"

namespace KV {
namespace {

using PP = CallPageParts;

std::string Text(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

// Switches a child on or off by path. A path the layout does not have is skipped silently, so
// callers need no check of their own.
void Show(engine::GameObject* parent, std::string_view path, bool on) {
    if (engine::GameObject* go = PP::Find(parent, path)) go->SetActive(on);
}

// Wraps the name in the rich text colour of the quality found in the hero's evolution unlock row.
// The quality is clamped to 0..2 before it indexes the colours, so 5 takes colour 2 and -1 takes
// colour 0; a hero without such a row takes colour 0 as well.
std::string NameOf(const UnitVO& vo) {
    const LevelUpVO* unlock = Singleton<LevelUpVODictionary>::Dock().GetLevelUpByUidTid(vo.ID, LevelStruct::EvolutionLevel);
    const std::size_t quality = unlock ? static_cast<std::size_t>(std::clamp(unlock->Quality, 0, 2)) : 0;
    return "<color=" + HeroSheet::nameColors[quality] + ">" + Text(vo.Name) + "</color>";
}

std::string HeroTag(const UnitVO& vo) { return fmt::format("heroTag_{0}", vo.EquipType); }

// The equipment bag on the hero's equip point. `refresh` runs after an item was put on,
// or on every close of the bag when `refreshOnClose`.
void OpenBag(AUnit* hero, std::int32_t point, const std::function<void()>& refresh, bool refreshOnClose) {
    if (refreshOnClose) {
        // On this path the bag is opened without the refresh, which is tied to the page's closing
        // instead, so it runs whether or not an item was put on. The lambda holds its own copy of
        // the function because the reference ends with this call.
        UIEquipDoom* page = UIEquipDoom::OpenEquip(hero, point);
        if (page && refresh) page->OnClose([refresh](WQUIPage&) { refresh(); });
        return;
    }
    UIEquipDoom::OpenEquip(hero, point, refresh);
}

} // namespace

// The host is fixed for the sheet's life. It selects the node paths inside the bubbles, the
// wording of the skill cooldown, how far a bubble sits above its button, and whether the bag
// refreshes on closing.
HeroSheet::HeroSheet(Host host) : host_(host) {}

HeroSheet::~HeroSheet() {
    // The bubble's timer callback captures `this`, so the sheet's own handle is cancelled before
    // the members go.
    ownInfoHandle_.Cancel();
    ReleasePreview();
}

// Takes over the host's widgets and starts with empty icon pools. The close callback and the timer
// handle are kept as pointers, so what they point to must stay alive for as long as the sheet uses
// them.
void HeroSheet::Bind(const Parts& parts, std::function<void(bool)>* closeInfoPanelEvent,
                     qo_Timer::Handle* showInfoHandle) {
    head_ = parts.head;
    weapons_ = parts.weapons;
    buffers_ = parts.buffers;
    skillTemplate_ = parts.skillTemplate;
    info_ = parts.info;
    attributes_ = parts.attributes;
    closeEvent_ = closeInfoPanelEvent;
    infoHandle_ = showInfoHandle;
    // The pools hold icons cloned under the previous template's parent. After a new Bind they must
    // not be reused, so the lists are emptied; the objects themselves are not destroyed here.
    heroSkillGoes.clear();
    heroBufferGoes.clear();
    // The template serves as a pattern for clones and is not an icon itself, so it stays hidden.
    // SetHeroBufferGroup switches each icon on when it uses it.
    if (engine::GameObject* item = skillTemplate_.get()) item->SetActive(false);
}

// Writes the large head: portrait, 3D preview, coloured name, evolution, level, tag and
// introduction. It can be called again for another hero, because the previous preview is released
// on the way.
void HeroSheet::SetHeroHeadInfo(const UnitVO& heroVO) {
    engine::GameObject* head = head_.get();
    if (!head) return;
    // The head shows the hero's portrait: no preview is drawn off screen here, so the
    // picture stays visible under the preview image.
    if (engine::GameObject* face = PP::Find(head, "Face")) {
        if (auto* image = face->GetComponent<engine::Image>())
            if (UnitPortrait::Show(*image, heroVO)) image->SetNativeSize();
    }
    // This runs before the lookup, so the old hero's model goes away even when the new hero has no
    // preview prefab.
    ReleasePreview();
    if (const engine::GameObject* preview = Source::Find(Source::Lobby::UnitHeroPreviewPrefabs, heroVO.Appearance)) {
        engine::GameObject* model = GameObjectExtension::Clone(preview, &GameObjectExtension::CloneCollectionsTF());
        engine::GameObject* raw = PP::Find(head, "RawImage");
        if (model) {
            // Remembered at once, so that ReleasePreview can later find the model and take it out
            // of rendering.
            HeroPreviewGO = model;
            // Flying heroes are lowered by 1 unit and all others by 2.
            const engine::Vector3 offset =
                heroVO.isFlyCreatureUnitVO() ? engine::Vector3(0.f, -1.f, 0.f) : engine::Vector3(0.f, -2.f, 0.f);
            const engine::Vector3 size = heroVO.ID == 100 ? engine::Vector3(0.15f) : engine::Vector3(0.f);
            WQUIRoot::Render3DModel(model, raw ? raw->GetComponent<engine::RawImage>() : nullptr, offset, size);
        }
    }
    PP::SetText(head, "name", NameOf(heroVO));
    const std::int32_t evolution = Singleton<LevelSystem>::Dock().GetLevel(heroVO.ID, LevelStruct::EvolutionLevel);
    PP::SetText(head, "name/add", fmt::format("+{0}", evolution));
    // Evolution 0 hides the label, so a hero that has not evolved shows no "+0".
    Show(head, "name/add", evolution > 0);
    PP::SetText(head, "level", fmt::format("LV.{0}", Singleton<LevelSystem>::Dock().GetCurHeroLevel()));
    PP::SetSprite(head, "tag", HeroTag(heroVO));
    PP::SetText(head, "Introduction", Text(heroVO.Describe));
}

// Writes the compact head, whose layout keeps name, tag and evolution under "Content". The
// portrait goes on the head's own image here, and no preview model is made.
void HeroSheet::SetHeadInfo(const UnitVO& unitVo) {
    engine::GameObject* head = head_.get();
    if (!head) return;
    // The head's own picture is the hero's.
    if (auto* image = head->GetComponent<engine::Image>()) {
        UnitPortrait::Show(*image, unitVo);
        image->SetPreserveAspect(true);
    }
    PP::SetSprite(head, "Content/tag", HeroTag(unitVo));
    PP::SetText(head, "Content/Name", NameOf(unitVo));
    PP::SetText(head, "level", fmt::format("Lv.{0}", Singleton<LevelSystem>::Dock().GetCurHeroLevel()));
    const std::int32_t evolution = Singleton<LevelSystem>::Dock().GetLevel(unitVo.ID, LevelStruct::EvolutionLevel);
    PP::SetText(head, "Content/add", fmt::format("+{0}", evolution));
    Show(head, "Content/add", evolution > 0);
    if (engine::GameObject* sign = PP::Find(head, "Sign"))
        UIBaseTrigger::Get(sign)->onClick.Set([this](engine::GameObject*) {
            if (OnSign) OnSign();
        });
}

// Frame sprites are numbered from 1 with two digits: quality 0 gives "equitBg_01", 8 gives
// "equitBg_09" and 9 gives "equitBg_10".
std::string HeroSheet::QualityFrame(std::int32_t quality) {
    const std::int32_t n = quality + 1;
    return n <= 9 ? fmt::format("equitBg_0{0}", n) : fmt::format("equitBg_{0}", n);
}

// The layout decides which slots exist: each child of the row is one slot, and its node name
// carries the equip point.
void HeroSheet::SetHeroWeapons(const UnitVO& heroVO) {
    engine::GameObject* row = weapons_.get();
    if (!row) return;
    for (int i = 0; i < row->transform().childCount(); ++i)
        FillWeaponSlot(row->transform().GetChild(i)->gameObject(), heroVO);
}

// Shows the item worn at the slot's equip point, or the empty look, and rebinds the click. Both
// branches set the same child nodes apart from the text and arrow inside the hidden level node, so
// a slot can be refilled after an item was put on or taken off.
void HeroSheet::FillWeaponSlot(engine::GameObject& slot, const UnitVO& hero) {
    std::int32_t point = 0;
    try {
        // stoi throws for a name that does not start with a number and for one out of int range.
        // The slot is then left as it was, with no click handler set by this call.
        point = std::stoi(slot.name());
    } catch (const std::exception&) {
        engine::log::Error("[UI] hero sheet: the weapon slot \"{}\" is not named by its equip point.", slot.name());
        return;
    }
    const EquipSystem& equips = Singleton<EquipSystem>::Dock();
    const EquipSystem::Slots* worn = equips.GetHeroWeaponedWeapons(hero.ID);
    PP::SetSprite(&slot, "tag", HeroTag(hero));
    // The items the hero can put on: a hero of several kinds is offered those of each.
    const std::vector<EquipSystem::Item> candidates = equips.GetWearableEquipObj(point, hero.EquipType);
    // Stays null when the hero wears nothing at this point, and that null selects the empty look
    // below. Empty entries in the worn list are passed over, and the first item whose record
    // matches the point is taken.
    EquipSystem::Item current;
    if (worn)
        for (const EquipSystem::Item& item : *worn) {
            const EquipVO* vo = item ? item->GetVO() : nullptr;
            if (vo && vo->EquipPoint == point) {
                current = item;
                break;
            }
        }
    auto* frame = slot.GetComponent<engine::Image>();
    if (current) {
        const EquipVO* vo = current->GetVO();
        PP::SetSprite(&slot, "Icon", fmt::format("equip_{0}", vo ? vo->Icon : 0));
        Show(&slot, "Icon", true);
        Show(&slot, "level", true);
        Show(&slot, "bg", false);
        PP::SetText(&slot, "level/level", fmt::format("LV.{0}", current->Level));
        Show(&slot, "level/arrow", current->CanBeLevelUp());
        if (frame) frame->SetSprite(SpriteDictionary::GetUISprite(QualityFrame(current->Quality)));
        // The dot marks a strictly better item that is not in use. With quality 2 worn, an
        // unequipped item of quality 3 lights it, while one of quality 2, or one of quality 3 that
        // is already equipped, does not.
        const bool better = std::any_of(candidates.begin(), candidates.end(), [&current](const EquipSystem::Item& c) {
            return c && c->Quality > current->Quality && !c->isEquipped();
        });
        Show(&slot, "Dot", better);
    } else {
        Show(&slot, "Icon", false);
        Show(&slot, "level", false);
        Show(&slot, "bg", true);
        if (frame) frame->SetSprite(SpriteDictionary::GetUISprite(QualityFrame(0)));
        // With nothing worn, one wearable candidate of whatever quality is enough for the dot.
        Show(&slot, "Dot", !candidates.empty());
    }
    // The handler outlives this call, so it captures the id and the point by value and not the
    // `hero` reference; OnWeaponSlot looks the record up again.
    const std::int32_t heroId = hero.ID;
    UIBaseTrigger::Get(&slot)->onClick.Set([this, heroId, point](engine::GameObject*) { OnWeaponSlot(heroId, point); });
}

// Decides at click time, from the current equipment: a worn item opens the replace popup, no
// wearable item gives a tip, and otherwise the bag opens for the point.
void HeroSheet::OnWeaponSlot(std::int32_t heroId, std::int32_t point) {
    const EquipSystem& equips = Singleton<EquipSystem>::Dock();
    const UnitVO hero = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(heroId);
    const EquipSystem::Slots* worn = equips.GetHeroWeaponedWeapons(heroId);
    // The range is tested before the index is cast to unsigned. A point outside the worn list,
    // such as -1, or an empty entry there counts as nothing worn and falls through to the bag or
    // the tip.
    if (worn && point >= 0 && point < static_cast<std::int32_t>(worn->size()) && (*worn)[static_cast<std::size_t>(point)]) {
        const EquipSystem::Item item = (*worn)[static_cast<std::size_t>(point)];
        UIEquipInfo::OpenReplaceFrom(heroId, item, AfterReplace);
        return;
    }
    if (equips.GetWearableEquipObj(point, hero.EquipType).empty()) {
        if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->SetTips(NoWeaponTip);
        return;
    }
    // The Deploy host gets its refresh whenever the bag closes; for other hosts the refresh is
    // handed to the bag itself.
    OpenBag(BagHero ? BagHero() : nullptr, point, AfterEquip, host_ == Host::Deploy);
}

// Shows the rows named by the record's AttributeShow list, filled from one reading of the unit's
// attributes.
void HeroSheet::SetHeroAttribute(const IUnitReadout& unit) {
    engine::GameObject* rows = attributes_.get();
    if (!rows) return;
    // All rows are hidden first, so one left over from another unit stays hidden unless the list
    // below names it again.
    for (int i = rows->transform().childCount() - 1; i >= 0; --i) rows->transform().GetChild(i)->gameObject().SetActive(false);
    const IUnitReadout::Attributes attr = unit.ReadAttributes();
    // Shows one row with its value and hides the arrow and target value, since there is no second
    // value to compare with here. A row the layout lacks is skipped.
    auto fill = [rows](const char* name, const std::string& value) {
        engine::GameObject* row = PP::Find(rows, name);
        if (!row) return;
        row->SetActive(true);
        PP::SetText(row, "Content/Detail/Value", value);
        Show(row, "Content/Detail/Arow", false);
        Show(row, "Content/Detail/ToValue", false);
    };
    for (std::int32_t id : unit.ReadRecord().AttributeShow) {
        switch (id) {
            case 1: fill("HP", fmt::format("{0}", attr.HP)); break;
            case 2: {
                // Several hits are shown as their total: Atk 20 with AtkCount 3 gives 60. A count
                // of 1 or less shows Atk alone.
                const std::int32_t count = attr.AtkCount;
                fill("AttakPower", fmt::format("{0}", count > 1 ? attr.Atk * count : attr.Atk));
                break;
            }
            case 3:
                // A minimum range above 0.01 is written as "min-max"; at or below that it counts
                // as none and the maximum stands alone.
                fill("RangeMax", attr.RangeMin > 0.01f ? fmt::format("{0}-{1}", ShownNumber::Measure(attr.RangeMin),
                                                                     ShownNumber::Measure(attr.RangeMax))
                                                       : ShownNumber::Measure(attr.RangeMax));
                break;
            case 4: fill("AtkSpeed", ShownNumber::Measure(attr.AtkCD) + Text(IntervalSuffix)); break;
            // The stored speed is divided by 100 for display, so 250 becomes 2.5.
            case 5: fill("MoveSpeed", ShownNumber::Measure(attr.MoveSpeed / 100.0)); break;
            case 6: fill("RangeValue", ShownNumber::Measure(attr.RangeValue)); break;
            // An id without a row here is ignored, so the table may list others without harm to
            // the rest.
            default: break;
        }
    }
}

// Finds the component groups in force at `level`. Levels without such a group inherit from below:
// if they exist at levels 0 and 3, level 5 gets those of level 3 and level 2 those of level 0.
// Groups of different levels are not mixed, and the result is empty when no level down to 0 has
// one, or when `level` is negative.
std::vector<const BuffGroup*> HeroSheet::StrengthenGroups(std::int32_t levelGroup, std::int32_t level) {
    const LevelVODictionary& levels = Singleton<LevelVODictionary>::Dock();
    for (std::int32_t l = level; l >= 0; --l) {
        std::vector<const BuffGroup*> found;
        for (const BuffGroup& group : levels.GetLevelVOByGroupIdAndLevel(levelGroup, l).Function)
            if (group.Type == ComponentListGroup) found.push_back(&group);
        if (!found.empty()) return found;
    }
    return {};
}

// Lays the groups out as rows of a grid and returns pairs of slot index and component id. Each row
// is as wide as the longest group: with groups of 1 and 3 values the width is 3, the first group
// takes slot 0 and the second slots 3, 4 and 5, leaving 1 and 2 unused. A null group adds no pairs
// but still keeps its row.
std::vector<std::pair<std::int32_t, std::int32_t>> HeroSheet::BuffSlots(const std::vector<const BuffGroup*>& groups) {
    std::size_t width = 0;
    for (const BuffGroup* group : groups)
        if (group) width = std::max(width, group->Values.size());
    std::vector<std::pair<std::int32_t, std::int32_t>> slots;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!groups[i]) continue;
        for (std::size_t j = 0; j < groups[i]->Values.size(); ++j)
            slots.emplace_back(static_cast<std::int32_t>(i * width + j), groups[i]->Values[j]);
    }
    return slots;
}

// Fills the skill icons, cloned from the template and reused between calls, and then the
// strengthen buffs, which use slots already in the layout.
void HeroSheet::SetHeroBufferGroup(const UnitVO& unitVo) {
    // Everything pooled is hidden first; a hero with fewer skills than the last one leaves the
    // surplus icons hidden for later use.
    for (const auto& list : {&heroSkillGoes, &heroBufferGoes})
        for (const engine::Ref<engine::GameObject>& go : *list)
            if (engine::GameObject* g = go.get()) g->SetActive(false);
    engine::GameObject* pref = skillTemplate_.get();
    std::size_t i = 0;
    for (std::int32_t skillId : unitVo.UnitSkill) {
        const std::optional<UnitSkillVO> skill = Singleton<HeroSkillVODictionary>::Dock().GetHeroSkillVOByID(skillId);
        if (!skill) {
            engine::log::Error("[UI] hero sheet: hero {} names skill {}, which has no hero skill record.", unitVo.ID,
                               skillId);
            continue;
        }
        // Reuses the pooled icon at this position. A position whose object is gone gets a new
        // clone in the same place, so the list does not grow.
        engine::GameObject* icon = i < heroSkillGoes.size() ? heroSkillGoes[i].get() : nullptr;
        if (!icon) {
            // Without a template no new icon can be made, so the skills end here; the buffs below
            // are still filled.
            if (!pref) break;
            icon = GameObjectExtension::Clone(pref, pref->transform().parent(), true);
            if (i < heroSkillGoes.size()) heroSkillGoes[i] = icon;
            else heroSkillGoes.emplace_back(icon);
        }
        // Counted only for skills that got an icon. If the second of three skills has no record,
        // the third takes position 1 and no gap shows.
        ++i;
        icon->SetActive(true);
        engine::GameObject* mark = PP::Find(icon, "mark");
        if (host_ == Host::Fit && mark) mark->SetActive(false);
        PP::SetSprite(icon, ".", fmt::format("{0}_{1}", "UnitSkill", skill->Icon));
        engine::Ref<engine::GameObject> self(icon);
        engine::Ref<engine::GameObject> markRef(mark);
        // Copied for the handler, because `skill` lives for this pass of the loop only.
        const UnitSkillVO vo = *skill;
        UIBaseTrigger::Get(icon)->onClick.Set([this, self, markRef, vo](engine::GameObject*) {
            ShowHeroSkillInfo(self.get(), vo);
            if (engine::GameObject* m = markRef.get()) m->SetActive(true);
            // Replaces the close callback with one for this icon's mark, so that CloseInfo, which
            // calls it with false, switches off the mark lit by this click.
            closeEvent() = [markRef](bool on) {
                if (engine::GameObject* m = markRef.get()) m->SetActive(on);
            };
        });
    }
    engine::GameObject* buffers = buffers_.get();
    if (!buffers) return;
    const int slotCount = buffers->transform().childCount();
    // Clears all slots before filling, because BuffSlots can leave gaps that would otherwise show
    // the previous hero's buffs.
    for (int s = 0; s < slotCount; ++s) Show(&buffers->transform().GetChild(s)->gameObject(), "Face", false);
    const std::int32_t level = Singleton<LevelSystem>::Dock().GetLevel(unitVo.ID, LevelStruct::EvolutionLevel);
    for (const auto& [slotIndex, componentId] : BuffSlots(StrengthenGroups(unitVo.EvolutionLevelGroup, level))) {
        // The tables can ask for more slots than the layout has; those beyond the last child are
        // dropped.
        if (slotIndex >= slotCount) continue;
        engine::GameObject* face = PP::Find(&buffers->transform().GetChild(slotIndex)->gameObject(), "Face");
        if (!face) continue;
        const ComponentVO* comp = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(componentId);
        // A component without a record keeps its slot and asks for the sprite "comp0".
        PP::SetSprite(face, ".", fmt::format("comp{0}", comp ? comp->Icon : 0));
        face->SetActive(true);
        engine::Ref<engine::GameObject> self(face);
        const std::int32_t id = componentId;
        UIBaseTrigger::Get(face)->onClick.Set([this, self, id](engine::GameObject*) { ShowBufferInfo(self.get(), id); });
    }
}

// Puts the bubble above the button and chooses the side it opens to. `leftPivotAbove10` sets which
// side of x = 10 gets the left pivot; skill bubbles pass true and buff bubbles false.
void HeroSheet::PlaceBubble(engine::GameObject& bubble, engine::GameObject& btn, bool leftPivotAbove10) {
    // Divides the button's rect height into a world offset. A height of 80 lifts the bubble by 2
    // units for Fit and by 0.8 for other hosts.
    const float d = host_ == Host::Fit ? 40.f : 100.f;
    float height = 0.f;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&btn.transform())) height = rect->rect().height;
    const engine::Vector3 at = btn.transform().position();
    bubble.transform().SetPosition(at + engine::Vector3(0.f, height / d, 0.f));
    // A pivot of (0, 0) makes the bubble extend to the right of the button, and (1, 0) to the
    // left; both let it grow upwards.
    const bool left = leftPivotAbove10 ? at.x > 10.f : at.x < 10.f;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&bubble.transform()))
        rect->SetPivot(left ? engine::Vector2(0.f, 0.f) : engine::Vector2(1.f, 0.f));
}

// Opens the skill bubble through a zero-delay timer. The handle is shared with CloseInfo, so a new
// click or a close cancels a bubble still waiting to open.
void HeroSheet::ShowHeroSkillInfo(engine::GameObject* btn, const UnitSkillVO& skVO) {
    engine::Ref<engine::GameObject> icon(btn);
    qo_Timer::Handle& handle = infoHandle();
    handle.Cancel();
    handle = qo_Timer::Handle();
    // The callback takes copies of the icon reference and the record, since the caller's arguments
    // may be gone when it runs. The info node and the icon are looked up again inside it for the
    // same reason.
    qo_Timer::In(0.f, qo_Timer::Callback([this, icon, skVO] {
        engine::GameObject* info = info_.get();
        if (!info) return;
        // Both bubbles live under the same info node, so the other one is hidden before the node
        // is shown.
        Show(info, "bufferInfo", false);
        engine::GameObject* bubble = PP::Find(info, "skillInfo");
        if (!bubble) return;
        bubble->SetActive(true);
        const bool fit = host_ == Host::Fit;
        // In the Fit layout the texts sit one level deeper, under a child named like the bubble
        // itself.
        const std::string base = fit ? "skillInfo/" : "";
        // Fractions are cut off, not rounded: a cooldown of 7.9 shows as 7.
        const std::int32_t seconds = static_cast<std::int32_t>(std::trunc(skVO.Cooldown));
        PP::SetText(bubble, base + "name", Text(skVO.Name));
        PP::SetText(bubble, base + "name/condown",
                       fit ? fmt::format("{0}{1}{2}", Text(CooldownHead), seconds, Text(CooldownTail))
                           : fmt::format("冷却：{0}秒", seconds));
        PP::SetText(bubble, base + "Text", Text(skVO.Describe));
        if (engine::GameObject* b = icon.get()) PlaceBubble(*bubble, *b, true);
        info->SetActive(true);
        infoHandle().Cancel();
    }, "HeroSheet.SkillBubble"), &handle);
}

// Opens the buff bubble at once, without the timer, and hides the skill bubble beside it.
void HeroSheet::ShowBufferInfo(engine::GameObject* btn, std::int32_t bufferId) {
    engine::GameObject* info = info_.get();
    if (!info) return;
    engine::GameObject* bubble = PP::Find(info, "bufferInfo");
    if (!bubble) return;
    bubble->SetActive(true);
    Show(info, "skillInfo", false);
    const bool fit = host_ == Host::Fit;
    const std::string base = fit ? "bufferInfo/" : "";
    const ComponentVO* comp = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(bufferId);
    PP::SetText(bubble, base + "name", Text(StrengthenBuffTitle));
    // The component's name comes first in the host's colour, followed by the first of its
    // descriptions. Without a record the brackets stay empty and no description follows.
    std::string text = std::string("<color=") + (fit ? "#E99400" : "#E2995D") + "> " + "【" +
                       (comp ? Text(comp->Name) : std::string()) + "】" + "</color>";
    if (comp && !comp->Describe.empty()) text += Text(comp->Describe.front());
    PP::SetText(bubble, base + "Text", text);
    if (btn) PlaceBubble(*bubble, *btn, false);
    info->SetActive(true);
}

// Rebuilds the skill rows for a unit. `rows` belongs to the caller and must be passed again on the
// next call, because it tells which clones to destroy.
void HeroSheet::ShowHeroSkillInfo(IUnitReadout& unit, engine::GameObject* heroSkillPanel, engine::GameObject* skillPre,
                                  std::vector<engine::Ref<engine::GameObject>>& rows) {
    IHeroReadout* hero = IHeroReadout::Of(&unit);
    if (!unit.ReadRecord().isHeroCreatureUnitVO() || !hero) {
        // For a unit that is no hero the panel is hidden and `rows` is left as it is; the old
        // clones go when a hero is next shown.
        if (heroSkillPanel) heroSkillPanel->SetActive(false);
        return;
    }
    if (heroSkillPanel) heroSkillPanel->SetActive(true);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (engine::GameObject* go = row->get()) GameObjectExtension::Destroy(go, 0.f);
    rows.clear();
    const IBattleModel* battle = Model::Battle();
    // With no battle manager present, the skills of the unit's record are learned here, ahead of
    // the loop below that reads the hero's skill list.
    if (!battle || !battle->Manager())
        for (std::int32_t id : unit.ReadRecord().UnitSkill) hero->LearnSkill(id);
    if (!skillPre) return;
    for (std::int32_t id : hero->ReadSkillList()) {
        const UnitSkillVO* skill = hero->ReadSkill(id);
        if (!skill) continue;
        engine::GameObject* row = GameObjectExtension::Clone(skillPre, skillPre->transform().parent(), true);
        if (!row) continue;
        row->SetActive(true);
        PP::SetSprite(row, "Face", fmt::format("{0}_{1}", "UnitSkill", skill->Icon));
        PP::SetText(row, "Context/Contenxt/CountDown",
                    fmt::format("{0}{1}{2}", Text(CooldownHead), static_cast<std::int32_t>(std::trunc(skill->Cooldown)),
                                Text(CooldownTail)));
        PP::SetText(row, "Context/Contenxt/Name", Text(skill->Name));
        PP::SetText(row, "Context/Detail", Text(skill->Describe));
        rows.emplace_back(row);
    }
}

// Switches off the clicked icon's mark through the close callback, if one is set, and hides the
// info node. The timer is cancelled too, or a bubble still pending would open after the close.
void HeroSheet::CloseInfo() {
    if (closeEvent()) closeEvent()(false);
    if (engine::GameObject* info = info_.get()) info->SetActive(false);
    infoHandle().Cancel();
}

// Takes the model out of the 3D rendering before destroying it. The reference is cleared
// afterwards, so a further call, such as the one in the destructor, finds nothing to do.
void HeroSheet::ReleasePreview() {
    if (engine::GameObject* model = HeroPreviewGO.get()) {
        WQUIRoot::ReleaseRender3DModel(model);
        GameObjectExtension::Destroy(model);
    }
    HeroPreviewGO = nullptr;
}

} // namespace KV
