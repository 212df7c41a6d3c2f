#include "ui/framework/effect/UItoWorldFitler.h"

#include "engine/scene/GameObject.h"
#include "ui/framework/effect/MainCameraPosition.h"

namespace KV {

void UItoWorldFitler::Update() {
    if (!started_) {
        // Taken on the first frame, once the object sits in its hierarchy.
        started_ = true;
        rect = gameObject().GetComponentInParent<engine::RectTransform>(true);
        ofset = {0.f, -1.f, 5.f};
    }
    auto* element = rect.get();
    engine::Vector3 camera;
    if (!element || !MainCameraPosition(camera)) return;
    transform().SetPosition(element->position() + camera + ofset);
}

} // namespace KV
