#include "ui/framework/effect/UItoWorldFitler.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace KV {

void UItoWorldFitler::Update() {
    if (!started_) {
        // Taken on the first frame, once the object sits in its hierarchy.
        started_ = true;
        rect = gameObject().GetComponentInParent<engine::RectTransform>(true);
        ofset = {0.f, -1.f, 5.f};
    }
    auto* element = rect.get();
    auto* camera = engine::Camera::main();
    if (!element || !camera) return;
    transform().SetPosition(element->position() + camera->transform().position() + ofset);
}

} // namespace KV
