#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Bounds.h"

namespace engine {

// A change to the nodes of the graphs inside an area: either an axis-aligned box or an
// outline of points in the x/z plane (its bounds then follow the outline).
//
// Applying it, for each graph in `graphMask`:
// 1. with `updatePhysics`, every node whose test shape can touch the area is tested
//    against the obstacles again (walkability only);
// 2. every node whose centre lies inside the area gets `addPenalty`, then the
//    walkability when `modifyWalkability`, then the tag when `modifyTag`;
// 3. the links around the area are recomputed.
// Built with the box alone it is the default update: re-test the obstacles there.
class GraphUpdateObject {
public:
    GraphUpdateObject() = default;
    explicit GraphUpdateObject(const Bounds& bounds) : bounds_(bounds) {}

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds);

    // The outline, point order as given. With `convex` the area is the convex hull of
    // the points, otherwise the polygon they trace. Fewer than three points leave no area.
    void SetShape(std::vector<glm::vec3> points, bool convex = false);
    const std::vector<glm::vec3>& shape() const { return shape_; }
    bool hasShape() const { return hasShape_; }
    bool convex() const { return convex_; }
    void ClearShape();

    // Whether a node centre at `p` lies inside the area (x and z).
    bool Contains(const glm::vec3& p) const;

    bool updatePhysics = true;
    bool modifyWalkability = false;
    bool setWalkability = false;
    bool modifyTag = false;
    std::uint32_t setTag = 0;
    int addPenalty = 0;
    std::uint32_t graphMask = ~0u;

private:
    Bounds bounds_;
    std::vector<glm::vec3> shape_;
    std::vector<glm::vec3> polygon_;  // the area's outline: the points or their hull
    bool hasShape_ = false;
    bool convex_ = false;
};

} // namespace engine
