#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/path/GraphUpdateObject.h"
#include "engine/path/GridNode.h"
#include "engine/path/IObstacleQuery.h"
#include "engine/path/PathTraversal.h"
#include "engine/physics/Shape.h"

namespace engine {

enum class NeighbourMode { Four, Eight };

// How a graph tests its nodes against the obstacles.
struct GraphCollision {
    bool collisionCheck = true;
    ObstacleShape shape = ObstacleShape::Capsule;
    float diameter = 1.f;  // world units
    float height = 2.f;
    float offset = 0.f;    // the shape stands this far above the node
    std::uint32_t mask = 0;  // layers whose colliders block
};

struct GridGraphSettings {
    std::string name;
    int width = 1;          // nodes along x
    int depth = 1;          // nodes along z
    float nodeSize = 1.f;   // world units per node
    glm::vec3 center{0.f};  // centre of the grid; the nodes lie at its height
    NeighbourMode neighbours = NeighbourMode::Eight;
    // Diagonal links need both side neighbours walkable; with `cutCorners` one is enough.
    bool cutCorners = false;
    std::uint32_t initialPenalty = 0;  // penalty every node gets at a scan
    GraphCollision collision;
};

// A rectangular grid of nodes in the x/z plane. Node (x, z) has index z * width + x,
// so walking the indices in order visits the rows z = 0, 1, ... and, in each, x = 0, 1, ...
class GridGraph {
public:
    // Neighbour directions in their fixed order: the four sides, then the four diagonals.
    static constexpr std::array<int, 8> kNeighbourX{0, 1, 0, -1, 1, 1, -1, -1};
    static constexpr std::array<int, 8> kNeighbourZ{-1, 0, 1, 0, -1, 1, 1, -1};
    static constexpr int kCostPerUnit = 1000;
    static constexpr int kMaxNodes = 1 << 22;

    GridGraph(int index, GridGraphSettings settings);

    int index() const { return index_; }
    const GridGraphSettings& settings() const { return settings_; }
    const std::string& name() const { return settings_.name; }
    int width() const { return settings_.width; }
    int depth() const { return settings_.depth; }
    float nodeSize() const { return settings_.nodeSize; }
    int nodeCount() const { return static_cast<int>(nodes_.size()); }
    // Changes the collision settings; they take effect at the next scan or update.
    GraphCollision& collision() { return settings_.collision; }

    bool InGrid(int x, int z) const { return x >= 0 && z >= 0 && x < width() && z < depth(); }
    int IndexOf(int x, int z) const { return z * width() + x; }
    int XOf(int index) const { return index % width(); }
    int ZOf(int index) const { return index / width(); }

    GridNode& node(int index) { return nodes_[static_cast<std::size_t>(index)]; }
    const GridNode& node(int index) const { return nodes_[static_cast<std::size_t>(index)]; }
    GridNode& node(int x, int z) { return node(IndexOf(x, z)); }
    const GridNode& node(int x, int z) const { return node(IndexOf(x, z)); }
    std::vector<GridNode>& nodes() { return nodes_; }
    const std::vector<GridNode>& nodes() const { return nodes_; }

    glm::vec3 NodePosition(int index) const;
    glm::vec3 NodePosition(int x, int z) const;
    // The node whose cell holds the point; a point off the grid gets the nearest edge node.
    int NearestNodeIndex(const glm::vec3& p) const;
    // The nearest node (by distance to its centre, then lowest index) that `traversal`
    // may enter; -1 when there is none.
    int NearestTraversableIndex(const glm::vec3& p, const PathTraversal& traversal) const;
    // The point of the node's cell nearest to `p`, at the graph's height.
    glm::vec3 ClampToNode(int index, const glm::vec3& p) const;

    // Step costs (kCostPerUnit per world unit).
    std::uint32_t axisCost() const { return axisCost_; }
    std::uint32_t diagonalCost() const { return diagonalCost_; }
    std::uint32_t StepCost(int direction) const { return direction < 4 ? axisCost_ : diagonalCost_; }
    // The neighbour of `index` in `direction`, or -1 off the grid.
    int Neighbour(int index, int direction) const;
    int directionCount() const { return settings_.neighbours == NeighbourMode::Eight ? 8 : 4; }

    // Every node: walkability from the obstacles, tag 0, the initial penalty; then the links.
    void Scan(IObstacleQuery* obstacles);
    void Apply(const GraphUpdateObject& update, IObstacleQuery* obstacles);
    // Walkability of one node from the obstacles (walkable when nothing answers).
    bool TestWalkable(int index, const IObstacleQuery* obstacles) const;
    // The walkability question the graph asks at a node.
    ObstacleCheck CheckAt(int index) const;

    // Counted obstacles. Besides what the obstacle query holds, a graph counts, per node,
    // the shapes placed on it that block the node: the same test as the query's (the
    // node's test shape overlaps the shape, on a layer the graph asks for), made once
    // when a shape is placed instead of at every update. A node with a count above zero
    // is blocked; otherwise it is what the query last answered for it (asked again
    // where that answer was taken while the node was counted). Tests and re-tests of
    // the obstacles combine the two the same way. The counts apply only while the graph
    // tests obstacles and has a query to ask.
    //
    // The nodes the shape on `layer` blocks, appended in index order.
    void BlockedBy(const Shape& shape, int layer, std::vector<int>& out) const;
    // Adds `delta` to the node's count; true when the count went from zero to above or back.
    bool AddCount(int index, int delta);
    int count(int index) const { return counts_[static_cast<std::size_t>(index)]; }
    // The nodes' walkability again from their counts, then the links around those that changed.
    void RefreshCounted(const std::vector<int>& indices, const IObstacleQuery* obstacles);
    void RecalculateConnections(int index);
    void RecalculateAllConnections();

private:
    // What the query last answered at a node, apart from the counts.
    enum class Queried : std::uint8_t { Unknown, Free, Blocked };
    // A test of the obstacles at a node, combined with its count.
    bool Retest(int index, const IObstacleQuery* obstacles);

    // The box holding the test shapes of the nodes in columns x0..x1 and rows z0..z1.
    Bounds TestArea(int x0, int z0, int x1, int z1) const;
    // The node columns and rows whose centres fall inside the box (x and z), clamped.
    bool NodeRange(const Bounds& area, int& x0, int& z0, int& x1, int& z1) const;

    int index_;
    GridGraphSettings settings_;
    std::vector<GridNode> nodes_;
    std::vector<int> counts_;
    std::vector<Queried> queried_;
    std::uint32_t axisCost_ = kCostPerUnit;
    std::uint32_t diagonalCost_ = 1414;
};

} // namespace engine
