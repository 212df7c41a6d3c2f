#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace KV {

// Keeps a 3D object where a UI element is, relative to the main camera: every frame
// its position becomes the element's position plus the camera's plus `ofset`.
class UItoWorldFitler : public engine::ComponentOf<UItoWorldFitler, engine::UIBehaviour> {
public:
    UItoWorldFitler() { WantUpdate(); }
    UItoWorldFitler(const UItoWorldFitler& other) : ComponentOf(other) {}

    engine::Ref<engine::RectTransform> rect;
    engine::Vector3 ofset{0.f, -1.f, 5.f};

protected:
    void Update() override;

private:
    bool started_ = false;
};

} // namespace KV
