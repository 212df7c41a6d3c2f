/*
 * Shared base for the UI tests: it fixes the screen size, builds canvases and rectangles as live
 * objects, and runs layout on demand. Tests build a canvas first, hang rectangles under it, then
 * call Layout() to get results without advancing a frame. The helpers return plain pointers and
 * keep no record of what they made.
 */
#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineTest.h"

namespace ui_test {

// A screen of 800 x 600 pixels with helpers that build UI objects in code.
class UiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterUiComponents();
        engine::UiSystem::Instance().SetScreenSize({800.f, 600.f});
    }

    engine::GameObject* MakeCanvas(const std::string& name = "Canvas") {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>();
        return go;
    }

    // A rectangle under `parent`, anchored at `anchor` with the pivot in its centre.
    engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                 engine::Vector2 position = {0.f, 0.f}, engine::Vector2 anchor = {0.5f, 0.5f},
                                 engine::Vector2 pivot = {0.5f, 0.5f}) {
        auto* go = engine::GameObject::Create(name, &parent->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        // Both anchors are the same point, so the size delta is the rectangle's actual size; a
        // test that wants stretching sets the anchors apart afterwards.
        rt->SetAnchors(anchor, anchor);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return go;
    }

    // The cast is unchecked, so the object must already have a RectTransform as its transform.
    static engine::RectTransform& RT(engine::GameObject* go) {
        return static_cast<engine::RectTransform&>(go->transform());
    }

    void Layout() { engine::UiSystem::Instance().UpdateCanvases(); }
};

} // namespace ui_test
