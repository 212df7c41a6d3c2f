#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "tutorial/GuideWatchObject.h"
#include "uikit/UiFrameworkFixture.h"

namespace tutorial_test {

// Keeps the log lines of its lifetime, the information lines included (the test
// programs log warnings and above only).
class InfoCapture : public engine::log::Capture {
public:
    InfoCapture() { engine::log::SetLevel(spdlog::level::info); }
    ~InfoCapture() { engine::log::SetLevel(spdlog::level::warn); }
};

// A fresh process with the packaged resources and language table, the UI root, an
// open store and an active guide system; `page` is a small test page of buttons under
// the root.
class GuideTest : public ui_framework_test::UiFrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the store as the start-up does and runs frames until it is open.
    void OpenStore();
    // The guide system made and switched on.
    void StartGuideSystem();

    // A button (an image of 120 x 80) on the test page at a canvas position.
    engine::GameObject* Button(const std::string& name, engine::Vector2 at);
    // A scene object without image (a listener of the scene-object kind goes on it).
    engine::GameObject* SceneObject(const std::string& name);

    // A press and release of the UI pointer at the object's centre, through the event
    // system (so masks and blocking layers take part).
    void Tap(engine::GameObject* go);
    void TapAt(engine::Vector2 screen);
    static engine::Vector2 ScreenCentre(engine::GameObject* go);

    static std::int32_t Counter(const std::string& key);
    static void SetCounter(const std::string& key, std::int32_t value);

    engine::GameObject* page = nullptr;
};

} // namespace tutorial_test
