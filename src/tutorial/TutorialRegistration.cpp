/*
 * Gathers the tutorial's registrations into two calls, one for components and one for the overlay
 * page.
 */
#include "tutorial/TutorialRegistration.h"

#include "tutorial/Guidance.h"
#include "tutorial/GuideTriggerListener.h"
#include "tutorial/UIGuide.h"
#include "uikit/page/WQUIPageRegistry.h"

namespace KV {

void RegisterTutorialComponents() {
    RegisterGuideListenerComponents();
    RegisterGuidanceComponents();
}

void RegisterTutorialPages() { WQUIPageRegistry::Register<UIGuide>(); }

} // namespace KV
