#pragma once
#include "engine/ui/UIEvent.h"

namespace KV {

// The per-frame report of a scroll view's horizontal position: the event is raised
// once the position has moved 0.01 or more away from the last reported one, and that
// position becomes the new reference. Nothing is raised for smaller moves.
inline void ReportHorizontalPosition(float current, float& lastReported, const engine::UIEvent<float>& report) {
    float d = lastReported - current;
    if (d > -0.01f && d < 0.01f) return;
    lastReported = current;
    if (report.listenerCount() > 0) report.Invoke(current);
}

} // namespace KV
