#pragma once
#include <glm/vec4.hpp>

#include <vector>

namespace KV {

// The colours that buffs stack on a unit's tint or rim light. The resting colour is
// the sum of the stacked colours, normalised; no two stacked colours are
// approximately equal.
class TintStack {
public:
    // Unchanged when no channel of r, g, b exceeds 1; otherwise r, g, b divided by the
    // largest of them and alpha at most 1.
    static glm::vec4 Normalise(const glm::vec4& color);
    // Equal on all four channels within a relative tolerance of about one millionth.
    static bool Approximately(const glm::vec4& a, const glm::vec4& b);

    // Stacks the colour unless an approximately equal one is stacked; answers the
    // normalised sum.
    glm::vec4 Push(const glm::vec4& color);
    // Takes the stacked colour approximately equal to `color` off; answers the
    // normalised sum of the others, or `original` when none remain.
    glm::vec4 Pop(const glm::vec4& color, const glm::vec4& original);
    void Clear() { colors_.clear(); }
    const std::vector<glm::vec4>& Colors() const { return colors_; }

private:
    std::vector<glm::vec4> colors_;
};

} // namespace KV
