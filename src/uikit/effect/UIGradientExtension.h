#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/UIBehaviour.h"
#include "uikit/effect/UIGradient.h"

namespace KV {

// A shine over a gradient on the same object: once started, the gradient turns at
// `angleSpeed` and its four colours swing from white to the end colours and back.
class UIGradientExtension : public engine::ComponentOf<UIGradientExtension, engine::UIBehaviour> {
public:
    UIGradientExtension() { WantUpdate(); }
    UIGradientExtension(const UIGradientExtension& other);
    void Load(const nlohmann::json& properties) override;

    engine::Ref<UIGradient> gradient;
    float angleSpeed = 70.f;
    float shineSpeed = 1.5f;
    float sign = 1.f;
    engine::Vector4 color1End{0.5f, 1.f, 1.f, 1.f};
    engine::Vector4 color2End{1.f, 0.5f, 1.f, 1.f};
    engine::Vector4 color3End{1.f, 0.25f, 0.25f, 1.f};
    engine::Vector4 color4End{1.f, 0.75f, 0.25f, 1.f};
    bool isStartedShine = false;
    float colorPoint = 0.f;

    // Starts the swing again from white.
    void StartGradientShine();

protected:
    void Update() override;

private:
    bool started_ = false;
};

} // namespace KV
