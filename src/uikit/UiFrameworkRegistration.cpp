/*
 * Feeds the UI framework's own triggers, localised texts and pages into two process-wide
 * registries, and puts the framework's static state back to its start.
 */
#include "uikit/UiFrameworkRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "uikit/effect/UIAddMove.h"
#include "uikit/hud/UIHud.h"
#include "uikit/language/LocalizedRichText.h"
#include "uikit/language/LocalizedText.h"
#include "uikit/language/UILanguageChange.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/page/WQUIPageRegistry.h"
#include "uikit/root/WQUIRoot.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "uikit/trigger/UIDragTrigger.h"
#include "uikit/trigger/UIPressTrigger.h"

namespace KV {

void RegisterUiFrameworkComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    // The string, not the C++ type, is what templates refer to, so it has to stay the same even if
    // the class is renamed.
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

// The page registry is emptied too, so RegisterUiFrameworkPages has to run again before UIPopUp,
// UILanguageChange or UIHud can be looked up there.
void ResetUiFrameworkState() {
    WQUIPage::ResetAll();
    WQUIPageRegistry::Reset();
    WQUIRoot::ResetStatics();
    UILanguageChange::ChangeLanguageEvent().Clear();
    UIAddMove::ResetShared();
}

} // namespace KV
