#pragma once
#include <tuple>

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
    void SetFlexibleSize(Vector2 v) { flexibleWidth_ = v.x; flexibleHeight_ = v.y; SetDirty(); }
    void SetPreferredSize(Vector2 v) { preferredWidth_ = v.x; preferredHeight_ = v.y; SetDirty(); }
    void SetMinSize(Vector2 v) { minWidth_ = v.x; minHeight_ = v.y; SetDirty(); }
    // Lays out the element's layout again at the end of the frame. A change of the
    // fields above is also found by the frame's check (LayoutSettingsChanged).
    void SetDirty();
    bool LayoutSettingsChanged() override {
        return Changed(seen_, std::tuple{ignoreLayout_, minWidth_, minHeight_, preferredWidth_, preferredHeight_,
                                         flexibleWidth_, flexibleHeight_, layoutPriority_});
    }

    ILayoutElement* AsLayoutElement() override { return this; }
    ILayoutIgnorer* AsLayoutIgnorer() override { return this; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::tuple<bool, float, float, float, float, float, float, int> seen_{};
};

} // namespace engine

#include "engine/ui/ContentSizeFitter.h"
