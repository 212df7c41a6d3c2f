#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/Application.h"
#include "engine/path/AStarSearch.h"
#include "engine/path/GraphUpdateObject.h"
#include "engine/path/GridGraph.h"
#include "engine/path/IObstacleQuery.h"
#include "engine/path/Path.h"
#include "engine/path/PathRequest.h"

namespace engine {

namespace PathFrameOrder {
// The path service's step runs right after the physics step, the agents right after it.
inline constexpr int Service = FrameOrder::Physics + 1;
inline constexpr int Agents = FrameOrder::Physics + 2;
} // namespace PathFrameOrder

// A node found by a nearest-node query.
struct NearestNode {
    const GridGraph* graph = nullptr;
    int index = -1;
    glm::vec3 position{0.f};

    bool found() const { return graph != nullptr && index >= 0; }
    const GridNode* node() const { return found() ? &graph->node(index) : nullptr; }
};

// The path finding of a scene: its grid graphs, the queue of graph changes, and the
// path requests. Everything runs on the main thread. The newest living enabled
// service is the active one (Active()); seekers and agents use it unless given another.
//
// Each frame's step (hooked into the application loop at PathFrameOrder::Service)
// first applies the graph updates and work items queued before it, in the order they
// were queued, then answers the path requests made in earlier frames, oldest first.
class PathService {
public:
    static constexpr int kMaxGraphs = 32;

    PathService();
    ~PathService();
    PathService(const PathService&) = delete;
    PathService& operator=(const PathService&) = delete;

    // The newest living enabled service, or null.
    static PathService* Active();
    static bool IsActive();

    bool enabled() const { return enabled_; }
    // A disabled service keeps its queues and answers nothing until enabled again.
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // Graphs, indexed in the order they are added (at most kMaxGraphs).
    GridGraph& AddGridGraph(GridGraphSettings settings);
    int graphCount() const { return static_cast<int>(graphs_.size()); }
    GridGraph* graph(int index);
    const GridGraph* graph(int index) const;
    // Drops every graph (and the graph work still queued for them).
    void ClearGraphs();

    void SetObstacleQuery(std::shared_ptr<IObstacleQuery> query) { obstacles_ = std::move(query); }
    IObstacleQuery* obstacleQuery() const { return obstacles_.get(); }
    const std::shared_ptr<IObstacleQuery>& obstacleQueryShared() const { return obstacles_; }

    // Full scan of every graph, at once.
    void Scan();

    // Queues the default update over the box: the nodes there are tested against the obstacles again.
    void UpdateGraphs(const Bounds& bounds);
    void UpdateGraphs(GraphUpdateObject update);
    // Queues work to run after every graph update queued before it.
    void AddWorkItem(std::function<void()> work);
    // Applies every queued update and work item now, including those they queue.
    void FlushGraphUpdates();
    bool HasPendingGraphUpdates() const { return !queue_.empty(); }

    // Counted obstacles (see GridGraph): shapes the graphs count node by node instead of
    // asking the obstacle query, for obstacles that move often. Placing one, or placing it
    // again elsewhere, changes the counts at once; the nodes whose count crossed zero take
    // their new walkability when the item QueueCountedUpdate queued runs, so the change
    // reaches the graphs in queue order like any update. A graph added later counts the
    // shapes already placed.
    void PlaceCounted(std::uint64_t id, const Shape& shape, int layer);
    void RemoveCounted(std::uint64_t id);
    std::size_t countedCount() const { return counted_.size(); }
    // Queues the walkability of the nodes whose count crossed zero since the last call.
    void QueueCountedUpdate();
    bool HasCountedChanges() const { return !crossed_.empty(); }

    // Starts a search without blocking; the answer comes in a later frame. Returns the
    // request's id (never 0).
    PathRequestId StartPath(PathRequest request);
    // Drops a pending request; its callback never runs. False when it is not pending.
    bool CancelPath(PathRequestId id);
    bool IsPending(PathRequestId id) const;
    int pendingPathCount() const { return static_cast<int>(requests_.size()); }

    // The search itself, at once (used by the step; also for callers that must answer now).
    Path ComputePath(const PathRequest& request);

    // The nearest node of the graphs in `graphMask` (any node, walkable or not).
    NearestNode GetNearest(const glm::vec3& p, std::uint32_t graphMask = ~0u) const;
    // The nearest node that `traversal` may enter, in the graphs in `graphMask`.
    NearestNode GetNearestTraversable(const glm::vec3& p, const PathTraversal& traversal,
                                      std::uint32_t graphMask = ~0u) const;

    // One step; the application loop calls it every frame.
    void Update();

    // Lets holders of a request id tell whether this service still lives.
    std::weak_ptr<void> lifetime() const { return lifetime_; }

private:
    using QueuedItem = std::variant<GraphUpdateObject, std::function<void()>>;
    struct Pending {
        PathRequestId id;
        std::uint64_t frame;
        PathRequest request;
    };
    struct Counted {
        Shape shape;
        int layer = -1;
        // (graph index, node index) of every node it counts on.
        std::vector<std::pair<int, int>> nodes;
    };
    void CountOn(GridGraph& graph, Counted& counted, int delta);
    void RunItem(QueuedItem& item);
    void ProcessGraphQueue(std::size_t count);

    bool enabled_ = true;
    std::vector<std::unique_ptr<GridGraph>> graphs_;
    std::shared_ptr<IObstacleQuery> obstacles_;
    std::deque<QueuedItem> queue_;
    std::deque<Pending> requests_;
    std::map<std::uint64_t, Counted> counted_;
    // (graph index, node index) of the nodes whose count crossed zero, in the order they did.
    std::vector<std::pair<int, int>> crossed_;
    PathRequestId nextId_ = 1;
    AStarSearch search_;
    Application::HookId hook_ = 0;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

} // namespace engine
