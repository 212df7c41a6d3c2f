#pragma once
#include "engine/render/PostEffects.h"
#include "engine/scene/Ref.h"

namespace KV {

// A screen flash through the camera's bloom: the threshold drops by the flash amount
// at once and comes back to the value captured at set-up when the flash ends.
class ScreenFlash {
public:
    // Takes the camera's bloom (may be none) and its threshold; no flash is on.
    void SetUp(engine::BloomEffect* bloom);
    void SetScreenFlush(float amount);
    // Nothing unless a flash is on.
    void EndScreenFlush();

    bool isScreenFlush() const { return isScreenFlush_; }
    float oriFlushScreenValue() const { return oriFlushScreenValue_; }

private:
    engine::Ref<engine::BloomEffect> bloom_;
    float oriFlushScreenValue_ = 0.f;
    bool isScreenFlush_ = false;
};

} // namespace KV
