#pragma once
#include <array>
#include <memory>

#include "engine/resources/Material.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBehaviour.h"

namespace KV {

// Drives the material of a scrolling background image: a random scroll direction, an
// angle that swings slowly between about -0.4 and -0.1, the screen-fit factor and,
// optionally, a slow cycle through four colours. Every instance shares one animation
// state, and only the first instance to update in a frame steps it, so images that
// share the material all show the same animation.
class UIAddMove : public engine::ComponentOf<UIAddMove, engine::UIBehaviour> {
public:
    // The animation state shared by every instance of the process.
    struct SharedState {
        std::array<engine::Vector4, 4> mainScrollColors{engine::Vector4(1.f, 1.f, 1.f, 1.f),
                                                        engine::Vector4(1.f, 0.5f, 1.f, 1.f),
                                                        engine::Vector4(0.5f, 1.f, 1.f, 1.f),
                                                        engine::Vector4(0.8f, 0.9f, 1.f, 1.f)};
        int x = 0;
        float angleStep = 0.0001f;
        float angle = -0.3f;
        bool isExecuted = false;
        float autoChangeColorPosition = 0.f;
        float autoChangeColorModifySign = 0.1f;
        bool isSetFitRate = false;
    };
    static SharedState& Shared();
    // Back to the state of a fresh process (tests, fresh boots).
    static void ResetShared() { Shared() = SharedState{}; }

    UIAddMove() {
        WantUpdate();
        WantLateUpdate();
    }
    UIAddMove(const UIAddMove& other) : ComponentOf(other), AutoChangeColor(other.AutoChangeColor) {}
    void Load(const nlohmann::json& properties) override;

    bool AutoChangeColor = false;
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::Material> Material;

    // Writes the image's texture borders, the screen-fit factor and the picture size.
    void SetAddMoveFitRate();
    // The colour of the cycle at a position 0..1.
    static engine::Vector4 CycleColor(float position);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override { Shared().isExecuted = false; }
};

} // namespace KV
