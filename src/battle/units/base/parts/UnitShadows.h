#pragma once
#include <cstdint>
#include <optional>

#include "contracts/ShadowCasterMode.h"

namespace engine {
class GameObject;
} // namespace engine

namespace KV {

class AUnit;

// The shadow style of a unit's skin renderers and its blob shadow ("SimpleShadow").
class UnitShadows {
public:
    explicit UnitShadows(const AUnit& unit) : unit_(unit) {}

    // Applies a shadow style to the skin renderers; `data` is the blob shadow's height
    // (Simple). None, a style outside `allowed` (ShadowCasterMode bits) or the current
    // one change nothing.
    void TurnShadowMode(ShadowCasterMode shadowCasterMode, std::optional<float> data, std::int32_t allowed);
    // Takes the blob shadow of a new scene object, hidden, with no style applied yet.
    void Adopt();
    // The scene object is gone: so is its blob shadow.
    void Forget() { lowPolyShadow_ = nullptr; }
    void Release() { curShadowCasterMode_ = ShadowCasterMode::None; }
    ShadowCasterMode CurShadowCasterMode() const { return curShadowCasterMode_; }
    engine::GameObject* LowPolyShadow() const { return lowPolyShadow_; }

private:
    const AUnit& unit_;
    ShadowCasterMode curShadowCasterMode_ = ShadowCasterMode::None;
    engine::GameObject* lowPolyShadow_ = nullptr;
    float lowPloyShadowOffset_ = 0.f;
};

} // namespace KV
