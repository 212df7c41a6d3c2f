#pragma once
#include <tuple>

#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Sizes its own rectangle to its minimum or preferred layout size, per axis.
class ContentSizeFitter : public ComponentOf<ContentSizeFitter, UIBehaviour>, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    void Load(const nlohmann::json& properties) override;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool IsSelfController() const override { return true; }
    ILayoutController* AsLayoutController() override { return this; }
    // Fits again at the end of the frame. A change of the fit modes is also found by the
    // frame's check (LayoutSettingsChanged).
    void SetDirty();
    bool LayoutSettingsChanged() override { return Changed(seen_, std::tuple{horizontalFit, verticalFit}); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    std::tuple<FitMode, FitMode> seen_{};
    void Fit(int axis);
};

} // namespace engine
