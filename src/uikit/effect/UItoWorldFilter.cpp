#include "uikit/effect/UItoWorldFilter.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace KV {

void UItoWorldFilter::Update() {
    if (!started_) {
        // Taken on the first frame, once the object sits in its hierarchy.
        started_ = true;
        rect = gameObject().GetComponentInParent<engine::RectTransform>(true);
        offset = {0.f, -1.f, 5.f};
    }
    auto* element = rect.get();
    auto* camera = engine::Camera::main();
    if (!element || !camera) return;
    transform().SetPosition(element->position() + camera->transform().position() + offset);
}

} // namespace KV
