#include "ui/lobby/world/WorldStrip.h"

#include <cmath>
#include <cstddef>

namespace KV {

std::vector<int> WorldStrip::Positions(int count, int spacing) {
    std::vector<int> positions;
    if (count <= 0) return positions;
    const int half = spacing / 2;
    int at = count / 2 * spacing + count % 2 * half - half;
    for (int i = 0; i < count; ++i, at -= spacing) positions.push_back(at);
    return positions;
}

int WorldStrip::Nearest(const std::vector<int>& positions, float x) {
    int nearest = -1;
    float best = 0.f;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const float distance = std::fabs(static_cast<float>(positions[i]) - x);
        if (nearest < 0 || distance < best) {
            nearest = static_cast<int>(i);
            best = distance;
        }
    }
    return nearest;
}

int WorldStrip::DragEnd(const std::vector<int>& positions, float x, int startIndex, engine::Vector2 vector) {
    int index = Nearest(positions, x);
    if (index < 0 || index != startIndex || std::fabs(vector.x) <= std::fabs(vector.y)) return index;
    const int last = static_cast<int>(positions.size()) - 1;
    if (vector.x < -FlingSpeed && index < last) return index + 1;
    if (vector.x > FlingSpeed && index > 0) return index - 1;
    return index;
}

} // namespace KV
