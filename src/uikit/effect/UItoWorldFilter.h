#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace KV {

// Keeps a 3D object where a UI element is, relative to the main camera: every frame
// its position becomes the element's position plus the camera's plus `offset`.
class UItoWorldFilter : public engine::ComponentOf<UItoWorldFilter, engine::UIBehaviour> {
public:
    UItoWorldFilter() { WantUpdate(); }
    UItoWorldFilter(const UItoWorldFilter& other) : ComponentOf(other) {}

    engine::Ref<engine::RectTransform> rect;
    engine::Vector3 offset{0.f, -1.f, 5.f};

protected:
    void Update() override;

private:
    bool started_ = false;
};

} // namespace KV
