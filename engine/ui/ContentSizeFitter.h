#pragma once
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

private:
    void Fit(int axis);
};

} // namespace engine
