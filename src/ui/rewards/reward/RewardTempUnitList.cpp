/*
 * Builds one preview item for each readable unit of an offer and opens or closes the panel that
 * holds them. ShowTempUnit first clears the previous items, then clones the template per unit,
 * fills it from the unit's readout and its record, and shows the package view's line-up button if
 * anything was built. That button leads to ShowTempUnitPanel, and CloseTempUnitPanel reverses it.
 * The items live in the page's `tempUnitUiItems` and their tap handlers hold plain unit pointers,
 * so they have to be cleared before the units are destroyed.
 */
#include "ui/rewards/reward/RewardTempUnitList.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/units/base/IUnitReadout.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/ILineUp.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/Model.h"
#include "data/tables/item/ComponentVO.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/run/Reward.h"
#include "progression/run/RunNeighbours.h"
#include "contracts/IUnitSheets.h"
#include "contracts/Services.h"
#include "uikit/trigger/UIBaseTrigger.h"

// The temporary unit preview of the package view: the line-up units an offer built,
// each with its face, component slots, placements left, synopsis and name.

namespace KV {
namespace {

// The package view's button that opens the preview, and the preview's opening time.
constexpr const char* LineUpButton = "TempUnitBtn";
// Short enough to read as a pop rather than a wait.
constexpr float PanelTime = 0.1f;

// Gives null when the object, the path or the component is absent, so a template without one of
// the parts still shows the others.
template <typename T>
T* Get(engine::GameObject* go, const char* path) {
    engine::Transform* t = go ? go->transform().Find(path) : nullptr;
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void OpenUnitSheet(IUnit* unit) {
    IUnitSheets& links = Services::Get<IUnitSheets>();
    links.OnShowUnitProperty(unit, {}, false, {}, {});
}

// The offer's preview units in the order the offer built them: the hero, the
// military units, the buildings, the deliverers of the line-up (then any other).
std::vector<IUnit*> InBuildingOrder(const std::map<std::int32_t, IUnit*>& units) {
    // The line-up's ids come first and the map's own ids are appended after them. With a hero 7
    // and a map holding 3 and 7, the list is 7, 3, 7 and the result is 7, 3. Without a line-up the
    // order is that of the map, by rising id.
    std::vector<std::int32_t> ids;
    if (const ILineUp* lineUp = RunNeighbours::LineUp()) {
        ids.push_back(lineUp->HeroId());
        for (const auto* list : {&lineUp->MilitaryIds(), &lineUp->BuildingIds(), &lineUp->DeliverIds()})
            ids.insert(ids.end(), list->begin(), list->end());
    }
    for (const auto& [id, unit] : units) ids.push_back(id);
    std::vector<IUnit*> ordered;
    std::set<std::int32_t> seen;
    for (std::int32_t id : ids) {
        auto it = units.find(id);
        // Skips line-up members the offer did not build, and ids met before, since the appended
        // map ids repeat the line-up's.
        if (it == units.end() || !seen.insert(id).second) continue;
        // Units without a readout are dropped here, which lets ShowTempUnit dereference the
        // readout without a test.
        if (IUnitReadout::Of(it->second)) ordered.push_back(it->second);
    }
    return ordered;
}

} // namespace

// Also hides the line-up button, because it would otherwise open an empty preview.
void RewardTempUnitList::ClearTempUnitUI() {
    for (auto& item : page_.tempUnitUiItems)
        if (engine::GameObject* go = item.get()) engine::Object::Destroy(go);
    page_.tempUnitUiItems.clear();
    if (engine::Transform* open = page_.PackagePanel ? page_.PackagePanel->transform().Find(LineUpButton) : nullptr)
        open->gameObject().SetActive(false);
}

void RewardTempUnitList::ShowTempUnit(const RewardPtr& reward) {
    // Clearing comes before the checks, so an offer without preview units does not keep showing
    // those of the offer before it.
    ClearTempUnitUI();
    if (!reward || !reward->AllSetTempUnits || reward->AllSetTempUnits->empty() || !page_.tempUnitFacePref) return;
    IBattleModel* battle = Model::Battle();
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    LanguageVODictionary& language = Singleton<LanguageVODictionary>::Dock();
    const ComponentVODictionary& components = Singleton<ComponentVODictionary>::Dock();

    for (IUnit* unit : InBuildingOrder(*reward->AllSetTempUnits)) {
        const IUnitReadout& read = *IUnitReadout::Of(unit);
        engine::GameObject* item = GameObjectExtension::Clone(page_.tempUnitFacePref.get(), true);
        if (!item) continue;
        const UnitVO& vo = read.ReadRecord();
        if (auto* face = Get<engine::Image>(item, "unitFace/UnitFace")) {
            const std::string name = UIReward::GetUnitName(vo);
            // An empty name, which GetUnitName gives for helpers, clears the sprite instead of
            // leaving the template's picture. The native size is taken only when there is a sprite
            // to measure.
            face->SetSprite(name.empty() ? nullptr : SpriteDictionary::GetUISprite(name));
            if (face->sprite()) face->SetNativeSize();
            UIBaseTrigger::Get(&face->gameObject())->onClick.Set([unit](engine::GameObject*) { OpenUnitSheet(unit); });
        }
        // The row's first child serves as the template for the slots, so a row without children is
        // left alone.
        if (engine::Transform* row = item->transform().Find("unitFace/slotView"); row && row->childCount() > 0) {
            engine::GameObject& slot = row->GetChild(0)->gameObject();
            std::vector<std::string> sprites;
            if (const std::vector<std::int32_t>* ids = read.ReadPresetComponentIds())
                for (std::int32_t id : *ids) {
                    const ComponentVO* record = components.GetComponentInfoByID(id);
                    // Index 0 is the sprite of an empty slot and also stands in for an unknown
                    // component. Known qualities are clamped to 0 to 3 and moved up by one:
                    // quality 2 takes index 3, and quality 9 takes index 4.
                    sprites.push_back(page_.compQualitySpriteNames[record ? static_cast<std::size_t>(
                                                                                std::clamp(record->Quality, 0, 3) + 1)
                                                                          : 0]);
                }
            // Four slots with two preset components leave two to fill with the empty sprite. More
            // components than slots give a negative number, and the loop then adds nothing.
            const std::int32_t free = read.ReadComponentSlots() - static_cast<std::int32_t>(sprites.size());
            for (std::int32_t i = 0; i < free; ++i) sprites.push_back(page_.compQualitySpriteNames[0]);
            for (const std::string& sprite : sprites)
                if (engine::GameObject* copy = GameObjectExtension::Clone(&slot, true))
                    if (auto* image = copy->GetComponent<engine::Image>())
                        image->SetSprite(SpriteDictionary::GetUISprite(sprite));
            // The template is hidden once the copies exist, or the row would show one slot too
            // many.
            slot.SetActive(false);
        }
        if (engine::Transform* tips = item->transform().Find("unitFace/ts"))
            UIBaseTrigger::Get(&tips->gameObject())->onClick.Set([unit](engine::GameObject*) { OpenUnitSheet(unit); });
        if (auto* intro = Get<engine::Text>(item, "intro")) {
            bool leftAligned = false;
            // FitCardText shortens the synopsis and reports whether it is long enough to read
            // better from the left. A short one keeps the template's alignment.
            intro->SetText(UIReward::FitCardText(language.GetLanguageByTextID(vo.Synopsis), leftAligned));
            intro->SetFontSize(22);
            if (leftAligned) intro->SetAlignment(engine::TextAnchor::MiddleLeft);
        }
        // The number is the manager's current permission for this unit id, and 0 when no battle
        // manager exists.
        if (auto* count = Get<engine::Text>(item, "unitFace/count/Text"))
            count->SetText(std::to_string(manager ? manager->QueryUnitSetPermission(vo.ID) : 0));
        if (auto* type = Get<engine::Text>(item, "unitType")) type->SetText(language.GetLanguageByTextID(vo.Name));
        // Registering the item here is what lets ClearTempUnitUI find and destroy it later.
        page_.tempUnitUiItems.emplace_back(item);
    }
    // The package view's line-up button opens the preview.
    if (engine::Transform* open = page_.PackagePanel ? page_.PackagePanel->transform().Find(LineUpButton) : nullptr) {
        // The button depends on the items really built, not on the offer's map, since units may
        // have been skipped on the way.
        open->gameObject().SetActive(!page_.tempUnitUiItems.empty());
        UIBaseTrigger::Get(&open->gameObject())->onClick.Set(page_.Guarded([](UIReward& page, engine::GameObject*) {
            page.TempUnits().ShowTempUnitPanel();
        }));
    }
}

// The panel object is activated first and its inner part then grows from nothing to full size, so
// the background is there from the start.
void RewardTempUnitList::ShowTempUnitPanel() {
    if (!page_.TempShowUnitPanel) return;
    page_.TempShowUnitPanel->SetActive(true);
    engine::Transform* panel = page_.TempShowUnitPanel->transform().Find("Panel");
    if (!panel) return;
    auto grow = engine::Tweens::Scale(*panel, 1.f, PanelTime);
    // The explicit start at zero matters because the panel may still have full scale from the
    // template or from an earlier opening.
    grow->From(engine::Vector3(0.f));
    grow->SetEase(engine::Ease::Linear);
    page_.Keep(grow);
}

void RewardTempUnitList::CloseTempUnitPanel() {
    engine::Transform* panel = page_.TempShowUnitPanel ? page_.TempShowUnitPanel->transform().Find("Panel") : nullptr;
    // Without an inner panel there is nothing to shrink, so the preview is switched off directly.
    if (!panel) {
        SetActive(page_.TempShowUnitPanel.get(), false);
        return;
    }
    auto tween = engine::Tweens::Scale(*panel, 0.f, 0.1f);
    tween->SetEase(engine::Ease::Linear);
    // The preview is deactivated only when the shrinking ends; doing it earlier would hide the
    // animation.
    tween->OnComplete(page_.Bound([](UIReward& page) { SetActive(page.TempShowUnitPanel.get(), false); }));
    page_.Keep(tween);
}

} // namespace KV
