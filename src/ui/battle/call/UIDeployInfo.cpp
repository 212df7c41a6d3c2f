/*
 * Builds one row and one preview unit for each listed id of the player's troop when the page
 * becomes active, and takes them down again when it hides. Active fills tempUnits through
 * ShowTroops and ShowRow before PlayOpening runs, because the opening walks that list to scale the
 * rows in. The tap handlers hold raw pointers to the same units, so a unit has to live as long as
 * its row. The scale tweens are kept in tweens_, which StopTweens empties before a new animation,
 * on hide and in the destructor.
 */
#include "ui/battle/call/UIDeployInfo.h"

#include <algorithm>

#include "battle/combat/attributes/AttributeCurVO.h"
#include "contracts/IUnitSheets.h"
#include "contracts/Services.h"
#include "battle/units/base/IUnitReadout.h"
#include "battle/units/base/UnitFactory.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/ITroop.h"
#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "core/media/GameObjectExtension.h"
#include "data/model/Model.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/widgets/CallPageParts.h"
#include "ui/widgets/UnitPortrait.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

constexpr engine::Vector4 kHeroNameColor{1.f, 194.f / 255.f, 106.f / 255.f, 1.f};  // #FFC26A
// Caps only the empty slots that fill up a strip; preset components are all drawn, even beyond
// four.
constexpr std::int32_t kMaxSlots = 4;

// Null while there is no battle model, so callers check the result before using it.
IBattleManager* Manager() {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Manager() : nullptr;
}

} // namespace

UIDeployInfo::UIDeployInfo()
    : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}

UIDeployInfo::~UIDeployInfo() { StopTweens(); }

void UIDeployInfo::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    Panel = CallPageParts::Child(*this, "Panel");
    deployItemPref = CallPageParts::Child(*this, "Panel/DeployInfo/View/Content/Item");
    // The template stays inactive and serves only as the source for clones; ShowRow activates each
    // copy itself.
    if (engine::GameObject* row = deployItemPref.get()) row->SetActive(false);
    if (engine::GameObject* backdrop = CallPageParts::Child(*this, "BG"))
        UIBaseTrigger::Get(backdrop)->onSilenceClick.Set([this](engine::GameObject*) {
            CloseThis();
            Singleton<AudioSystem>::Dock().PlayAudio(CancelSound, false, 0.f, AudioType::AE);
        });
}

void UIDeployInfo::Active() {
    WQUIPage::Active();
    ShowTroops();
    PlayOpening();
}

void UIDeployInfo::Hide() {
    StopTweens();
    // A row's tap handler points at its unit, so the row goes first and the unit is handed back to
    // the factory after it.
    for (auto& [unit, row] : tempUnits) {
        if (row) engine::Object::Destroy(row);
        UnitFactory::Recycle(unit);
    }
    // Without this the next Hide would destroy and recycle the same pairs a second time.
    tempUnits.clear();
    WQUIPage::Hide();
}

// Appends to tempUnits without clearing it, so a second call before Hide would list the troop
// twice.
void UIDeployInfo::ShowTroops() {
    IBattleManager* manager = Manager();
    const ITroop* troop = manager ? manager->PlayerTroop() : nullptr;
    if (!troop) {
        engine::log::Info("[UI] UIDeployInfo: no battle troop to list.");
        return;
    }
    troop->ForEach([this](std::int32_t unitId) { ShowRow(unitId); });
}

void UIDeployInfo::ShowRow(std::int32_t unitId) {
    UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
    // A missing record shows up as a returned ID that differs from the requested one.
    if (vo.ID != unitId) {
        engine::log::Warning("[UI] UIDeployInfo: the troop names unit {}, which has no record.", unitId);
        return;
    }
    if (vo.isDeliverUnitVO()) return;
    engine::GameObject* pref = deployItemPref.get();
    if (!pref) return;
    // vo is a local copy, so marking it as the player's leaves the table's record alone.
    vo.CombaterIdentity = static_cast<std::int32_t>(Combater::Player);
    IBattleManager* manager = Manager();
    AUnit* unit = UnitFactory::BuildUnit(manager ? &manager->Body() : nullptr, vo);
    if (!unit) return;
    // Stands before ShowSlots, which reads the unit's preset component ids.
    if (manager) manager->PreSetUnitComponent(IUnitReadout::UnitOf(unit));
    engine::GameObject* row = GameObjectExtension::Clone(pref, pref->transform().parent(), true);
    row->SetActive(true);

    CallPageParts::SetSprite(row, "unitFace/UnitFace", UnitPortrait::SpriteName(vo), true);
    for (const char* tap : {"unitFace/UnitFace", "unitFace/ts"})
        if (engine::GameObject* target = CallPageParts::Find(row, tap))
            UIBaseTrigger::Get(target)->onClick.Set([this, unit](engine::GameObject*) { ShowSheet(unit); });
    const bool hero = vo.isHeroCreatureUnitVO();
    if (engine::GameObject* mark = CallPageParts::Find(row, "unitFace/UnitFace/mark")) mark->SetActive(hero);
    ShowSlots(row, *IUnitReadout::Of(unit));
    CallPageParts::SetText(row, "unitFace/count/Text",
                           std::to_string(manager ? manager->QueryUnitSetPermission(unitId) : 0));
    CallPageParts::SetText(row, "unitType", Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(vo.Name));
    CallPageParts::SetSprite(row, "unitFace/count", hero ? HeroBadge : UnitBadge);
    if (hero)
        if (engine::GameObject* name = CallPageParts::Find(row, "unitType"))
            if (auto* label = name->GetComponent<engine::Text>()) label->SetColor(kHeroNameColor);
    // From here on Hide is responsible for both; the early returns above happen before a row
    // exists.
    tempUnits.emplace_back(unit, row);
}

// Uses the first child of the strip as the slot template: preset components come first, then empty
// slots up to the unit's slot count, at most four. Two presets on a unit with six slots give two
// component sprites and two empty ones.
void UIDeployInfo::ShowSlots(engine::GameObject* row, const IUnitReadout& unit) {
    engine::GameObject* strip = CallPageParts::Find(row, "unitFace/UnitFace/slotView/slotView");
    if (!strip || strip->transform().childCount() == 0) return;
    engine::GameObject* slotPref = &strip->transform().GetChild(0)->gameObject();
    auto addSlot = [&](const std::string& sprite) {
        engine::GameObject* slot = GameObjectExtension::Clone(slotPref, &strip->transform(), true);
        slot->SetActive(true);
        CallPageParts::SetSprite(slot, ".", sprite);
    };
    std::int32_t shown = 0;
    if (const std::vector<std::int32_t>* ids = unit.ReadPresetComponentIds()) {
        const auto& components = Singleton<ComponentVODictionary>::Dock();
        for (std::int32_t id : *ids) {
            const ComponentVO* component = components.GetComponentInfoByID(id);
            // Sprite 0 means no component, so a real quality is shifted by one: quality 2 picks
            // index 3, "comp_purple", and quality 7 is clamped to 3 and picks index 4.
            const std::size_t quality = component ? static_cast<std::size_t>(std::clamp(component->Quality, 0, 3)) : 0;
            addSlot(compQualitySpriteNames[component ? quality + 1 : 0]);
            ++shown;
        }
    }
    const std::int32_t slots = std::min(unit.ReadComponentSlots(), kMaxSlots);
    for (; shown < slots; ++shown) addSlot(compQualitySpriteNames[0]);
    // Hidden only after cloning and left in place, so it is not counted among the slots shown.
    slotPref->SetActive(false);
}

void UIDeployInfo::ShowSheet(AUnit* unit) {
    Services::Get<IUnitSheets>().ShowUnitSheet(IUnitReadout::UnitOf(unit));
}

// Each row waits one RowDelayStep longer than the one before it: the third starts after 0.15 and,
// with ScaleTime 0.2, is at full size after 0.35.
void UIDeployInfo::PlayOpening() {
    StopTweens();
    engine::GameObject* panel = Panel.get();
    if (!panel) return;
    panel->transform().SetLocalScale(engine::Vector3(0.f));
    tweens_.push_back(engine::Tweens::Scale(panel->transform(), 1.f, ScaleTime));
    float delay = 0.f;
    for (auto& [unit, row] : tempUnits) {
        delay += RowDelayStep;
        row->transform().SetLocalScale(engine::Vector3(0.f));
        auto tween = engine::Tweens::Scale(row->transform(), 1.f, ScaleTime);
        tween->SetDelay(delay);
        tweens_.push_back(tween);
    }
}

void UIDeployInfo::CloseThis() {
    engine::GameObject* panel = Panel.get();
    if (!panel) {
        WQUIPage::ClosePage(this);
        return;
    }
    // Ends an opening that is still running, which would otherwise scale the same panel up while
    // this scales it down.
    StopTweens();
    auto tween = engine::Tweens::Scale(panel->transform(), 0.f, ScaleTime);
    tween->OnComplete([this] { WQUIPage::ClosePage(this); });
    tweens_.push_back(tween);
}

void UIDeployInfo::StopTweens() {
    for (auto& tween : tweens_)
        if (tween) tween->Kill();
    tweens_.clear();
}

} // namespace KV
