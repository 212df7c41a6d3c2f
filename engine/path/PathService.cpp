/*
 * Owns the grid graphs and runs everything that changes or searches them. Graph updates and work
 * items share one queue, so they take effect in the order they were queued, and Update drains it
 * before answering path requests, so that searches see the changed graphs. Counted obstacles take
 * a side route: their counts change at once, the nodes affected gather in crossed_, and
 * QueueCountedUpdate turns those into an ordinary work item. Records in counted_ and crossed_ name
 * nodes by graph index, so replacing or clearing graphs must also clean them.
 */
#include "engine/path/PathService.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Living services, oldest first; the last one is the active one.
std::vector<PathService*>& Living() {
    static std::vector<PathService*> living;
    return living;
}

Path FailedPath(const PathRequest& request, std::string why) {
    Path p;
    p.error = true;
    p.errorLog = std::move(why);
    p.startPoint = request.start;
    p.endPoint = request.end;
    return p;
}

// Bounds FlushGraphUpdates, which would otherwise never return if an item kept queuing another.
constexpr int kMaxFlushRounds = 1000;
} // namespace

PathService::PathService() {
    Living().push_back(this);
    hook_ = Application::Instance().AddUpdate(PathFrameOrder::Service, [this] { Update(); });
}

PathService::~PathService() {
    Application::Instance().Remove(hook_);
    auto& living = Living();
    living.erase(std::remove(living.begin(), living.end(), this), living.end());
}

PathService* PathService::Active() {
    auto& living = Living();
    // Searching from the back finds the newest first; disabling it hands the role to the next
    // older enabled service.
    for (auto it = living.rbegin(); it != living.rend(); ++it) {
        if ((*it)->enabled()) return *it;
    }
    return nullptr;
}

bool PathService::IsActive() { return Active() != nullptr; }

GridGraph& PathService::AddGridGraph(GridGraphSettings settings) {
    if (graphCount() >= kMaxGraphs) {
        log::Error("Path service: at most {} graphs; \"{}\" replaces the last one", kMaxGraphs, settings.name);
        // Indices stop at 31 so that each graph has its own bit in a 32-bit graphMask. The new
        // graph takes over index 31, and references to the old one end here.
        graphs_.back() = std::make_unique<GridGraph>(kMaxGraphs - 1, std::move(settings));
        const auto gone = [](const std::pair<int, int>& n) { return n.first == kMaxGraphs - 1; };
        // These records name nodes of the replaced graph; left in place, they would later take
        // counts off the new graph that were never added to it.
        for (auto& [id, counted] : counted_) std::erase_if(counted.nodes, gone);
        std::erase_if(crossed_, gone);
    } else {
        graphs_.push_back(std::make_unique<GridGraph>(graphCount(), std::move(settings)));
    }
    // In both cases the new graph is the last one, and it has no counts yet for the shapes already
    // placed.
    for (auto& [id, counted] : counted_) CountOn(*graphs_.back(), counted, 1);
    return *graphs_.back();
}

// Adds or takes back one shape's count on one graph; only the sign of delta matters. Adding
// records the blocked nodes, and taking back walks that record instead of testing the shape again,
// so both touch the same nodes. The record is not erased here: a caller that keeps the entry must
// clear it.
void PathService::CountOn(GridGraph& graph, Counted& counted, int delta) {
    if (delta > 0) {
        std::vector<int> blocked;
        graph.BlockedBy(counted.shape, counted.layer, blocked);
        for (int i : blocked) {
            counted.nodes.emplace_back(graph.index(), i);
            if (graph.AddCount(i, 1)) crossed_.emplace_back(graph.index(), i);
        }
        return;
    }
    for (const auto& [g, i] : counted.nodes) {
        if (g == graph.index() && graph.AddCount(i, -1)) crossed_.emplace_back(g, i);
    }
}

void PathService::PlaceCounted(std::uint64_t id, const Shape& shape, int layer) {
    Counted& counted = counted_[id];
    // The old counts come off while the node list still describes the old place. For a new id the
    // list is empty and this does nothing.
    for (auto& g : graphs_) CountOn(*g, counted, -1);
    counted.nodes.clear();
    counted.shape = shape;
    counted.layer = layer;
    for (auto& g : graphs_) CountOn(*g, counted, 1);
}

void PathService::RemoveCounted(std::uint64_t id) {
    const auto it = counted_.find(id);
    if (it == counted_.end()) return;
    for (auto& g : graphs_) CountOn(*g, it->second, -1);
    counted_.erase(it);
}

void PathService::QueueCountedUpdate() {
    if (crossed_.empty()) return;
    // The item owns its list of nodes, so crossings after this call gather for the next item. The
    // obstacle query is read when the item runs, not now.
    AddWorkItem([this, crossed = std::move(crossed_)] {
        std::vector<int> nodes;
        for (auto& g : graphs_) {
            nodes.clear();
            for (const auto& [graph, i] : crossed)
                if (graph == g->index()) nodes.push_back(i);
            if (!nodes.empty()) g->RefreshCounted(nodes, obstacles_.get());
        }
    });
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    crossed_.clear();
}

GridGraph* PathService::graph(int index) {
    return index >= 0 && index < graphCount() ? graphs_[static_cast<std::size_t>(index)].get() : nullptr;
}

const GridGraph* PathService::graph(int index) const {
    return index >= 0 && index < graphCount() ? graphs_[static_cast<std::size_t>(index)].get() : nullptr;
}

void PathService::ClearGraphs() {
    graphs_.clear();
    queue_.clear();
    // The shapes stay placed and only their node records go, so graphs added later count them
    // again. Pending path requests stay too, and fail if there is still no graph when they are
    // answered.
    for (auto& [id, counted] : counted_) counted.nodes.clear();
    crossed_.clear();
}

void PathService::Scan() {
    for (auto& g : graphs_) g->Scan(obstacles_.get());
}

void PathService::UpdateGraphs(const Bounds& bounds) { UpdateGraphs(GraphUpdateObject(bounds)); }

void PathService::UpdateGraphs(GraphUpdateObject update) { queue_.emplace_back(std::move(update)); }

void PathService::AddWorkItem(std::function<void()> work) {
    // An empty function is dropped here, as calling one would throw.
    if (work) queue_.emplace_back(std::move(work));
}

void PathService::RunItem(QueuedItem& item) {
    if (auto* update = std::get_if<GraphUpdateObject>(&item)) {
        for (auto& g : graphs_) {
            if ((update->graphMask >> g->index()) & 1u) g->Apply(*update, obstacles_.get());
        }
    } else if (auto* work = std::get_if<std::function<void()>>(&item)) {
        (*work)();
    }
}

void PathService::ProcessGraphQueue(std::size_t count) {
    // Items queued while these run wait for the next round.
    for (std::size_t i = 0; i < count && !queue_.empty(); ++i) {
        // The item leaves the queue before it runs, because it may queue more work or clear the
        // queue through ClearGraphs. The empty check in the loop covers the second case; count
        // covers the first: with three items queued, a fourth added by the first one is not run
        // here.
        QueuedItem item = std::move(queue_.front());
        queue_.pop_front();
        RunItem(item);
    }
}

void PathService::FlushGraphUpdates() {
    for (int round = 0; !queue_.empty(); ++round) {
        if (round == kMaxFlushRounds) {
            log::Error("Path service: graph work keeps queuing more work; {} items left for the next step",
                       queue_.size());
            return;
        }
        // Each round runs what was queued when it began, so an item that queues a second, which
        // queues a third, takes three rounds.
        ProcessGraphQueue(queue_.size());
    }
}

PathRequestId PathService::StartPath(PathRequest request) {
    const PathRequestId id = nextId_++;
    // Requests join at the back with the current frame number, which keeps the queue ordered by
    // frame; Update relies on this to stop at the first one that is too new.
    requests_.push_back(Pending{id, Time::frameCount(), std::move(request)});
    return id;
}

bool PathService::CancelPath(PathRequestId id) {
    auto it = std::find_if(requests_.begin(), requests_.end(), [id](const Pending& p) { return p.id == id; });
    // A request whose callback is running has already left the queue, so cancelling it from there
    // returns false.
    if (it == requests_.end()) return false;
    requests_.erase(it);
    return true;
}

bool PathService::IsPending(PathRequestId id) const {
    return std::any_of(requests_.begin(), requests_.end(), [id](const Pending& p) { return p.id == id; });
}

NearestNode PathService::GetNearest(const glm::vec3& p, std::uint32_t graphMask) const {
    NearestNode best;
    float bestDist = std::numeric_limits<float>::infinity();
    for (const auto& g : graphs_) {
        if (!((graphMask >> g->index()) & 1u)) continue;
        const int i = g->NearestNodeIndex(p);
        const glm::vec3 q = g->NodePosition(i);
        const glm::vec3 d = q - p;
        const float dist = glm::dot(d, d);
        // Squared distances are enough for comparing, and on a tie the graph with the lower index
        // is kept.
        if (dist < bestDist) {
            bestDist = dist;
            best = NearestNode{g.get(), i, q};
        }
    }
    return best;
}

NearestNode PathService::GetNearestTraversable(const glm::vec3& p, const PathTraversal& traversal,
                                               std::uint32_t graphMask) const {
    NearestNode best;
    float bestDist = std::numeric_limits<float>::infinity();
    for (const auto& g : graphs_) {
        if (!((graphMask >> g->index()) & 1u)) continue;
        const int i = g->NearestTraversableIndex(p, traversal);
        // A graph without a node this traversal may enter is passed over.
        if (i < 0) continue;
        const glm::vec3 q = g->NodePosition(i);
        const glm::vec3 d = q - p;
        const float dist = glm::dot(d, d);
        if (dist < bestDist) {
            bestDist = dist;
            best = NearestNode{g.get(), i, q};
        }
    }
    return best;
}

Path PathService::ComputePath(const PathRequest& request) {
    const NearestNode from = GetNearestTraversable(request.start, request.traversal, request.graphMask);
    if (!from.found()) return FailedPath(request, "no node to start from");
    const GridGraph& g = *from.graph;
    // The start alone chooses the graph, and the end is looked up in that same graph. An end lying
    // over another graph therefore leads to the nearest enterable node of this one.
    const int goal = g.NearestTraversableIndex(request.end, request.traversal);
    if (goal < 0) return FailedPath(request, "no node to end at");

    AStarSearch::Result found = search_.Find(g, from.index, goal, request.traversal);
    if (!found.found) return FailedPath(request, "the end cannot be reached from the start");

    Path p;
    p.error = false;
    p.graphIndex = g.index();
    p.startPoint = request.start;
    p.endPoint = request.end;
    p.cost = found.cost;
    p.nodes = std::move(found.nodes);
    // The first and last nodes give way to the asked points, clamped to those nodes. Four nodes a,
    // b, c, d give the clamped start, the centres of b and c, and the clamped end. A single node
    // still gives two points, hence the extra one reserved.
    p.vectorPath.reserve(p.nodes.size() + 1);
    p.vectorPath.push_back(g.ClampToNode(p.nodes.front(), request.start));
    for (std::size_t i = 1; i + 1 < p.nodes.size(); ++i) p.vectorPath.push_back(g.NodePosition(p.nodes[i]));
    p.vectorPath.push_back(g.ClampToNode(p.nodes.back(), request.end));
    return p;
}

void PathService::Update() {
    if (!enabled_) return;
    ProcessGraphQueue(queue_.size());

    // Requests made in this frame wait for the next one; callbacks may start or cancel others.
    const std::uint64_t now = Time::frameCount();
    // A request made in frame 10 is answered in frame 11 at the earliest. enabled_ is tested each
    // time because a callback may disable the service; the remaining requests then stay queued.
    while (!requests_.empty() && requests_.front().frame < now && enabled_) {
        // Taken out before the search, since the callback may change the queue by starting or
        // cancelling requests.
        Pending pending = std::move(requests_.front());
        requests_.pop_front();
        const Path path = ComputePath(pending.request);
        if (pending.request.callback) pending.request.callback(path);
    }
}

} // namespace engine
