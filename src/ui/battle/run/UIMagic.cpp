/*
 * Shows the run's perks as rows copied from a hidden template, one kind at a time. Active opens on
 * the fates if there are some and otherwise on the magics, while the tabs go through OnTab; both
 * paths end in ShowMagicList, which rebuilds the rows, sizes the panel and scales it up. curState
 * guards that work: a kind already shown is not built again, and Hide resets it to NoShow so that
 * the next opening fills the list anew.
 */
#include "ui/battle/run/UIMagic.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "contracts/IBattleModel.h"
#include "core/helpers/ColorHelper.h"
#include "core/media/SpriteDictionary.h"
#include "core/hub/SingletonHub.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/tables/item/MagicVO.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

// The enum's value is itself the kind number asked for. The result is empty without a battle, a
// magic object or a list of that kind, so callers need only test for emptiness.
std::vector<const MagicVO*> RunMagics(UIMagic::ShowOption kind) {
    const IBattleModel* battle = Model::Battle();
    const MagicObject* magics = battle ? battle->MagicObj() : nullptr;
    if (!magics) return {};
    auto list = magics->GetMagicVosByKind(static_cast<std::int32_t>(kind));
    return list ? *list : std::vector<const MagicVO*>{};
}

void SetLabelColour(engine::Toggle* toggle, const engine::Vector4& colour) {
    if (!toggle) return;
    if (engine::Transform* label = toggle->transform().Find("Text"))
        if (auto* text = label->gameObject().GetComponent<engine::Text>()) text->SetColor(colour);
}

// Null for a missing root, path or component; a row lacking one of its parts simply goes without
// it.
template <typename T>
T* At(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

} // namespace

UIMagic::UIMagic() : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}

void UIMagic::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    engine::Transform* root = transform();
    if (engine::Transform* item = root->Find("Panel/Viewport/Content/Item")) {
        ItemPref = &item->gameObject();
        ItemPref->SetActive(false);
    }
    PanelRTF = At<engine::RectTransform>(root, "Panel");
    fateToggle = At<engine::Toggle>(root, "Panel/Top/SelectNode/Fate");
    magicToggle = At<engine::Toggle>(root, "Panel/Top/SelectNode/Magic");
    if (engine::Transform* bar = root->Find("Panel/Top")) top = &bar->gameObject();
    // The tabs listen to clicks on their triggers, not to the toggles' value, so SetIsOn in
    // SwitchOptionButtonState does not lead back into OnTab through these handlers.
    if (fateToggle)
        UIBaseTrigger::Get(&fateToggle->gameObject())->onClick.Set([this](engine::GameObject*) { OnTab(ShowOption::Fate); });
    if (magicToggle)
        UIBaseTrigger::Get(&magicToggle->gameObject())->onClick.Set([this](engine::GameObject*) { OnTab(ShowOption::Magic); });
    if (engine::Transform* bg = root->Find("BG"))
        UIBaseTrigger::Get(&bg->gameObject())->onSilenceClick.Set([this](engine::GameObject*) { Close(); });
    if (!ItemPref || !PanelRTF || !fateToggle || !magicToggle || !top)
        engine::log::Warning("[UI] UIMagic: the template lacks its panel, row template or tabs");
}

void UIMagic::Active() {
    WQUIPage::Active();
    // The tab bar shows only when both kinds have perks: two fates and no magics hide it, as does
    // a run without fates.
    if (!RunMagics(ShowOption::Fate).empty()) {
        ShowMagicList(ShowOption::Fate);
        if (top) top->SetActive(!RunMagics(ShowOption::Magic).empty());
    } else {
        ShowMagicList(ShowOption::Magic);
        if (top) top->SetActive(false);
    }
}

void UIMagic::Hide() {
    WQUIPage::Hide();
    ClearMagicViewGos();
    curState = ShowOption::NoShow;
}

void UIMagic::OnTab(ShowOption kind) {
    // For the kind already shown this returns early, but the label colours below are set either
    // way.
    ShowMagicList(kind);
    const engine::Vector4 active = ColorHelper::GetColor(selectBtnCol);
    const engine::Vector4 white(1.f);
    SetLabelColour(fateToggle.get(), kind == ShowOption::Fate ? active : white);
    SetLabelColour(magicToggle.get(), kind == ShowOption::Magic ? active : white);
}

void UIMagic::SwitchOptionButtonState(ShowOption kind) {
    if (kind == ShowOption::Magic && magicToggle) magicToggle->SetIsOn(true);
    if (kind == ShowOption::Fate && fateToggle) fateToggle->SetIsOn(true);
}

void UIMagic::ClearMagicViewGos() {
    // A row's object may be gone already, in which case only its entry is dropped.
    for (auto& [id, row] : magicUiGos)
        if (engine::GameObject* go = row.get()) engine::Object::Destroy(go);
    magicUiGos.clear();
}

void UIMagic::ShowMagicList(ShowOption kind) {
    // Without this test a second click on the open tab would rebuild the rows and replay the
    // growing panel.
    if (kind == curState) return;
    curState = kind;
    ClearMagicViewGos();
    SwitchOptionButtonState(kind);
    const std::vector<const MagicVO*> magics = RunMagics(kind);
    // The old rows are cleared and the kind counts as shown even when it is empty; the panel then
    // keeps its previous size.
    if (magics.empty() || !ItemPref || !PanelRTF) return;
    LanguageVODictionary& language = Singleton<LanguageVODictionary>::Dock();
    engine::Transform* parent = ItemPref->transform().parent();
    for (const MagicVO* magic : magics) {
        if (!magic) continue;
        engine::GameObject* row = engine::Object::Instantiate(*ItemPref, parent);
        if (!row) continue;
        // The template was switched off in Awake, so its copy has to be switched on.
        row->SetActive(true);
        engine::Transform* t = &row->transform();
        if (auto* title = At<engine::Text>(t, "Title")) title->SetText(language.GetLanguageByTextID(magic->Name));
        if (auto* content = At<engine::Text>(t, "ContentText"))
            content->SetText(language.GetLanguageByTextID(magic->Describe));
        if (auto* icon = At<engine::Image>(t, "Face/Icon")) {
            // Icon 12 asks for "magic_12"; when no sprite is found the template's picture stays.
            if (auto sprite = SpriteDictionary::GetUISprite("magic_" + std::to_string(magic->Icon))) {
                icon->SetSprite(std::move(sprite));
                icon->SetNativeSize();
            }
        }
        if (auto* level = At<engine::Text>(t, "Face/Level")) {
            // Level 0 hides the label instead of showing a zero.
            level->gameObject().SetActive(magic->Level != 0);
            level->SetText(std::to_string(magic->Level));
        }
        magicUiGos[magic->ID] = row;
    }
    const auto n = static_cast<std::int32_t>(magicUiGos.size());
    // One row gives 150 + 0 + 82 = 232 and two give 392. Three give 450 + 20 + 82 = 552, exactly
    // the maximum, so from the fourth row on the panel stays at 552.
    const std::int32_t height = std::min(panelMaxHeight, n * itemHeight + 10 * (n - 1) + 82);
    PanelRTF->SetSizeDelta(engine::Vector2(PanelRTF->sizeDelta().x, static_cast<float>(height)));
    const engine::Vector3 scale = PanelRTF->localScale();
    engine::Tweens::Scale(*PanelRTF, scale, PanelTime)->From(engine::Vector3(0.f));
}

void UIMagic::Close() {
    // Without a panel there is nothing to shrink, and the page closes at once.
    if (!PanelRTF) {
        WQUIPage::ClosePage(this);
        return;
    }
    engine::Tweens::Scale(*PanelRTF, engine::Vector3(0.f), PanelTime)->OnComplete([this] {
        WQUIPage::ClosePage(this);
        // The scale goes back to 1 because ShowMagicList takes the current scale as its target;
        // left at zero, the next opening would grow from zero to zero.
        if (PanelRTF) PanelRTF->SetLocalScale(engine::Vector3(1.f));
    });
}

} // namespace KV
