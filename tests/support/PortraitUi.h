#pragma once
#include "engine/platform/Screen.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "support/FrameworkTest.h"
#include "ui/framework/UiFrameworkRegistration.h"

namespace testing_support {

// The UI over the packaged resources on a portrait screen of 750 x 1334: the UI
// framework's state reset, every component kind it and the engine's UI draw with
// registered, and the framework's own pages known.
inline void PortraitUi() {
    KV::ResetUiFrameworkState();
    engine::RegisterUiComponents();
    engine::RegisterRenderComponents();
    KV::RegisterUiFrameworkComponents();
    KV::RegisterUiFrameworkPages();
    engine::Screen::SetSize(750, 1334);
    engine::UiSystem::Instance().SetScreenSize({750.f, 1334.f});
    engine::Resources::SetRoot(SourceDir() / "content/Resources");
}

} // namespace testing_support
