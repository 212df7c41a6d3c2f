/*
 * Wires the language buttons and carries out a choice. Awake gives each button the same click
 * handler and keeps the list in a Ref, which Active uses to repaint the outlines from the stored
 * preference. ChangeLanguage maps the clicked object's name to an area and, if that is a new one,
 * swaps the lobby for a popup and reloads the table. Listeners are told only once the lobby is
 * back, or at once when the background is clicked.
 */
#include "uikit/language/UILanguageChange.h"

#include "core/helpers/ColorHelper.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "data/tables/language/LanguageArea.h"
#include "data/tables/language/LanguagePreference.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/core/Log.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

void RaiseChangeLanguage() { UILanguageChange::ChangeLanguageEvent().Invoke(); }

} // namespace

UILanguageChange::UILanguageChange()
    : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::Normal, UIExceptable::False) {}

MulticastDelegate<>& UILanguageChange::ChangeLanguageEvent() {
    // A function-local static is built on the first call, so a listener may subscribe at any point
    // of start-up.
    static MulticastDelegate<> event;
    return event;
}

void UILanguageChange::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    engine::Transform* list = transform()->Find("Panel/LanguageList");
    if (!list) {
        engine::log::Error("[UI] UILanguageChange: the template has no \"Panel/LanguageList\".");
    } else {
        languageChangeBtnsList = list;
        const std::string current = LanguagePreference::Read();
        for (int i = 0; i < list->childCount(); ++i) {
            engine::GameObject& button = list->GetChild(i)->gameObject();
            UIBaseTrigger::Get(&button)->onClick.Set([this](engine::GameObject* g) { ChangeLanguage(g); });
            if (button.name() == current)
                if (auto* toggle = button.GetComponent<engine::Toggle>()) toggle->SetIsOn(true);
        }
        // The first button is hidden only after the loop, so it still has its handler and toggle
        // state.
        if (list->childCount() > 0) list->GetChild(0)->gameObject().SetActive(false);
    }
    if (engine::Transform* bg = transform()->Find("Bg")) {
        UIBaseTrigger::Get(&bg->gameObject())->onClick.Set([this](engine::GameObject*) {
            WQUIPage::ClosePage(this);
            RaiseChangeLanguage();
        });
    }
}

void UILanguageChange::Active() {
    WQUIPage::Active();
    engine::Transform* list = languageChangeBtnsList.get();
    if (!list) return;
    const std::string current = LanguagePreference::Read();
    for (int i = 0; i < list->childCount(); ++i) {
        engine::Transform* button = list->GetChild(i);
        engine::Transform* text = button->Find("Text");
        auto* outline = text ? text->gameObject().GetComponent<engine::Outline>() : nullptr;
        if (!outline) continue;
        outline->effectColor =
            ColorHelper::GetColor(button->gameObject().name() == current ? SelectedOutline : OtherOutline);
        // The outline colour goes into the graphic's mesh, so the mesh has to be rebuilt for the
        // new colour to show.
        if (auto* graphic = outline->graphic()) graphic->SetVerticesDirty();
    }
}

void UILanguageChange::ChangeLanguage(engine::GameObject* go) {
    if (!go) return;
    std::optional<LanguageArea> area;
    if (go->name() == "EN") area = LanguageArea::English;
    else if (go->name() == "CH") area = LanguageArea::TraditionalChinese;
    else if (go->name() == "CN") area = LanguageArea::SimpleChinese;
    // An object with any other name changes nothing.
    if (!area) return;
    auto& table = Singleton<LanguageVODictionary>::Dock();
    // Read before SetArea, because the comparison below needs the old area. Choosing the current
    // language stops there and leaves the page open.
    const LanguageArea before = LanguageVODictionary::Area;
    table.SetArea(*area);
    if (*area == before) return;
    WQUIPage::ClosePage(LobbyPage);
    table.OnInit();
    if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->ShowChangeLanguage();
    WQUIPage::ClosePage(this);
    // The callback captures nothing, so it does not depend on this page, which is closed by then.
    qo_Timer::In(LobbyReturnDelay, [] {
        WQUIPage::ClosePage<UIPopUp>();
        WQUIPage::ShowPageByName(LobbyPage);
        RaiseChangeLanguage();
    });
}

} // namespace KV
