/*
 * Keeps a list of colours and answers their normalised sum whenever one is added or taken off. The
 * sum is built afresh from the list each time, so rounding errors do not pile up.
 */
#include "battle/units/base/TintStack.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KV {

namespace {
bool Near(float a, float b) {
    // Near zero the relative part vanishes, so the floor of eight epsilons lets two zero channels
    // count as equal under the strict comparison below.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8.f);
    return std::fabs(b - a) < tolerance;
}
} // namespace

glm::vec4 TintStack::Normalise(const glm::vec4& color) {
    const float m = std::max({color.r, color.g, color.b});
    if (m <= 1.f) return color;
    // A sum of (2, 1, 0.4, 2) becomes (1, 0.5, 0.2, 1), which keeps the hue.
    return {color.r / m, color.g / m, color.b / m, std::min(1.f, color.a)};
}

bool TintStack::Approximately(const glm::vec4& a, const glm::vec4& b) {
    return Near(a.r, b.r) && Near(a.g, b.g) && Near(a.b, b.b) && Near(a.a, b.a);
}

glm::vec4 TintStack::Push(const glm::vec4& color) {
    glm::vec4 sum(0.f);
    bool stacked = false;
    for (const glm::vec4& c : colors_) {
        sum += c;
        stacked = stacked || Approximately(c, color);
    }
    // A colour already stacked is not counted again, so one Pop undoes any number of equal pushes.
    if (!stacked) {
        colors_.push_back(color);
        sum += color;
    }
    return Normalise(sum);
}

glm::vec4 TintStack::Pop(const glm::vec4& color, const glm::vec4& original) {
    if (colors_.empty()) return original;
    glm::vec4 sum(0.f);
    const glm::vec4* match = nullptr;
    for (const glm::vec4& c : colors_) {
        if (Approximately(c, color))
            match = &c;
        else
            sum += c;
    }
    // Without a match nothing is erased and the sum covers the whole list.
    if (match) colors_.erase(std::find(colors_.begin(), colors_.end(), *match));
    return colors_.empty() ? original : Normalise(sum);
}

} // namespace KV
