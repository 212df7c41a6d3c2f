/*
 * Shows one unit's details on the fit sheet (head, level, stats, component lines, plug items and
 * hero skills) and slides the sheet in from the side. OnShowUnitProperty drives the rest: it
 * clears the old rows, lets each helper add its part, and then decides from the filled lists which
 * panels to show. Component lines and plug items are addressed by one running index, which the two
 * Identify methods turn back into a place in the unit's mounted list. The head and level helpers
 * read the unit only through its readout, so they work for units in and out of battle.
 */
#include "ui/units/fit/UIFit.h"

#include <algorithm>

#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/IHeroReadout.h"
#include "battle/units/base/IUnitReadout.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/Model.h"
#include "data/tables/combat/UnitSkillVO.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/monster/MonsterAttributeVO.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "progression/levels/LevelSystem.h"
#include "ui/widgets/CallPageParts.h"
#include "ui/widgets/UnitPortrait.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

constexpr std::int32_t kTabTroops = 1;
constexpr std::int32_t kTabSpecial = 2;
// An enemy's level when the stage gives none for its spawn point.
constexpr std::int32_t kDefaultMonsterLevel = 1;

// Null when no battle is running or the battle has no manager; the callers below take that as
// being outside a battle.
IBattleManager* Manager() {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Manager() : nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

// Clamps the quality to the range 0 to 3, so -1 takes the first colour and 7 the fourth;
// compColors must hold at least four entries.
std::string CompColour(std::int32_t quality) {
    const std::size_t index = static_cast<std::size_t>(std::clamp(quality, 0, 3));
    return UIFit::compColors[index];
}

} // namespace

void UIFit::OnShowUnitProperty(AUnit* aUnit, const std::string& Title, bool beSell, Action ConfirmCallBack,
                               Action CancelCallBack) {
    // Runs even when the unit turns out to have no readout, so a sheet still opening is stopped in
    // both cases.
    CancelOpenSheet();
    const IUnitReadout* read = IUnitReadout::Of(aUnit);
    if (!read) {
        engine::log::Info("[UI] UIFit: no unit to show.");
        if (NothingShown()) WQUIPage::ClosePage(this);
        return;
    }
    ClearRows();
    SetShown(NormalUnitFitPanel, true);
    fitUnit = aUnit;
    SetTitle(Title);
    ShowUnitHead(*read, false);
    ShowRows(FitRows::Plain(FitStats::Of(read->ReadAttributes()), Language(IntervalSuffixText)));
    ShowComponentRows(*read);
    ShowPlugItems(*read, true);
    SetShown(FitPropertyPanel, true);
    // Read after the rows and items are built, since a panel is shown only when its list has
    // something in it.
    SetShown(FitNormalCompsPanel, !FitCompObjects.empty());
    SetShown(FitPlugCompsPanel, !FitPlugCompObjects.empty());
    HideSubBlocks();

    // fitUnit is cleared before the caller's callback runs, so a callback that opens another unit
    // on this sheet does not lose the new one.
    fitConfirmAction = [this, confirm = std::move(ConfirmCallBack)] {
        fitUnit = nullptr;
        if (confirm) confirm();
    };
    fitCancelAction = [this, cancel = std::move(CancelCallBack)] {
        fitUnit = nullptr;
        if (cancel) cancel();
    };
    AttributeShow(read->ReadRecord());
    ShowHeroSkillInfo(aUnit);

    SetShown(FitPanel, true);
    engine::GameObject* panel = NormalUnitFitPanel.get();
    auto* rect = panel ? dynamic_cast<engine::RectTransform*>(&panel->transform()) : nullptr;
    // Full scale and the start position are set at once, so the sheet waits at OffScreenX until
    // the slide begins on the next frame.
    if (panel) panel->transform().SetLocalScale(engine::Vector3(1.f));
    if (rect) rect->SetAnchoredPosition({OffScreenX, SheetY});
    IBattleManager* manager = Manager();
    // The FitButton2 bar joins the slide only when beSell is set, and even then not for the
    // manager's own camp unit during the battle flow. With beSell false the sheet just moves in
    // alone.
    const bool plain = !beSell || (FlowProcess::IsIn(GameState::BattleFlow) && manager &&
                                   manager->Camp() == IUnitReadout::UnitOf(aUnit));
    entranceHandle_.Cancel();
    qo_Timer::NextFrameExecute(
        [this, plain] {
            // The panel is looked up again because a frame has passed and it may be gone by now.
            engine::GameObject* sheet = NormalUnitFitPanel.get();
            auto* sheetRect = sheet ? dynamic_cast<engine::RectTransform*>(&sheet->transform()) : nullptr;
            if (!sheetRect) return;
            auto move = engine::Tweens::AnchorPos(*sheetRect, {0.f, SheetY}, EntranceTime);
            if (plain) {
                Keep(move);
                return;
            }
            // Sheet and bar go into one sequence, so a single Keep holds the whole entrance.
            auto sequence = engine::Tweens::Sequence();
            sequence->Append(move);
            if (engine::GameObject* bar = FitButton2.get()) SlideInBar(sequence, bar, EntranceTime);
            Keep(sequence);
        },
        &entranceHandle_);
    if (transform())
        if (engine::Transform* stray = transform()->Find("Fit/Panel/ModifyComps")) stray->gameObject().SetActive(false);
    LayOut();
}

// With towerPrefix the face sprite is named from the icon number, so icon 12 gives "tower_12";
// otherwise UnitPortrait picks the name.
void UIFit::ShowUnitHead(const IUnitReadout& unit, bool towerPrefix) {
    const UnitVO& vo = unit.ReadRecord();
    if (engine::GameObject* face = FitUnitFace.get()) {
        const std::string sprite = towerPrefix ? "tower_" + std::to_string(vo.Icon) : UnitPortrait::SpriteName(vo);
        CallPageParts::SetSprite(face, ".", sprite, true);
        face->SetActive(true);
        engine::GameObject* mark = CallPageParts::Find(face, "mark");
        const LevelUpVO* unlock = Singleton<LevelUpVODictionary>::Dock().GetLevelUpByUidTid(vo.ID, 0);
        // A unit without an unlock row is framed like a troop. The second branch can read unlock
        // without a check, because with a mark present it is reached only when unlock is not null.
        // A unit on another tab keeps the sprite the mark already has.
        if (mark && (!unlock || unlock->Tab == kTabTroops)) CallPageParts::SetSprite(mark, ".", "beibao-dikuang06");
        else if (mark && unlock->Tab == kTabSpecial) CallPageParts::SetSprite(mark, ".", "beibao-dikuang07");
        // The hero badge and the frame mark exclude each other: a hero shows the badge, any other
        // unit the mark.
        const bool hero = vo.isHeroCreatureUnitVO();
        if (engine::GameObject* badge = CallPageParts::Find(face, "heroMark")) badge->SetActive(hero);
        if (mark) mark->SetActive(!hero);
    }
    SetLabel(FitUnitName.get(), Language(vo.Name));
    SetLabel(FitUnitTypeName.get(), Language(vo.TypeName));
    SetLabel(FitUnitDis1.get(), Language(vo.Describe));
    SetShown(FitUnitDis2, false);
    ShowLevel(unit);
    SetShown(FitUnitMainSlider, false);
}

// An enemy's level comes from the stage's row for its spawn point, and falls back to 1 without a
// battle or such a row. Units on any other side use the level stored for their record ID.
void UIFit::ShowLevel(const IUnitReadout& unit) {
    std::int32_t level = 0;
    if (unit.ReadSide() == Combater::Enemy) {
        IBattleManager* manager = Manager();
        const MonsterAttributeVO* attribute =
            manager ? manager->GetStageMonsterAttributeVOByNodePoint(unit.ReadBornPoint()) : nullptr;
        level = attribute ? attribute->MonsterShowLevel : kDefaultMonsterLevel;
    } else {
        level = Singleton<LevelSystem>::Dock().GetLevel(unit.ReadRecord().ID, 0);
    }
    SetLabel(FitUnitLevel.get(), std::to_string(level));
}

void UIFit::ShowComponentRows(const IUnitReadout& unit) {
    engine::GameObject* pref = FitCompBref.get();
    if (!pref) return;
    // One row is made per description, not per component: two normal components with 2 and 3
    // descriptions give five rows.
    std::int32_t count = 0;
    for (const AUnitComponent* component : unit.ReadMountedComponents())
        if (component && component->UnitComponentType() == UnitComponentType::Normal)
            count += static_cast<std::int32_t>(component->Descriptions.size());
    // Rows may already be in the lists, so the new ones are addressed from this offset. That holds
    // only while FitCompObjects and FitComDis have the same length.
    const std::size_t first = FitCompObjects.size();
    for (std::int32_t k = 0; k < count; ++k) {
        engine::GameObject* row = GameObjectExtension::Clone(pref, pref->transform().parent(), true);
        if (engine::GameObject* facePanel = CallPageParts::Find(row, "FacePanel")) facePanel->SetActive(false);
        FitCompImages.emplace_back(CallPageParts::Find(row, "FacePanel/Face"));
        FitSelects.emplace_back(CallPageParts::Find(row, "FacePanel/AddSign"));
        FitComDis.emplace_back(CallPageParts::Find(row, "Content/Detail"));
        FitCompObjects.emplace_back(row);
    }
    const auto& mounted = unit.ReadMountedComponents();
    for (std::int32_t k = 0; k < count; ++k) {
        std::int32_t compIndex = 0, compDisIndex = 0;
        IdentifyNormalCompoDisID(unit, k, compIndex, compDisIndex);
        // In range even for the 0, 0 fallback, since the loop runs only when some mounted
        // component was counted.
        const AUnitComponent* component = mounted[static_cast<std::size_t>(compIndex)];
        engine::GameObject* row = FitCompObjects[first + static_cast<std::size_t>(k)].get();
        if (!row || !component) continue;
        // Rows here are for reading only: the toggle is switched off without firing its event and
        // takes no input.
        if (auto* toggle = row->GetComponent<engine::Toggle>()) {
            toggle->SetIsOnWithoutNotify(false);
            toggle->SetInteractable(false);
        }
        if (engine::GameObject* back = CallPageParts::Find(row, "Content"))
            if (auto* image = back->GetComponent<engine::Image>()) image->SetAlpha(0.f);
        row->SetActive(true);
        const std::size_t dis = static_cast<std::size_t>(compDisIndex);
        // An index past the component's descriptions falls back to text ID 0.
        const std::int32_t textId = dis < component->Descriptions.size() ? component->Descriptions[dis] : 0;
        SetLabel(FitComDis[first + static_cast<std::size_t>(k)].get(),
                 "<color=" + CompColour(component->Quality()) + ">[" + component->CompName + "]</color> " +
                     Language(textId));
    }
}

// Adds one clickable item per plug component; clearFirst removes the items of the previous unit
// beforehand.
void UIFit::ShowPlugItems(const IUnitReadout& unit, bool clearFirst) {
    if (clearFirst) ClearPlugItems();
    engine::GameObject* pref = FitPlugCompBrefItem.get();
    if (!pref) return;
    std::int32_t count = 0;
    for (const AUnitComponent* component : unit.ReadMountedComponents())
        if (component && component->UnitComponentType() == UnitComponentType::Plug) ++count;
    const auto& mounted = unit.ReadMountedComponents();
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t compIndex = 0, compDisIndex = 0;
        IdentifyPlugCompoID(unit, i, compIndex, compDisIndex);
        AUnitComponent* component = mounted[static_cast<std::size_t>(compIndex)];
        engine::GameObject* item = GameObjectExtension::Clone(pref, pref->transform().parent(), true);
        CallPageParts::SetSprite(item, "FacePanel/Face", "comp" + std::to_string(component ? component->Icon : 0));
        // The click holds the bare component pointer, so the items have to be cleared before that
        // component is freed.
        UIBaseTrigger::Get(item)->onClick.Set(
            [this, component](engine::GameObject*) { OnShowComponentProperty(component, false, {}, {}); });
        FitPlugCompObjects.emplace_back(engine::Ref<engine::GameObject>(item), component);
    }
}

void UIFit::ShowHeroSkillInfo(AUnit* aUnit) {
    // Relies on the caller having checked that the unit has a readout; there is no null check
    // here.
    const UnitVO& vo = IUnitReadout::Of(aUnit)->ReadRecord();
    if (!vo.isHeroCreatureUnitVO()) {
        SetShown(heroSkillPanel, false);
        return;
    }
    SetShown(heroSkillPanel, true);
    // The old rows go before the hero and template checks, so a failed check leaves an empty panel
    // and not the previous hero's skills.
    for (auto it = heroSkillsGoes.rbegin(); it != heroSkillsGoes.rend(); ++it)
        GameObjectExtension::Destroy(it->get(), 0.f);
    heroSkillsGoes.clear();
    IHeroReadout* hero = IHeroReadout::Of(IUnitReadout::UnitOf(aUnit));
    engine::GameObject* pref = skillPre.get();
    if (!hero || !pref) return;
    // Outside a battle the hero is first taught the skills of its record, so that the list read
    // below contains them.
    if (!Manager())
        for (std::int32_t id : vo.UnitSkill) hero->LearnSkill(id);
    for (std::int32_t id : hero->ReadSkillList()) {
        const UnitSkillVO* skill = hero->ReadSkill(id);
        if (!skill) continue;
        engine::GameObject* row = GameObjectExtension::Clone(pref, pref->transform().parent(), true);
        CallPageParts::SetSprite(row, "Face", "UnitSkill_" + std::to_string(skill->Icon));
        // The cooldown is cut to whole units, not rounded: 7.9 would show as 7.
        CallPageParts::SetText(row, "Context/Context/CountDown",
                               Language(900219) + std::to_string(static_cast<std::int32_t>(skill->Cooldown)) +
                                   Language(900220));
        CallPageParts::SetText(row, "Context/Context/Name", Language(skill->Name));
        CallPageParts::SetText(row, "Context/Detail", Language(skill->Describe));
        heroSkillsGoes.emplace_back(row);
    }
}

// ---- row and item index ----

void UIFit::IdentifyNormalCompoDisID(const IUnitReadout& aUnit, std::int32_t allIndex, std::int32_t& compIndex,
                                     std::int32_t& compDisIndex) {
    // Walks the mounted list and takes each component's description count off the index until it
    // drops below zero. Take a normal component with 2 descriptions, a plug, then a normal one
    // with 3, and allIndex 3: the first leaves 1, the plug is passed over, and the third turns it
    // negative, giving compIndex 2 and compDisIndex 1.
    std::int32_t r = allIndex;
    const auto& mounted = aUnit.ReadMountedComponents();
    for (std::size_t i = 0; i < mounted.size(); ++i) {
        compIndex = static_cast<std::int32_t>(i);
        // Stored before the subtraction, so on return it is the position inside the matching
        // component. A component with no descriptions takes nothing off and can't match.
        compDisIndex = r;
        const AUnitComponent* component = mounted[i];
        if (component && component->UnitComponentType() != UnitComponentType::Plug) {
            r -= static_cast<std::int32_t>(component->Descriptions.size());
            if (r < 0) return;
        }
    }
    // An index past the end gives the same 0, 0 as a real first entry, so callers must keep
    // allIndex below their count.
    compIndex = 0;
    compDisIndex = 0;
}

void UIFit::IdentifyPlugCompoID(const IUnitReadout& aUnit, std::int32_t allIndex, std::int32_t& compIndex,
                                std::int32_t& compDisIndex) {
    // Same walk as for descriptions, but each component that isn't Normal uses up exactly one
    // index. For a normal component, a plug, an empty slot and a plug, allIndex 1 ends at
    // compIndex 3. On a match compDisIndex is 0.
    std::int32_t r = allIndex;
    const auto& mounted = aUnit.ReadMountedComponents();
    for (std::size_t i = 0; i < mounted.size(); ++i) {
        compIndex = static_cast<std::int32_t>(i);
        compDisIndex = r;
        const AUnitComponent* component = mounted[i];
        if (component && component->UnitComponentType() != UnitComponentType::Normal) {
            r -= 1;
            if (r < 0) return;
        }
    }
    // Also the answer for an index past the end, so it can't be told from a match at the first
    // slot.
    compIndex = 0;
    compDisIndex = 0;
}

} // namespace KV
