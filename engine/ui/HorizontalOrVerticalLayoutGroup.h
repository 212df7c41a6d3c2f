#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column with spacing, optionally sized to their layout sizes
// (childControl*) and stretched into the free space (childForceExpand*).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    void Load(const nlohmann::json& properties) override;

    float spacing = 0.f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

    bool LayoutSettingsChanged() override {
        bool base = LayoutGroup::LayoutSettingsChanged();
        bool own = Changed(seen_, std::tuple{spacing, childForceExpandWidth, childForceExpandHeight, childControlWidth,
                                             childControlHeight});
        return base || own;
    }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(RectTransform& child, int axis, bool control, bool expand, float& min, float& pref, float& flex) const;

    std::tuple<float, bool, bool, bool, bool> seen_{};
};

} // namespace engine

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
