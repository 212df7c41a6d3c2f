/*
 * Reads a line's look and points from JSON and hands the points out, by index or all together in
 * world space. They are stored exactly as given; useWorldSpace only decides in WorldPositions
 * whether the object's transform is applied.
 */
#include "engine/render/LineRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonValues.h"
#include "engine/scene/Transform.h"

namespace engine {

void LineRenderer::Load(const nlohmann::json& p) {
    Renderer::Load(p);
    startWidth = json::Get(p, "startWidth", startWidth);
    endWidth = json::Get(p, "endWidth", endWidth);
    widthMultiplier = json::Get(p, "widthMultiplier", widthMultiplier);
    startColor = json::Get(p, "startColor", startColor, json::ToColor);
    endColor = json::Get(p, "endColor", endColor, json::ToColor);
    useWorldSpace = json::Get(p, "useWorldSpace", useWorldSpace);
    loop = json::Get(p, "loop", loop);
    // A missing key leaves the points as they are, while an empty array clears them.
    if (auto it = p.find("positions"); it != p.end()) {
        positions_.clear();
        for (const auto& v : *it) positions_.push_back(json::ToVector3(v));
    }
}

// A negative count becomes zero, since casting it to size_t would ask for a huge list.
void LineRenderer::SetPositionCount(int count) { positions_.resize(count < 0 ? 0u : static_cast<std::size_t>(count), Vector3(0.f)); }

// An index out of range is ignored, so SetPositionCount must make room first.
void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3(0.f);
    return positions_[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (const auto& p : positions_) out.push_back(transform().TransformPoint(p));
    return out;
}

} // namespace engine
