/*
 * Builds the hero side of a component offer and turns a click on one of its items into a pending
 * confirm. BuildHeroComponentView takes the unit from the first offered component, shows its
 * model, builds a hidden preview unit with its parts, then clones one item per offered component.
 * The preview lives in page_.hero and page_.heroParts, which stay filled until
 * ReleaseHeroPreviewAndParts runs: at the next build, on a confirm or on a give-up. A click
 * reaches SelectHeroComponent, which stores the confirm action on the page but grants nothing
 * itself.
 */
#include "ui/rewards/reward/RewardPackageView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/IUnitCommands.h"
#include "battle/units/base/IUnitReadout.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/creatures/CreatureSaveText.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/SaveText.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/ResourceMgr.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/item/ComponentVO.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "progression/run/Reward.h"
#include "uikit/root/WQUIRoot.h"
#include "uikit/trigger/UIBaseTrigger.h"

// The hero component view of the package view: the hero's model rendered beside the
// offered components, a preview hero built with the battle's preset components and
// its saved special plugs, and one item per offered component.

namespace KV {
namespace {

// Tags the row shows at least.
constexpr int MinTags = 5;

// A null object gives a null transform, so callers need just one check for a missing item and a
// missing path.
engine::Transform* At(engine::GameObject* go, const char* path) { return go ? go->transform().Find(path) : nullptr; }

// An empty name clears the picture instead of looking up a sprite with no name.
void SetSprite(engine::Image* image, const std::string& name) {
    if (image) image->SetSprite(name.empty() ? nullptr : SpriteDictionary::GetUISprite(name));
}

// Entry 0 is the sprite for an id without a record; qualities 0 to 3 use entries 1 to 4. Quality 2
// gives entry 3, and a quality of 7 is clamped to 3 and gives entry 4, so the index stays inside
// the five names.
const std::string& QualitySprite(const std::array<std::string, 5>& sprites, std::int32_t componentId) {
    const ComponentVO* vo = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(componentId);
    return sprites[vo ? static_cast<std::size_t>(std::clamp(vo->Quality, 0, 3) + 1) : 0];
}

// The special plugs saved with the hero's placed troop entries ("SP" parts of its
// save texts in the battle's properties text).
std::vector<std::int32_t> SavedPlugs(std::int32_t heroId) {
    std::vector<std::int32_t> plugs;
    SaveText::ForEachIdEntry(Model::SaveObject().TroopDeployProperties, '>', "PT",
                             [&](std::int32_t id, const std::vector<std::string_view>& fields) {
                                 if (id != heroId) return;
                                 // Reading starts at field 1. A hero may have several entries and
                                 // several save texts in each; their plugs are joined in saved
                                 // order and duplicates are kept, as each one is mounted
                                 // separately.
                                 for (std::size_t f = 1; f < fields.size(); ++f) {
                                     const CreatureSaveText save = CreatureSaveText::Read(fields[f]);
                                     plugs.insert(plugs.end(), save.plugs.begin(), save.plugs.end());
                                 }
                             });
    return plugs;
}

} // namespace

// Does nothing without an offer or with an empty one, which also makes the front() below valid.
// The preview is built before the items because the tag row reads its preset components.
void RewardPackageView::BuildHeroComponentView() {
    if (!page_.mReward || !page_.mReward->RewardedUnitComponents || page_.mReward->RewardedUnitComponents->empty())
        return;
    // The model and the preview hero follow the first component's target.
    auto* first = dynamic_cast<AUnitComponent*>(page_.mReward->RewardedUnitComponents->front());
    const UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(first ? first->ToSetUnit : 0);
    // The earlier preview has to go before page_.exUnitGO, page_.hero and page_.heroParts are
    // overwritten below, since they are what the page knows it by.
    ReleaseHeroPreviewAndParts();

    const std::string path = "UnitPrefab/Monster/" + vo.Appearance + ".prefab";
    if (auto prefab = ResourceMgr::Load<engine::GameObject>(path)) {
        if (engine::GameObject* model = GameObjectExtension::Clone(prefab.get(), false)) {
            engine::Transform& t = model->transform();
            // The turn of -13 degrees about the y axis is multiplied onto the prefab's own
            // rotation, so a model that is already turned keeps its facing.
            t.SetRotation(t.rotation() * engine::math::Euler(engine::Vector3(0.f, -13.f, 0.f)));
            page_.exUnitGO = model;
            engine::RawImage* face =
                page_.heroFace ? page_.heroFace->gameObject().GetComponent<engine::RawImage>() : nullptr;
            const engine::Vector3 offset(0.f, vo.isFlyCreatureUnitVO() ? -1.f : -2.f, 0.f);
            const engine::Vector3 size(vo.ID == 100 ? 0.15f : 0.f);
            WQUIRoot::Render3DModel(model, face, offset, size);
        }
    } else {
        // A missing model costs the view its picture alone; the preview unit and the items are
        // still built.
        engine::log::Info("[UI] UIReward: no model {} for the hero view", path);
    }

    page_.hero = UnitFactory::BuildUnit(vo);
    if (page_.hero) {
        // Only its attributes are shown: the body stays off the battlefield.
        IUnitCommands* hero = IUnitCommands::Of(page_.hero);
        const IUnitReadout* read = IUnitReadout::Of(page_.hero);
        hero->CommandShowBody(false);
        IBattleModel* battle = Model::Battle();
        if (IBattleManager* manager = battle ? battle->Manager() : nullptr)
            manager->PreSetUnitComponent(IUnitReadout::UnitOf(page_.hero));
        // What the battle mounted for the preview is the preview's own.
        page_.heroParts = read->ReadMountedComponents();
        // The list of parts was copied before this loop, so each saved plug is added to it by hand
        // once mounted. A plug left out of heroParts would not be known as a part of the preview.
        for (std::int32_t id : SavedPlugs(read->ReadRecord().ID)) {
            const ComponentVO* record = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(id);
            AUnitComponent* plug = record ? UnitComponentFactory::BuildCannonComponent(*record) : nullptr;
            // An id without a record, or one the factory builds nothing for, is passed over and
            // the remaining plugs are still mounted.
            if (!plug) continue;
            hero->CommandMount(plug, true, true, true);
            page_.heroParts.push_back(plug);
        }
    }

    const bool english = LanguageVODictionary::Area == LanguageArea::English;
    LanguageVODictionary& language = Singleton<LanguageVODictionary>::Dock();
    // Stays null when no preview could be built; the tag row then counts no presets and shows
    // every tag in its plain state.
    const std::vector<std::int32_t>* presets = page_.hero ? IUnitReadout::Of(page_.hero)->ReadPresetComponentIds() : nullptr;
    for (IUnitComponent* offered : *page_.mReward->RewardedUnitComponents) {
        auto* component = dynamic_cast<AUnitComponent*>(offered);
        // An offered entry of another type gets no item, and neither does one whose card cannot be
        // cloned; the loop goes on with the next.
        if (!component) continue;
        engine::GameObject* item = ClonePackageCard(page_.heroCompItem.get());
        if (!item) continue;
        if (engine::Transform* name = At(item, "Name/Name"))
            if (auto* text = name->gameObject().GetComponent<engine::Text>()) {
                text->SetText(component->CompName);
                text->SetFontSize(english ? 28 : 37);
            }
        if (engine::Transform* name = At(item, "Name"))
            SetSprite(name->gameObject().GetComponent<engine::Image>(),
                      page_.compNameBgSpritesName[static_cast<std::size_t>(std::clamp(component->Quality(), 0, 3))]);
        // The attribute rows start hidden, as no component is chosen yet; SelectHeroComponent has
        // them shown for its component.
        if (page_.heroAttrTF)
            for (int i = 0; i < page_.heroAttrTF->childCount(); ++i)
                page_.heroAttrTF->GetChild(i)->gameObject().SetActive(false);

        if (page_.comTags && page_.comTagItemGo) {
            // Child 0 is never coloured, so the tags in use start at child 1. The row is filled
            // just once: later items of this loop, and later builds, find more than one child and
            // reuse the tags.
            if (page_.comTags->childCount() <= 1)
                for (int i = 0; i < MinTags; ++i)
                    if (engine::GameObject* tag = GameObjectExtension::Clone(page_.comTagItemGo.get(), true))
                        SetSprite(tag->GetComponent<engine::Image>(), page_.compQualitySpriteNames[0]);
            const int lit = presets ? static_cast<int>(presets->size()) : 0;
            // Preset j colours child j + 1. With 3 presets and a row of 6 children, children 1 to
            // 3 get quality sprites and 4 and 5 are reset below. With 7 presets the row has no
            // child 6 when j is 5, so another tag is cloned first.
            for (int j = 0; j < lit; ++j) {
                const std::string& sprite =
                    QualitySprite(page_.compQualitySpriteNames, (*presets)[static_cast<std::size_t>(j)]);
                engine::log::Info("{}", sprite);
                if (page_.comTags->childCount() <= j + 1) GameObjectExtension::Clone(page_.comTagItemGo.get(), true);
                if (j + 1 < page_.comTags->childCount())
                    SetSprite(page_.comTags->GetChild(j + 1)->gameObject().GetComponent<engine::Image>(), sprite);
            }
            // Tags past the presets may still carry colours from an earlier build, so they are set
            // back to the plain sprite.
            for (int k = lit + 1; k < page_.comTags->childCount(); ++k)
                SetSprite(page_.comTags->GetChild(k)->gameObject().GetComponent<engine::Image>(),
                          page_.compQualitySpriteNames[0]);
        }

        if (engine::Transform* detail = At(item, "Dadeil/Text"))
            if (auto* text = detail->gameObject().GetComponent<engine::Text>()) {
                const ComponentVO* record = component->VO();
                const std::string describe =
                    record && !record->Describe.empty() ? language.GetLanguageByTextID(record->Describe.front()) : "";
                text->SetText(describe);
                // Short texts are centred and longer ones start at the left. The limit depends on
                // the language: 14 characters are still centred in English, while other languages
                // centre up to 8.
                const bool shortText = UIReward::CharacterCount(describe) < (english ? 15u : 9u);
                text->SetAlignment(shortText ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleLeft);
            }

        RewardPtr reward = page_.mReward;
        // The click handler holds a reference that is checked when the click comes, so an item
        // that is gone by then is not selected.
        engine::Ref<engine::GameObject> itemRef(item);
        UIBaseTrigger::Get(item)->onClick.Set(page_.Guarded([component, itemRef](UIReward& page, engine::GameObject*) {
            if (engine::GameObject* i = itemRef.get()) page.PackageView().SelectHeroComponent(i, component);
        }));
        page_.GiveUpEvent = page_.Guarded(
            [reward, component](UIReward& page) { page.PackageView().GiveUpHeroComponent(reward, component); });
    }
}

// Runs again for each click, and the latest choice wins: the chosen object and the confirm action
// are both replaced.
void RewardPackageView::SelectHeroComponent(engine::GameObject* item, AUnitComponent* component) {
    page_.ChooseRewardGO = item;
    if (auto* toggle = item ? item->GetComponent<engine::Toggle>() : nullptr) toggle->SetIsOn(true);
    SetHeroAttributeShow(component);
    if (UIBaseTrigger* confirm = page_.Trigger(E_UITrigger::PackageSelectConfirm_Reward_UIReward))
        if (auto* image = confirm->gameObject().GetComponent<engine::Image>()) image->SetMaterial(nullptr);
    // From the first choice on, the group may not go back to no selection, which keeps the toggles
    // in step with the stored confirm action. ConfirmHeroComponent allows it again.
    if (page_.heroCompGroup) page_.heroCompGroup->allowSwitchOff = false;
    // The offer is captured now, so the confirm acts on the offer this component was chosen from
    // even if page_.mReward has changed by then.
    RewardPtr reward = page_.mReward;
    page_.ConfirmGetRewardAction = page_.Guarded(
        [reward, component](UIReward& page) { page.PackageView().ConfirmHeroComponent(reward, component); });
}

} // namespace KV
