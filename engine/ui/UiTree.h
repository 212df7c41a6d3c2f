#pragma once
#include <optional>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Graphic;

// One graphic in draw order with what its ancestors impose on it.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    float alpha = 1.f;             // canvas groups
    std::optional<Rect> clip;      // masks, in screen points (pixels, y up)
    bool blocksRaycasts = true;    // canvas groups
    bool drawn = true;             // false for a mask's hidden graphic
    int sortingOrder = 0;
    int batch = 0;
    const Canvas* root = nullptr;  // the root canvas (maps world to screen)
};

// The graphics of every live canvas in the order they draw (first drawn first).
std::vector<UiDrawItem> CollectDrawList();

} // namespace engine
