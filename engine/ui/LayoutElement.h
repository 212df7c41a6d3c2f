#pragma once
#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Sizes set by hand for the layout, over those of the other elements on the object
// (priority 1). -1 leaves a size unset.
class LayoutElement : public ComponentOf<LayoutElement, UIBehaviour>, public ILayoutElement, public ILayoutIgnorer {
public:
    void Load(const nlohmann::json& properties) override;

    bool ignoreLayout_ = false;
    float minWidth_ = -1.f, minHeight_ = -1.f;
    float preferredWidth_ = -1.f, preferredHeight_ = -1.f;
    float flexibleWidth_ = -1.f, flexibleHeight_ = -1.f;
    int layoutPriority_ = 1;

    bool ignoreLayout() const override { return ignoreLayout_; }
    float minWidth() const override { return minWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredWidth() const override { return preferredWidth_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }
    void SetFlexibleSize(Vector2 v) { flexibleWidth_ = v.x; flexibleHeight_ = v.y; }
    void SetPreferredSize(Vector2 v) { preferredWidth_ = v.x; preferredHeight_ = v.y; }
    void SetMinSize(Vector2 v) { minWidth_ = v.x; minHeight_ = v.y; }
};

} // namespace engine

#include "engine/ui/ContentSizeFitter.h"
