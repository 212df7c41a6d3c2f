/*
 * Logs the elements waiting in the UI system's two rebuild queues from Update, without changing
 * either queue.
 */
#include "uikit/effect/UIMeshReBuildingTest.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace KV {

void UIMeshReBuildingTest::Update() {
    auto& ui = engine::UiSystem::Instance();
    // The braced list holds its own copies of what the two calls return, layout entries first.
    for (const auto& queue : {ui.LayoutQueue(), ui.GraphicQueue()}) {
        for (engine::Component* element : queue) {
            // Queue entries can be null or no longer alive, and must be skipped before
            // gameObject() is used.
            if (!element || !element->IsAlive()) continue;
            auto& go = element->gameObject();
            std::string canvasName;
            if (auto* graphic = go.GetComponentInChildren<engine::Graphic>(true)) {
                if (auto* canvas = graphic->canvas()) canvasName = canvas->gameObject().name();
            }
            // Without a graphic or a canvas the element is still logged, with an empty canvas
            // name.
            engine::log::Debug("{} caused a mesh rebuild of {}", go.name(), canvasName);
        }
    }
}

} // namespace KV
