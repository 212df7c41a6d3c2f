/*
 * Fills two displays of the popup, the monster sheet on the shared sheet panel and the component
 * detail on its own panel. Both end by storing the caller's callbacks, wrapped, in
 * fitConfirmAction and fitCancelAction, which is how the result later gets back to the caller. The
 * monster sheet first cancels what is open, fills its widgets, lays them out and starts its growth
 * one frame later. The detail cancels nothing: when a sheet is showing, it sets that sheet's two
 * actions aside and puts its own in their place.
 */
#include "ui/units/fit/UIFit.h"

#include "battle/units/base/AUnitComponent.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/GameObjectExtension.h"
#include "data/model/Model.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/monster/MonsterAttributeVO.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/CallPageParts.h"
#include "ui/widgets/UnitPortrait.h"

namespace KV {
namespace {

// The record id whose model is placed lower than the others, at y -100 instead of -30.
constexpr std::int32_t kLowMonster = 10070;
// The level shown when the manager has no attribute record for the stage.
constexpr std::int32_t kDefaultMonsterLevel = 1;

// An empty reference is skipped, so a widget missing from the template does not stop a sheet.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

// Every object under `root`, at every depth.
void ShowAllBelow(engine::GameObject* root, bool shown) {
    // A null root ends the walk, so callers may pass the result of get() unchecked. The root's own
    // active state is never touched, only that of what lies below it.
    if (!root) return;
    for (int i = 0; i < root->transform().childCount(); ++i) {
        engine::GameObject& child = root->transform().GetChild(i)->gameObject();
        child.SetActive(shown);
        ShowAllBelow(&child, shown);
    }
}

} // namespace

void UIFit::OnShowMonsterProperty(std::int32_t monsterID, const std::string& Title, Action ConfirmCallBack,
                                  Action CancelCallBack) {
    IBattleModel* battle = Model::Battle();
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    // This check comes before CancelOpenSheet, so a refused call leaves an open sheet and its
    // actions as they were. The page is closed only when it would otherwise stay open with nothing
    // on it. Neither callback runs.
    if (!manager) {
        engine::log::Info("[UI] UIFit: the monster sheet of {} needs a running battle.", monsterID);
        if (NothingShown()) WQUIPage::ClosePage(this);
        return;
    }
    // The cancel action of the earlier sheet has to run before the fields it works on and the
    // stored actions are overwritten below.
    CancelOpenSheet();
    ClearRows();
    DestroyMonsterModel();
    const UnitVO record = manager->GetUnitResetVO(monsterID, -1);
    SetShown(NormalUnitFitPanel, true);
    SetTitle(Title);

    // The model stands in the portrait's place; the placeholder view draws no models in
    // the UI, so the portrait stays shown over it.
    const engine::GameObject* prefab = Source::Find(Source::Battle::UnitMonsterPrefabs, record.Appearance);
    engine::GameObject* faceBG = FitUnitFaceBG.get();
    // Without a prefab or a portrait frame the sheet still opens, just without a model.
    if (prefab && faceBG) {
        engine::GameObject* model = GameObjectExtension::Clone(prefab, &faceBG->transform(), true);
        const int uiLayer = engine::LayerMask::NameToLayer("UI");
        for (engine::Renderer* renderer : model->GetComponentsInChildren<engine::Renderer>(true)) {
            // With a negative layer index the model keeps the layers of its prefab.
            if (uiLayer >= 0) renderer->gameObject().SetLayer(uiLayer);
            renderer->castShadows = false;
            renderer->receiveShadows = false;
        }
        // The clone is for display only, so its colliders are turned off, inactive children
        // included.
        for (engine::Collider* collider : model->GetComponentsInChildren<engine::Collider>(true))
            collider->SetEnabled(false);
        model->transform().SetLocalPosition(
            engine::Vector3(0.f, record.ID == kLowMonster ? -100.f : -30.f, -300.f));
        model->transform().SetEulerAngles(engine::Vector3(40.f, 180.f, 0.f));
        // This multiplies the scale the clone came with: a prefab scaled 2 ends at 1.4.
        model->transform().SetLocalScale(model->transform().localScale() * 0.7f);
        monsterModel = engine::Ref<engine::GameObject>(model);
    }
    if (engine::GameObject* face = FitUnitFace.get()) {
        CallPageParts::SetSprite(face, ".", UnitPortrait::SpriteName(record), true);
        face->SetActive(true);
        if (engine::GameObject* badge = CallPageParts::Find(face, "heroMark")) badge->SetActive(false);
    }

    SetLabel(FitUnitName.get(), Language(record.Name));
    SetLabel(FitUnitTypeName.get(), Language(record.TypeName));
    SetLabel(FitUnitDis1.get(), Language(record.Describe));
    SetShown(FitUnitDis2, false);
    const MonsterAttributeVO* attribute = manager->GetStageMonsterAttributeVOByNodePoint(-1);
    SetLabel(FitUnitLevel.get(), std::to_string(attribute ? attribute->MonsterShowLevel : kDefaultMonsterLevel));
    SetShown(FitUnitMainSlider, false);
    ShowRows(FitRows::Plain(FitStats::Of(record), Language(IntervalSuffixText)));

    // The state is cleared and the model destroyed before the callback runs. A callback that opens
    // another sheet on this page therefore does not have that sheet's unit or model wiped
    // afterwards.
    fitConfirmAction = [this, confirm = std::move(ConfirmCallBack)] {
        fitUnit = nullptr;
        DestroyMonsterModel();
        if (confirm) confirm();
    };
    fitCancelAction = [this, cancel = std::move(CancelCallBack)] {
        fitUnit = nullptr;
        DestroyMonsterModel();
        if (cancel) cancel();
    };
    SetShown(FitPropertyPanel, true);
    for (const auto& block : {FitPlugCompsPanel, FitNormalCompsPanel, heroSkillPanel}) SetShown(block, false);
    HideSubBlocks();
    AttributeShow(record);
    // Sizes follow what is visible, so this comes after the blocks and rows have been switched on
    // or off.
    LayOut();

    // Drops an entrance still waiting from an earlier call, so two sheets opened in one frame
    // start one growth. The null bar means no buttons slide in.
    entranceHandle_.Cancel();
    qo_Timer::NextFrameExecute([this] { GrowSheet(MonsterGrowTime, nullptr, 0.f); }, &entranceHandle_);
}

void UIFit::OnShowComponentProperty(AUnitComponent* aCannonComponent, bool sellBool, Action ConfirmCallBack,
                                    Action CancelCallBack) {
    if (!aCannonComponent) {
        if (NothingShown()) WQUIPage::ClosePage(this);
        return;
    }
    SetShown(NormalUnitFitPanel, true);
    // The table's icon wins; a component without a record uses its own. Icon 12 gives the sprite
    // "comp12".
    const ComponentVO* record = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(aCannonComponent->ID());
    CallPageParts::SetSprite(CPFace.get(), ".", "comp" + std::to_string(record ? record->Icon : aCannonComponent->Icon),
                             true);
    SetLabel(CPName.get(), aCannonComponent->CompName);

    ClearDescriptionLines();
    if (engine::GameObject* pref = ComponentPanelDisItem.get()) {
        // Each line takes the sale bar's sibling index and pushes the bar down by one, so the
        // lines keep the order of the ids.
        for (std::int32_t id : aCannonComponent->Descriptions) {
            engine::GameObject* line = GameObjectExtension::Clone(pref, pref->transform().parent(), true);
            if (line->transform().childCount() > 0)
                SetLabel(&line->transform().GetChild(0)->gameObject(), Language(id));
            // The lines stand above the sale bar.
            if (engine::GameObject* bar = ComponentSaleBar.get())
                line->transform().SetSiblingIndex(bar->transform().GetSiblingIndex());
            CompsItems.emplace_back(line);
        }
    }
    // Hidden until the panel has grown. The sequence below shows the contents again only when
    // sellBool is set.
    ShowAllBelow(ComponentSaleBar.get(), false);

    SetShown(ComponentPanel, true);
    LayOut();
    if (engine::GameObject* panel = CallPageParts::Find(ComponentPanel.get(), "Panel")) {
        panel->transform().SetLocalScale(engine::Vector3(0.f));
        auto sequence = engine::Tweens::Sequence();
        sequence->Append(engine::Tweens::Scale(panel->transform(), 1.f, CloseTime));
        if (sellBool && ComponentSaleBar) {
            // The callback holds its own copy of the reference instead of the page; if the bar is
            // gone by then, the null check in ShowAllBelow ends it.
            sequence->AppendCallback(
                [bar = ComponentSaleBar] { ShowAllBelow(bar.get(), true); });
            SlideInBar(sequence, ComponentSaleBar.get(), CloseTime);
        }
        Keep(sequence);
    }

    // Over a sheet, the sheet keeps its own actions for when the detail closes.
    const bool overSheet = FitPanel && FitPanel->activeSelf();
    // Only the first detail over a sheet sets the actions aside. When a second detail opens on
    // top, the current actions belong to the first detail, and moving them here would lose the
    // sheet's own.
    if (overSheet && !detailOverSheet_) {
        sheetConfirmAction_ = std::move(fitConfirmAction);
        sheetCancelAction_ = std::move(fitCancelAction);
        detailOverSheet_ = true;
    }
    // The wrapper makes the stored action callable even when the caller passed no callback.
    fitConfirmAction = [confirm = std::move(ConfirmCallBack)] {
        if (confirm) confirm();
    };
    fitCancelAction = [cancel = std::move(CancelCallBack)] {
        if (cancel) cancel();
    };
}

} // namespace KV
