/*
 * Divides a progress bar into equal parts with marker lines, which are cloned from a template on
 * first need and then hidden and reused when the bar is shown again.
 */
#include "ui/lobby/world/ProgressSplitLines.h"

#include <cstddef>

#include "core/media/GameObjectExtension.h"
#include "engine/ui/RectTransform.h"

namespace KV {

void ProgressSplitLines::HideAll(const std::vector<engine::Ref<engine::GameObject>>& lines) {
    for (const auto& line : lines)
        if (engine::GameObject* go = line.get(); go && go->activeSelf()) go->SetActive(false);
}

void ProgressSplitLines::Show(std::vector<engine::Ref<engine::GameObject>>& lines, engine::GameObject* lineTemplate,
                              int parts, float width) {
    HideAll(lines);
    // N parts need N - 1 lines: four parts on a width of 200 put them at 50, 100 and 150, while
    // zero or one part gives none.
    for (int k = 1; k < parts; ++k) {
        const std::size_t slot = static_cast<std::size_t>(k - 1);
        engine::GameObject* line = slot < lines.size() ? lines[slot].get() : nullptr;
        // A slot whose object is gone is filled again in place, so slot k - 1 keeps holding line
        // k.
        if (!line) {
            if (!lineTemplate) return;
            line = GameObjectExtension::Clone(lineTemplate, true);
            if (!line) return;
            if (slot < lines.size()) lines[slot] = engine::Ref<engine::GameObject>(line);
            else lines.emplace_back(line);
        }
        line->SetActive(true);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&line->transform()))
            rect->SetAnchoredPosition({width * static_cast<float>(k) / static_cast<float>(parts), 0.f});
    }
}

} // namespace KV
