#pragma once
#include <tuple>
#include <vector>

#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

// Base of the layout groups: places the active children (those not ignoring layout)
// inside the padding, by the child alignment, and reports the size they need.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
public:
    void Load(const nlohmann::json& properties) override;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    ILayoutElement* AsLayoutElement() override { return this; }
    ILayoutController* AsLayoutController() override { return this; }
    bool IsLayoutGroup() const override { return true; }
    // Lays the group out again at the end of the frame. A change of the settings above
    // is also found by the frame's check (LayoutSettingsChanged).
    void SetDirty();
    bool LayoutSettingsChanged() override {
        return Changed(seen_, std::tuple{padding.left, padding.right, padding.top, padding.bottom, childAlignment});
    }

protected:
    LayoutGroup() = default;
    // A copy works out its own children on its first layout pass.
    LayoutGroup(const LayoutGroup& other) : UIBehaviour(other), padding(other.padding), childAlignment(other.childAlignment) {}
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    void CollectChildren();
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child to the top left and places it `pos` from that edge along the
    // axis, with `size` when given (else its own).
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.f);
    Vector2 RectSize() const;

    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0.f, 0.f};
    float totalPreferred_[2] = {0.f, 0.f};
    float totalFlexible_[2] = {0.f, 0.f};

private:
    std::tuple<int, int, int, int, TextAnchor> seen_{};
};

} // namespace engine

// The group kinds, for those who include the base only.
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
