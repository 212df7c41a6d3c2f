/*
 * Holds a grid of path nodes and keeps their walkability, tags, penalties and neighbour links up
 * to date. Scan resets the whole grid, Apply changes the part an update covers, and RefreshCounted
 * handles nodes whose counted obstacles changed. Walkability from obstacles combines two sources
 * kept per node: the number of counted shapes on it and the query's last answer. Links are derived
 * from walkability, so each of these paths settles the nodes first and recomputes the links
 * afterwards. Code that writes to nodes directly must recompute the links itself.
 */
#include "engine/path/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/path/PhysicsObstacleQuery.h"

namespace engine {
namespace {
// Adds in 64 bits and clamps, so a penalty stops at the ends of its range instead of wrapping: 500
// with a delta of -800 becomes 0.
std::uint32_t AddPenalty(std::uint32_t penalty, int delta) {
    const std::int64_t v = static_cast<std::int64_t>(penalty) + delta;
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(v, 0, std::numeric_limits<std::uint32_t>::max()));
}
} // namespace

GridGraph::GridGraph(int index, GridGraphSettings settings) : index_(index), settings_(std::move(settings)) {
    auto& s = settings_;
    // The product is taken in 64 bits because two large int sizes could overflow before the limit
    // is checked. The limit also keeps node indices within int.
    if (s.width < 1 || s.depth < 1 ||
        static_cast<std::int64_t>(s.width) * static_cast<std::int64_t>(s.depth) > kMaxNodes) {
        log::Error("Path graph \"{}\": size {} x {} is not usable, using 1 x 1", s.name, s.width, s.depth);
        s.width = 1;
        s.depth = 1;
    }
    if (!(s.nodeSize > 0.f) || !std::isfinite(s.nodeSize)) {
        log::Error("Path graph \"{}\": node size {} is not usable, using 1", s.name, s.nodeSize);
        s.nodeSize = 1.f;
    }
    // Costs are whole numbers, so sums are exact and searches repeatable. A node size of 0.5 gives
    // 500 and 707. The lower limits matter for tiny nodes, where rounding could make a step free
    // or a diagonal no dearer than a side step.
    axisCost_ = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::lround(s.nodeSize * kCostPerUnit)));
    diagonalCost_ = std::max<std::uint32_t>(
        axisCost_ + 1, static_cast<std::uint32_t>(std::lround(s.nodeSize * kCostPerUnit * std::sqrt(2.0))));
    nodes_.assign(static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.depth), GridNode{});
    for (auto& n : nodes_) n.penalty = s.initialPenalty;
    counts_.assign(nodes_.size(), 0);
    queried_.assign(nodes_.size(), Queried::Unknown);
    RecalculateAllConnections();
}

glm::vec3 GridGraph::NodePosition(int x, int z) const {
    // The half moves from the cell's edge to its middle. With width 4, node size 1 and centre 0,
    // the columns lie at -1.5, -0.5, 0.5 and 1.5.
    const auto& s = settings_;
    return {s.center.x + (static_cast<float>(x) + 0.5f - static_cast<float>(s.width) * 0.5f) * s.nodeSize,
            s.center.y,
            s.center.z + (static_cast<float>(z) + 0.5f - static_cast<float>(s.depth) * 0.5f) * s.nodeSize};
}

glm::vec3 GridGraph::NodePosition(int index) const { return NodePosition(XOf(index), ZOf(index)); }

int GridGraph::NearestNodeIndex(const glm::vec3& p) const {
    const auto& s = settings_;
    auto cell = [&](float v, float c, int n) {
        // Measures in cells from the grid's low edge. With width 4, node size 1 and centre 0, -0.6
        // gives 1.4 and so column 1. The range checks come before the cast, because converting an
        // out-of-range double to int is undefined.
        const double f = (static_cast<double>(v) - c) / s.nodeSize + n * 0.5;
        if (!(f >= 0.0)) return 0;  // also NaN
        if (f >= n) return n - 1;
        return static_cast<int>(f);
    };
    return IndexOf(cell(p.x, s.center.x, s.width), cell(p.z, s.center.z, s.depth));
}

int GridGraph::NearestTraversableIndex(const glm::vec3& p, const PathTraversal& traversal) const {
    const int own = NearestNodeIndex(p);
    // The node whose cell holds the point wins without any distance check. Only when it is closed
    // to the traversal are all nodes scanned, so this fallback costs time in proportion to the
    // grid.
    if (traversal.CanTraverse(node(own))) return own;
    int best = -1;
    double bestDist = std::numeric_limits<double>::infinity();
    for (int i = 0; i < nodeCount(); ++i) {
        if (!traversal.CanTraverse(nodes_[static_cast<std::size_t>(i)])) continue;
        const glm::vec3 q = NodePosition(i);
        const double dx = static_cast<double>(q.x) - p.x, dz = static_cast<double>(q.z) - p.z;
        const double d = dx * dx + dz * dz;
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

glm::vec3 GridGraph::ClampToNode(int index, const glm::vec3& p) const {
    const glm::vec3 c = NodePosition(index);
    const float h = settings_.nodeSize * 0.5f;
    // The height of p is dropped and replaced by the node's.
    return {std::clamp(p.x, c.x - h, c.x + h), c.y, std::clamp(p.z, c.z - h, c.z + h)};
}

int GridGraph::Neighbour(int index, int direction) const {
    const int x = XOf(index) + kNeighbourX[static_cast<std::size_t>(direction)];
    const int z = ZOf(index) + kNeighbourZ[static_cast<std::size_t>(direction)];
    return InGrid(x, z) ? IndexOf(x, z) : -1;
}

ObstacleCheck GridGraph::CheckAt(int index) const {
    const auto& c = settings_.collision;
    ObstacleCheck check;
    check.shape = c.shape;
    check.position = NodePosition(index) + glm::vec3(0.f, c.offset, 0.f);
    check.diameter = c.diameter;
    check.height = c.height;
    check.layerMask = c.mask;
    return check;
}

bool GridGraph::TestWalkable(int index, const IObstacleQuery* obstacles) const {
    if (!settings_.collision.collisionCheck || !obstacles) return true;
    return !obstacles->IsBlocked(CheckAt(index));
}

// Asks the query afresh, stores its answer and returns it combined with the count. With checking
// off or no query it returns true and leaves the stored answer as it was, whatever the count.
bool GridGraph::Retest(int index, const IObstacleQuery* obstacles) {
    if (!settings_.collision.collisionCheck || !obstacles) return true;
    const auto i = static_cast<std::size_t>(index);
    const bool free = TestWalkable(index, obstacles);
    // A counted node's blocked answer may come from its counted shapes alone.
    queried_[i] = free ? Queried::Free : (counts_[i] == 0 ? Queried::Blocked : Queried::Unknown);
    return free && counts_[i] == 0;
}

void GridGraph::BlockedBy(const Shape& shape, int layer, std::vector<int>& out) const {
    const auto& c = settings_.collision;
    // The layer range is checked before the shift, since shifting a 32-bit mask by a negative
    // amount or by 32 or more is undefined.
    if (!c.collisionCheck || layer < 0 || layer > 31 || !((c.mask >> layer) & 1u)) return;
    const Bounds b = shape.bounds();
    // Nodes whose test shape can reach the shape's box.
    const float reach = 2.f * (std::max(c.diameter, 0.f) * 0.5f + 0.01f);
    // The reach is split over both sides: a diameter of 1 gives 1.02, so the box grows by 0.51
    // each way in x and z. NodeRange selects by node centres, so without this, nodes just outside
    // the box would be missed.
    const Bounds wide(b.center, b.size() + glm::vec3(reach, 0.f, reach));
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    if (!NodeRange(wide, x0, z0, x1, z1)) return;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const int i = IndexOf(x, z);
            const Shape test = PhysicsObstacleQuery::TestShape(CheckAt(i));
            // The cheap box test spares most distant pairs the exact overlap test.
            if (b.Intersects(test.bounds()) && shapes::Overlap(test, shape)) out.push_back(i);
        }
}

bool GridGraph::AddCount(int index, int delta) {
    int& n = counts_[static_cast<std::size_t>(index)];
    const bool before = n > 0;
    // The count stops at zero, so removing too much leaves no debt for the next shape: 1 with a
    // delta of -2 becomes 0 and reports a change. The node's walkable flag stays as it was until a
    // refresh or re-test.
    n = std::max(n + delta, 0);
    return before != (n > 0);
}

void GridGraph::RefreshCounted(const std::vector<int>& indices, const IObstacleQuery* obstacles) {
    if (!settings_.collision.collisionCheck || !obstacles) return;
    std::vector<int> changed;
    for (int index : indices) {
        if (index < 0 || index >= nodeCount()) continue;
        const auto i = static_cast<std::size_t>(index);
        bool free = counts_[i] == 0;
        if (free) {
            // The query is asked only where no usable answer is stored; otherwise removing a
            // counted shape costs no obstacle test.
            if (queried_[i] == Queried::Unknown) queried_[i] = TestWalkable(index, obstacles) ? Queried::Free : Queried::Blocked;
            free = queried_[i] == Queried::Free;
        }
        // An index listed twice stops here the second time, so its links are not queued again.
        if (nodes_[i].walkable == free) continue;
        nodes_[i].walkable = free;
        changed.push_back(index);
    }
    // Links wait until every listed node has its final walkability, since they read the
    // neighbours' flags. A node affects its own links and those of the eight nodes around it,
    // including diagonals that pass its corner, hence the 3 x 3 block.
    for (int index : changed) {
        const int x = XOf(index), z = ZOf(index);
        for (int b = std::max(z - 1, 0); b <= std::min(z + 1, depth() - 1); ++b)
            for (int a = std::max(x - 1, 0); a <= std::min(x + 1, width() - 1); ++a) RecalculateConnections(IndexOf(a, b));
    }
}

void GridGraph::RecalculateConnections(int index) {
    GridNode& n = node(index);
    n.connections = 0;
    if (!n.walkable) return;
    const int dirs = directionCount();
    // The four sides come first because the diagonals below read the bits set here.
    for (int d = 0; d < 4; ++d) {
        const int j = Neighbour(index, d);
        if (j >= 0 && node(j).walkable) n.connections |= static_cast<std::uint8_t>(1u << d);
    }
    for (int d = 4; d < dirs; ++d) {
        const int j = Neighbour(index, d);
        if (j < 0 || !node(j).walkable) continue;
        // Diagonal d lies between sides d - 4 and (d - 3) % 4. Direction 7, towards -x and -z,
        // uses side 3 (-x) and, through the wrap, side 0 (-z).
        const bool sideA = n.HasConnection(d - 4);
        const bool sideB = n.HasConnection((d - 3) % 4);
        if (settings_.cutCorners ? (sideA || sideB) : (sideA && sideB))
            n.connections |= static_cast<std::uint8_t>(1u << d);
    }
}

void GridGraph::RecalculateAllConnections() {
    for (int i = 0; i < nodeCount(); ++i) RecalculateConnections(i);
}

// Spans the first and last node centres, widened by half the diameter plus a small margin. The
// height runs from below the shape's foot to above its top, so a batch opened with this box covers
// the tests made inside it.
Bounds GridGraph::TestArea(int x0, int z0, int x1, int z1) const {
    const auto& c = settings_.collision;
    const float r = std::max(c.diameter, 0.f) * 0.5f + 0.01f;
    const glm::vec3 lo = NodePosition(x0, z0), hi = NodePosition(x1, z1);
    const float foot = settings_.center.y + c.offset;
    return Bounds::FromMinMax({lo.x - r, foot - r, lo.z - r}, {hi.x + r, foot + std::max(c.height, 0.f) + r, hi.z + r});
}

// Tags and penalties set by earlier updates are lost here, but the obstacle counts survive and
// still block their nodes. The batch spans just the obstacle tests, and EndBatch must follow each
// BeginBatch.
void GridGraph::Scan(IObstacleQuery* obstacles) {
    const bool batched = obstacles && settings_.collision.collisionCheck;
    if (batched) obstacles->BeginBatch(TestArea(0, 0, width() - 1, depth() - 1), settings_.collision.mask);
    for (int i = 0; i < nodeCount(); ++i) {
        GridNode& n = nodes_[static_cast<std::size_t>(i)];
        n.walkable = Retest(i, obstacles);
        n.tag = 0;
        n.penalty = settings_.initialPenalty;
    }
    if (batched) obstacles->EndBatch();
    RecalculateAllConnections();
}

bool GridGraph::NodeRange(const Bounds& area, int& x0, int& z0, int& x1, int& z1) const {
    const auto& s = settings_;
    const glm::vec3 lo = area.min(), hi = area.max();
    if (!(lo.x <= hi.x) || !(lo.z <= hi.z)) return false;  // also NaN
    // Node x has its centre at c + (x + 0.5 - w/2) * size.
    auto first = [&](float v, float c, int n) {
        // Rounds up to the first centre inside the box, as `last` rounds down to the final one.
        // With width 4, node size 1 and centre 0, a box from -0.6 to 1.2 gives ceil(0.9) = 1 and
        // floor(2.7) = 2, the centres -0.5 and 0.5.
        return std::ceil((static_cast<double>(v) - c) / s.nodeSize + n * 0.5 - 0.5);
    };
    auto last = [&](float v, float c, int n) {
        return std::floor((static_cast<double>(v) - c) / s.nodeSize + n * 0.5 - 0.5);
    };
    const double fx0 = first(lo.x, s.center.x, s.width), fx1 = last(hi.x, s.center.x, s.width);
    const double fz0 = first(lo.z, s.center.z, s.depth), fz1 = last(hi.z, s.center.z, s.depth);
    // All comparisons are made in double and written so that NaN fails them; only values known to
    // overlap the grid reach the casts below.
    if (!(fx0 <= s.width - 1.0 && fz0 <= s.depth - 1.0 && fx1 >= 0.0 && fz1 >= 0.0 && fx0 <= fx1 && fz0 <= fz1))
        return false;  // off the grid, between two node centres, or not a number
    x0 = static_cast<int>(std::max(fx0, 0.0));
    z0 = static_cast<int>(std::max(fz0, 0.0));
    x1 = static_cast<int>(std::min(fx1, s.width - 1.0));
    z1 = static_cast<int>(std::min(fz1, s.depth - 1.0));
    return true;
}

void GridGraph::Apply(const GraphUpdateObject& update, IObstacleQuery* obstacles) {
    const Bounds& area = update.bounds();
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    bool touched = false;
    // Starts as an inverted range, so the first mark replaces it entirely and a later one can only
    // widen it.
    int tx0 = width(), tz0 = depth(), tx1 = -1, tz1 = -1;
    auto mark = [&](int a0, int b0, int a1, int b1) {
        touched = true;
        tx0 = std::min(tx0, a0);
        tz0 = std::min(tz0, b0);
        tx1 = std::max(tx1, a1);
        tz1 = std::max(tz1, b1);
    };

    if (update.updatePhysics) {
        // Nodes whose test shape can reach into the area are tested again.
        const auto& c = settings_.collision;
        const float reach = c.collisionCheck ? std::max(c.diameter, 0.f) : 0.f;
        const Bounds wide(area.center, area.size() + glm::vec3(reach, 0.f, reach));
        if (NodeRange(wide, x0, z0, x1, z1)) {
            const bool batched = obstacles && c.collisionCheck;
            if (batched) obstacles->BeginBatch(TestArea(x0, z0, x1, z1), c.mask);
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) {
                    const int i = IndexOf(x, z);
                    if (update.hasShape() && !update.Contains(NodePosition(i))) continue;
                    node(i).walkable = Retest(i, obstacles);
                }
            if (batched) obstacles->EndBatch();
            mark(x0, z0, x1, z1);
        }
    }

    // A bad tag cancels only the tag change; the penalty and walkability of the same update still
    // apply.
    const bool tagOk = !update.modifyTag || update.setTag < PathTraversal::kTagCount;
    if (!tagOk) log::Error("Path graph \"{}\": tag {} is outside 0..31, the tag is left as it is", name(), update.setTag);
    const bool setsTag = update.modifyTag && tagOk;
    const bool changesNodes = update.addPenalty != 0 || update.modifyWalkability || setsTag;
    // Runs after the obstacle pass, so a walkability set by the update overrides the test result.
    // It is not remembered: a later scan or re-test of the node writes over it.
    if (changesNodes && NodeRange(area, x0, z0, x1, z1)) {
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                const int i = IndexOf(x, z);
                if (!update.Contains(NodePosition(i))) continue;
                GridNode& n = node(i);
                if (update.addPenalty != 0) n.penalty = AddPenalty(n.penalty, update.addPenalty);
                if (update.modifyWalkability) n.walkable = update.setWalkability;
                if (setsTag) n.tag = update.setTag;
            }
        mark(x0, z0, x1, z1);
    }

    if (!touched) return;
    // One node wider on each side than the changed range, because nodes just outside it hold links
    // into it.
    for (int z = std::max(tz0 - 1, 0); z <= std::min(tz1 + 1, depth() - 1); ++z)
        for (int x = std::max(tx0 - 1, 0); x <= std::min(tx1 + 1, width() - 1); ++x)
            RecalculateConnections(IndexOf(x, z));
}

} // namespace engine
