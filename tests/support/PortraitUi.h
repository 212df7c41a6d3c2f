#pragma once
#include <gtest/gtest.h>

#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "support/FrameworkTest.h"
#include "uikit/UiFrameworkRegistration.h"
#include "uikit/root/WQUIRoot.h"

namespace testing_support {

// The UI of the packaged content on a portrait screen of 750 x 1334: the UI
// framework's state fresh, its components and pages registered, the UI root made.
// Open it after the fixture's SetUp, once the fixture has set its data folder: the
// root docks the language table, which reads and stores the language preference;
// close it after its TearDown.
inline void OpenPortraitUi() {
    if (engine::Paths::PersistentFolder() == engine::Paths::DefaultPersistentFolder().lexically_normal().string())
        ADD_FAILURE() << "the UI opens on the player's own data folder: set the test's data folder first";
    KV::ResetUiFrameworkState();
    engine::RegisterUiComponents();
    engine::RegisterRenderComponents();
    KV::RegisterUiFrameworkComponents();
    KV::RegisterUiFrameworkPages();
    engine::Screen::SetSize(750, 1334);
    engine::UiSystem::Instance().SetScreenSize({750.f, 1334.f});
    engine::Resources::SetRoot(SourceDir() / "content/Resources");
    KV::WQUIRoot::Instance();
}

inline void ClosePortraitUi() {
    KV::ResetUiFrameworkState();
    engine::Screen::Reset();
}

} // namespace testing_support
