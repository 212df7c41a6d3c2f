#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "support/FrameworkTest.h"
#include "uikit/UiFrameworkRegistration.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/root/WQUIBind.h"

namespace ui_framework_test {

// A fresh process with the packaged resources, every component kind registered and a
// portrait screen of 750 x 1334; the UI framework's own state is reset around each test.
class UiFrameworkTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        KV::ResetUiFrameworkState();
        engine::RegisterUiComponents();
        engine::RegisterRenderComponents();
        KV::RegisterUiFrameworkComponents();
        engine::Screen::SetSize(750, 1334);
        engine::UiSystem::Instance().SetScreenSize({750.f, 1334.f});
        engine::Resources::SetRoot(testing_support::SourceDir() / "content/Resources");
        engine::Paths::SetPackagedFolder(testing_support::SourceDir() / "content");
        engine::Paths::SetPersistentFolder(persistent_.Path());
        engine::SystemLocale::SetOverride(engine::SystemLanguage::English);
        engine::WallClock::Set(clock_);
    }
    void TearDown() override {
        KV::ResetUiFrameworkState();
        engine::SystemLocale::SetOverride(std::nullopt);
        FrameworkTest::TearDown();
    }
    // Runs frames for `seconds` of game time in steps of `dt`.
    void Seconds(float seconds, float dt = 0.05f) {
        int n = static_cast<int>(seconds / dt + 0.5f);
        Frames(n, dt);
    }
    // A person's pause before the next tap: frames a little longer than the window in
    // which a second click on the same control counts as a double click.
    void PauseBetweenTaps() { Seconds(0.55f); }

private:
    testing_support::TempDir persistent_;
    std::shared_ptr<engine::ManualWallClock> clock_ = std::make_shared<engine::ManualWallClock>(1'700'000'000'000);
};

// A detached template of one rectangle object with optional named children.
std::shared_ptr<engine::GameObject> RectTemplate(const std::string& name, const std::vector<std::string>& children = {});

} // namespace ui_framework_test
