/*
 * Lowers the bloom threshold for a flash and restores the value SetUp captured, which must
 * therefore run while no flash is on.
 */
#include "battle/core/view/ScreenFlash.h"

#include "engine/render/PostEffects.h"

namespace KV {

void ScreenFlash::SetUp(engine::BloomEffect* bloom) {
    bloom_ = bloom;
    oriFlushScreenValue_ = bloom ? bloom->threshold : 0.f;
    isScreenFlush_ = false;
}

void ScreenFlash::SetScreenFlush(float amount) {
    isScreenFlush_ = true;
    // Flashes add up: from 0.9, two of 0.2 give 0.5, and one EndScreenFlush returns to 0.9.
    if (engine::BloomEffect* bloom = bloom_.get()) bloom->threshold -= amount;
}

void ScreenFlash::EndScreenFlush() {
    if (!isScreenFlush_) return;
    isScreenFlush_ = false;
    if (engine::BloomEffect* bloom = bloom_.get()) bloom->threshold = oriFlushScreenValue_;
}

} // namespace KV
