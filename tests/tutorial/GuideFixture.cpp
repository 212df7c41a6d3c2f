/*
 * Brings up the UI framework, the tutorial components and pages, a stretched test page, the store
 * and the guide system for a test, and offers helpers to make targets, tap them and read or set
 * counters. The order in SetUp matters: Button needs the page, and the guides keep their counters
 * in the store, which is open before the system is switched on.
 */
#include "tutorial/GuideFixture.h"

#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/GuideSystem.h"
#include "tutorial/TutorialRegistration.h"
#include "uikit/root/WQUIRoot.h"

namespace tutorial_test {

void GuideTest::SetUp() {
    UiFrameworkTest::SetUp();
    engine::EventSystem::Reset();
    KV::RegisterTutorialComponents();
    KV::RegisterTutorialPages();
    KV::WQUIRoot* root = KV::WQUIRoot::Instance();
    ASSERT_TRUE(root);
    page = engine::GameObject::Create("GuideTestPage", root->normalRoot.get());
    auto* rect = page->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    OpenStore();
    StartGuideSystem();
    KV::Singleton<KV::LanguageVODictionary>::Dock();
    Frames(2);
}

void GuideTest::TearDown() {
    engine::EventSystem::Reset();
    UiFrameworkTest::TearDown();
}

void GuideTest::OpenStore() {
    bool ready = false;
    KV::DataBase::On([&ready] { ready = true; });
    for (int i = 0; i < 10 && !ready; ++i) Frames(1);
    ASSERT_TRUE(ready) << "the store did not open";
}

void GuideTest::StartGuideSystem() { KV::Singleton<KV::GuideSystem>::Dock().Active(); }

engine::GameObject* GuideTest::Button(const std::string& name, engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create(name, &page->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({120.f, 80.f});
    rect->SetAnchoredPosition(at);
    // The image matters for the listener kind: an object without one, as SceneObject makes it,
    // gets a GOEventTriggerListener from GetListener.
    go->AddComponent<engine::Image>();
    return go;
}

engine::GameObject* GuideTest::SceneObject(const std::string& name) { return engine::GameObject::Create(name); }

// Corners 0 and 2 lie opposite each other, so half their sum is the centre: (100, 100) and (220,
// 180) give (160, 140). The object must have a RectTransform, so one from SceneObject does not
// fit.
engine::Vector2 GuideTest::ScreenCentre(engine::GameObject* go) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&go->transform());
    const auto c = rect->GetScreenCorners();
    return (c[0] + c[2]) * 0.5f;
}

// No frame runs between press and release, so a tap never lasts long enough to count as a held
// press.
void GuideTest::TapAt(engine::Vector2 screen) {
    engine::EventSystem::Instance().PointerDown(0, screen);
    engine::EventSystem::Instance().PointerUp(0, screen);
}

void GuideTest::Tap(engine::GameObject* go) { TapAt(ScreenCentre(go)); }

std::int32_t GuideTest::Counter(const std::string& key) { return KV::DataBase::GetInt(key, 0); }

void GuideTest::SetCounter(const std::string& key, std::int32_t value) { KV::DataBase::SetInt(key, value); }

} // namespace tutorial_test
