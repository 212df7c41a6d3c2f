#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/path/Path.h"
#include "engine/path/Seeker.h"

namespace engine {

class PathService;

// What an agent moves: its position is read from the body before each search and
// each step, and written back after each step that moved it (a scene transform).
class IAgentBody {
public:
    virtual ~IAgentBody() = default;
    virtual glm::vec3 BodyPosition() const = 0;
    virtual void MoveBody(const glm::vec3& position, float headingDegrees) = 0;
};

// Follows paths found by its seeker. It keeps its own position; each frame (after the
// path service's step) it moves along the path by max speed times the frame's game
// time, in the x/z plane (its height stays as set). It never searches on its own: a
// search starts only with SearchPath().
//
// When a search ends: a found path is taken over (the path-set handler runs, then the
// path-found hook); a failed search drops the path (the path-failed hook runs).
// The target-reached handlers run once per path, when the agent comes within
// `endReachedDistance` of the path's end; it still walks on to the end itself.
class PathAgent {
public:
    using Handler = std::function<void()>;
    using HandlerId = int;

    explicit PathAgent(PathService* service = nullptr);
    ~PathAgent();
    PathAgent(const PathAgent&) = delete;
    PathAgent& operator=(const PathAgent&) = delete;

    Seeker& seeker() { return seeker_; }
    const Seeker& seeker() const { return seeker_; }

    glm::vec3 position() const { return body_ ? body_->BodyPosition() : position_; }
    // Places the agent (and its body); a path being followed is continued from there.
    void SetPosition(const glm::vec3& p);
    // Binds the agent to a body it does not own (null unbinds).
    void SetBody(IAgentBody* body);
    // Facing, in degrees about the y axis (0 looks along +z, 90 along +x).
    float heading() const { return heading_; }
    void SetHeading(float degrees) { heading_ = degrees; }

    const glm::vec3& destination() const { return destination_; }
    void SetDestination(const glm::vec3& d) { destination_ = d; }
    // Searches a path from the position to the destination now (the answer comes in a
    // later frame); a search still running is dropped. Nothing happens while disabled.
    void SearchPath();
    void CancelCurrentPathRequest() { seeker_.CancelCurrentPathRequest(); }
    bool pathPending() const { return !seeker_.IsDone(); }

    bool enabled() const { return enabled_; }
    // Disabling drops the running search and the path, and stops the agent.
    void SetEnabled(bool enabled);

    bool canMove = true;
    float maxSpeed = 1.f;           // world units per second
    float rotationSpeed = 360.f;    // degrees per second
    float endReachedDistance = 0.05f;

    const glm::vec3& velocity() const { return velocity_; }
    bool hasPath() const { return hasPath_; }
    bool reachedEndOfPath() const { return reached_; }
    // The last point of the path being followed; the destination without a path.
    glm::vec3 endOfPath() const;
    // The path being followed (empty without one).
    const Path& path() const { return path_; }
    // Distance left along the path, in the x/z plane (0 without a path).
    float remainingDistance() const;

    // The one handler called each time a searched path has been taken over.
    void SetPathSetHandler(Handler h) { onPathSet_ = std::move(h); }
    HandlerId AddTargetReached(Handler h);
    void RemoveTargetReached(HandlerId id);
    void ClearTargetReached() { targetReached_.clear(); }

    // Search hooks for callers that judge the path: a reach predicate and found/failed hooks.
    std::function<bool()> reachPredicate;
    Handler onPathFound;
    Handler onPathFailed;
    // The path is valid and, when a reach predicate is set, the predicate holds.
    bool canReach() const;

    // One frame of movement (the application loop calls it each frame).
    void Step(float dt);

private:
    void OnPathComplete(const Path& path);
    void ClearPath();
    void Reproject();

    Seeker seeker_;
    IAgentBody* body_ = nullptr;
    glm::vec3 position_{0.f};
    glm::vec3 destination_{0.f};
    glm::vec3 velocity_{0.f};
    float heading_ = 0.f;
    bool enabled_ = true;
    bool hasPath_ = false;
    bool reached_ = false;
    Path path_;
    std::size_t nextPoint_ = 0;  // the path point walked towards
    Handler onPathSet_;
    std::vector<std::pair<HandlerId, Handler>> targetReached_;
    HandlerId nextHandlerId_ = 1;
    Application::HookId hook_ = 0;
};

} // namespace engine
