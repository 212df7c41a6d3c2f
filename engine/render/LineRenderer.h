#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A line through a list of points, in world space or in its object's space.
class LineRenderer : public ComponentOf<LineRenderer, Renderer> {
public:
    void Load(const nlohmann::json& properties) override;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with zero points or cuts the list.
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);
    // The zero vector for an index out of range.
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }
    // The points in world space.
    std::vector<Vector3> WorldPositions() const;

    float startWidth = 1.f;
    float endWidth = 1.f;
    float widthMultiplier = 1.f;
    Vector4 startColor{1.f};
    Vector4 endColor{1.f};
    bool useWorldSpace = true;
    bool loop = false;

private:
    std::vector<Vector3> positions_;
};

} // namespace engine
