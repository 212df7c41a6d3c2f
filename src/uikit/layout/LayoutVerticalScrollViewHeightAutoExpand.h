#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace KV {

// Grows a scroll view with its content, every frame: its height becomes the content's
// height plus `PlugHeight`, kept between `MinHeight` and `MaxHeight`. The content is
// the first child of its first child (the content inside the viewport).
class LayoutVerticalScrollViewHeightAutoExpand
    : public engine::ComponentOf<LayoutVerticalScrollViewHeightAutoExpand, engine::UIBehaviour> {
public:
    LayoutVerticalScrollViewHeightAutoExpand() { WantUpdate(); }
    LayoutVerticalScrollViewHeightAutoExpand(const LayoutVerticalScrollViewHeightAutoExpand& other)
        : ComponentOf(other), MaxHeight(other.MaxHeight), MinHeight(other.MinHeight), PlugHeight(other.PlugHeight) {}
    void Load(const nlohmann::json& properties) override;

    engine::Ref<engine::RectTransform> thisContentRect;
    engine::Ref<engine::RectTransform> ContentRect;
    int MaxHeight = 0;
    int MinHeight = 0;
    int PlugHeight = 0;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace KV
