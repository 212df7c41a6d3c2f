#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace KV {

// Keeps its rectangle the size of its first child's, every frame.
class ElementFilter : public engine::ComponentOf<ElementFilter, engine::UIBehaviour> {
public:
    ElementFilter() { WantUpdate(); }
    ElementFilter(const ElementFilter& other) : ComponentOf(other) {}

    engine::Ref<engine::RectTransform> thisRectTransform;
    engine::Ref<engine::RectTransform> subRectTransform;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace KV
