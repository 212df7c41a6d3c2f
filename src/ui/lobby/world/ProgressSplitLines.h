#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KV {

// The lines that divide a progress bar at its rewards: N rewards cut the bar into N
// equal parts, with a line at k / N of its width for k = 1 .. N - 1. The lines are
// copies of a template made under the template's parent when more are needed; lines
// not needed are hidden, never destroyed.
struct ProgressSplitLines {
    static void HideAll(const std::vector<engine::Ref<engine::GameObject>>& lines);
    // Hides every line, then shows the lines of `parts` parts on a bar `width` wide.
    static void Show(std::vector<engine::Ref<engine::GameObject>>& lines, engine::GameObject* lineTemplate, int parts,
                     float width);
};

} // namespace KV
