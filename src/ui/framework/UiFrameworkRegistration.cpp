/*
 * Registers the framework's trigger and text components under string names and its pages by type,
 * and resets the framework's static state. ResetUiFrameworkState resets the page registry too but
 * makes no call on the component registry.
 */
#include "ui/framework/UiFrameworkRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/framework/effect/UIAddMove.h"
#include "ui/framework/hud/UIHud.h"
#include "ui/framework/language/LocalizedRichText.h"
#include "ui/framework/language/LocalizedText.h"
#include "ui/framework/language/UILanguageChange.h"
#include "ui/framework/page/WQUIPage.h"
#include "ui/framework/popup/UIPopUp.h"
#include "ui/framework/page/WQUIPageRegistry.h"
#include "ui/framework/root/WQUIRoot.h"
#include "ui/framework/trigger/UIBaseTrigger.h"
#include "ui/framework/trigger/UIDragTrigger.h"
#include "ui/framework/trigger/UIPressTrigger.h"

namespace KV {

void RegisterUiFrameworkComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    // The name is a literal separate from the type, so renaming the class does not change the name
    // it is registered under.
    r.Register<UIBaseTrigger>("UIBaseTrigger");
    r.Register<UIDragTrigger>("UIDragTrigger");
    r.Register<UIPressTrigger>("UIPressTrigger");
    r.Register<LocalizedText>("LocalizedText");
    r.Register<LocalizedRichText>("LocalizedRichText");
}

void RegisterUiFrameworkPages() {
    WQUIPageRegistry::Register<UIPopUp>();
    WQUIPageRegistry::Register<UILanguageChange>();
    WQUIPageRegistry::Register<UIHud>();
}

void ResetUiFrameworkState() {
    WQUIPage::ResetAll();
    WQUIPageRegistry::Reset();
    WQUIRoot::ResetStatics();
    // This event is static, so its handlers would otherwise outlast the reset.
    UILanguageChange::ChangeLanguageEvent().Clear();
    UIAddMove::ResetShared();
}

} // namespace KV
