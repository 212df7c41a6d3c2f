#pragma once
#include <algorithm>
#include <vector>

#include "engine/path/IObstacleQuery.h"
#include "engine/scene/Bounds.h"

namespace path_test {

// Boxes on layers; a check is blocked when its shape's box overlaps one on a masked layer.
class FakeObstacles final : public engine::IObstacleQuery {
public:
    struct Box {
        engine::Bounds bounds;
        int layer;
    };

    void Add(const engine::Bounds& b, int layer) { boxes.push_back({b, layer}); }
    // A unit box standing on the ground at the centre of cell (x, z) of a grid with
    // node size 1 whose corner is at the origin.
    void AddCell(int x, int z, int layer = 0, float size = 0.5f) {
        Add(engine::Bounds({x + 0.5f, 0.5f, z + 0.5f}, {size, 1.f, size}), layer);
    }
    void Clear() { boxes.clear(); }

    bool IsBlocked(const engine::ObstacleCheck& c) const override {
        ++queries;
        glm::vec3 lo = c.position, hi = c.position;
        const float r = c.diameter * 0.5f;
        switch (c.shape) {
            case engine::ObstacleShape::Point: break;
            case engine::ObstacleShape::Sphere: lo -= glm::vec3(r); hi += glm::vec3(r); break;
            case engine::ObstacleShape::Box:
            case engine::ObstacleShape::Capsule:
                lo -= glm::vec3(r, 0.f, r);
                hi += glm::vec3(r, c.height, r);
                break;
        }
        return std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
            if (!((c.layerMask >> b.layer) & 1u)) return false;
            const glm::vec3 bl = b.bounds.min(), bh = b.bounds.max();
            return lo.x <= bh.x && hi.x >= bl.x && lo.y <= bh.y && hi.y >= bl.y && lo.z <= bh.z && hi.z >= bl.z;
        });
    }

    std::vector<Box> boxes;
    mutable int queries = 0;
};

} // namespace path_test
