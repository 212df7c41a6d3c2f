#pragma once
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "support/FrameworkTest.h"
#include "support/PortraitUi.h"
#include "uikit/UiFrameworkRegistration.h"
#include "uikit/hud/UIHud.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/root/WQUIRoot.h"

namespace testing_support {

// The battle HUD page of the packaged content, shown on a portrait screen of 750 x 1334
// for the life of the scope, so units make their HP bars, badges and star views from
// its templates. Open it after the fixture's SetUp.
class HudPage {
public:
    HudPage() {
        // A fixture without a data folder of its own gets one here, before the UI is built.
        if (engine::Paths::PersistentFolder() == engine::Paths::DefaultPersistentFolder().lexically_normal().string())
            engine::Paths::SetPersistentFolder(persistent_.Path());
        OpenPortraitUi();
        page = KV::WQUIPage::ShowPage<KV::UIHud>();
    }
    ~HudPage() { ClosePortraitUi(); }
    HudPage(const HudPage&) = delete;
    HudPage& operator=(const HudPage&) = delete;

    KV::UIHud* page = nullptr;

private:
    TempDir persistent_;
};

} // namespace testing_support
