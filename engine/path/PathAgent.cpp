/*
 * Moves an agent along a path of points and turns it towards where it goes. SearchPath hands the
 * position and destination to the seeker; the answer arrives in OnPathComplete, which stores the
 * path and lets Reproject choose the point to walk towards. Step then spends each frame's travel
 * distance on the points from nextPoint_ onwards and tells the handlers when the end is near. Once
 * a body is bound, position_ is a working copy, so searching, taking over a path and stepping each
 * read the body first.
 */
#include "engine/path/PathAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/path/PathService.h"

namespace engine {
namespace {
float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return std::hypot(b.x - a.x, b.z - a.z);
}

// Squared x/z distance from p to the segment a-b.
float FlatSegmentDistanceSq(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
    const float len = glm::dot(ab, ab);
    // t is where p projects onto the segment, held to 0..1 so that a point past an end is measured
    // to that end: with a (0,0), b (10,0) and p (12,3), 1.2 becomes 1 and the result is 4 + 9 =
    // 13. A segment of no length uses 0 instead of dividing by zero.
    const float t = len > 0.f ? std::clamp(glm::dot(ap, ab) / len, 0.f, 1.f) : 0.f;
    const glm::vec2 d = ap - ab * t;
    return glm::dot(d, d);
}

// Brings an angle into (-180, 180], so that a difference of headings gives the shorter turn: from
// 170 to -170 is -340, which becomes 20.
float WrapDegrees(float a) {
    a = std::fmod(a, 360.f);
    if (a > 180.f) a -= 360.f;
    if (a <= -180.f) a += 360.f;
    return a;
}
} // namespace

PathAgent::PathAgent(PathService* service) : seeker_(service) {
    // The hook captures this, so the destructor must remove it.
    hook_ = Application::Instance().AddUpdate(PathFrameOrder::Agents, [this] { Step(Time::deltaTime()); });
}

PathAgent::~PathAgent() { Application::Instance().Remove(hook_); }

void PathAgent::SetPosition(const glm::vec3& p) {
    position_ = p;
    if (body_) body_->MoveBody(position_, heading_);
    if (hasPath_) Reproject();
}

void PathAgent::Reproject() {
    // Walk on from the point of the path nearest to where the agent stands.
    const auto& pts = path_.vectorPath;
    // A path of one point has no segment, so that point itself is the target. Otherwise the target
    // is the far end of the nearest segment, the earlier one on a tie.
    nextPoint_ = pts.size() == 1 ? 0 : 1;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const float d = FlatSegmentDistanceSq(position_, pts[i], pts[i + 1]);
        if (d < best) {
            best = d;
            nextPoint_ = i + 1;
        }
    }
}

void PathAgent::SetBody(IAgentBody* body) {
    body_ = body;
    if (body_) position_ = body_->BodyPosition();
}

void PathAgent::SearchPath() {
    if (!enabled_) return;
    if (body_) position_ = body_->BodyPosition();
    seeker_.StartPath(position_, destination_, [this](const Path& p) { OnPathComplete(p); });
}

void PathAgent::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!enabled) {
        seeker_.CancelCurrentPathRequest();
        ClearPath();
    }
}

void PathAgent::ClearPath() {
    hasPath_ = false;
    reached_ = false;
    path_ = Path();
    nextPoint_ = 0;
    velocity_ = glm::vec3(0.f);
}

void PathAgent::OnPathComplete(const Path& path) {
    if (!path.IsValid()) {
        // Clearing also empties path_, so it must come before the failed path is stored. hasPath_
        // stays false and Step ignores that path.
        ClearPath();
        path_ = path;  // keeps the error for callers that look at it
        if (Handler h = onPathFailed) h();
        return;
    }
    path_ = path;
    hasPath_ = true;
    reached_ = false;
    // The agent may have moved while the search ran, so the target is chosen from where it stands
    // now.
    if (body_) position_ = body_->BodyPosition();
    Reproject();
    // Each handler runs from a copy, so it may replace its own hook while running.
    if (Handler h = onPathSet_) h();
    if (Handler h = onPathFound) h();
}

glm::vec3 PathAgent::endOfPath() const {
    return hasPath_ && !path_.vectorPath.empty() ? path_.vectorPath.back() : destination_;
}

float PathAgent::remainingDistance() const {
    if (!hasPath_) return 0.f;
    const auto& pts = path_.vectorPath;
    if (nextPoint_ >= pts.size()) return 0.f;
    // The straight way to the next point, then the legs after it: at x = 4 on points 0, 10, 20
    // that is 6 + 10 = 16.
    float d = FlatDistance(position(), pts[nextPoint_]);
    for (std::size_t i = nextPoint_; i + 1 < pts.size(); ++i) d += FlatDistance(pts[i], pts[i + 1]);
    return d;
}

bool PathAgent::canReach() const {
    if (!hasPath_ || !path_.IsValid()) return false;
    return reachPredicate ? reachPredicate() : true;
}

PathAgent::HandlerId PathAgent::AddTargetReached(Handler h) {
    const HandlerId id = nextHandlerId_++;
    targetReached_.emplace_back(id, std::move(h));
    return id;
}

void PathAgent::RemoveTargetReached(HandlerId id) {
    targetReached_.erase(std::remove_if(targetReached_.begin(), targetReached_.end(),
                                        [id](const auto& e) { return e.first == id; }),
                         targetReached_.end());
}

void PathAgent::Step(float dt) {
    velocity_ = glm::vec3(0.f);
    if (!enabled_ || !hasPath_) return;
    if (body_) {
        const glm::vec3 p = body_->BodyPosition();
        const bool placed = FlatDistance(p, position_) > 1e-3f;  // moved by someone else
        position_ = p;
        if (placed) Reproject();
    }
    const auto& pts = path_.vectorPath;
    const glm::vec3 before = position_;
    if (canMove && dt > 0.f && maxSpeed > 0.f) {
        float budget = maxSpeed * dt;
        while (budget > 0.f && nextPoint_ < pts.size()) {
            const glm::vec3 target(pts[nextPoint_].x, position_.y, pts[nextPoint_].z);
            const float d = FlatDistance(position_, target);
            if (d <= budget) {
                position_ = target;
                budget -= d;
                ++nextPoint_;
            } else {
                // d exceeds a positive budget here, so the division is never by zero. At speed 2
                // and dt 0.5 the budget is 1: a point 0.4 away is reached, and the other 0.6
                // covers a fifth of a leg of 3.
                position_ += (target - position_) * (budget / d);
                budget = 0.f;
            }
        }
        const glm::vec3 moved = position_ - before;
        velocity_ = moved / dt;
        if (moved.x != 0.f || moved.z != 0.f) {
            const float want = glm::degrees(std::atan2(moved.x, moved.z));
            const float turn = WrapDegrees(want - heading_);
            const float maxTurn = rotationSpeed * dt;
            heading_ = WrapDegrees(heading_ + std::clamp(turn, -maxTurn, maxTurn));
        }
        if (body_ && moved != glm::vec3(0.f)) body_->MoveBody(position_, heading_);
    }
    if (!reached_ && remainingDistance() <= endReachedDistance) {
        // Set before the handlers run; only a new or dropped path resets it.
        reached_ = true;
        // Handlers may add or remove handlers, or search again.
        const auto handlers = targetReached_;
        for (const auto& [id, h] : handlers) {
            if (h) h();
        }
    }
}

} // namespace engine
