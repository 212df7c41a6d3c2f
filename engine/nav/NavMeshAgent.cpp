/*
 * Keeps a scene object and its crowd agent in step, in both directions, around each crowd update.
 * Settings live in params_ and are handed to the crowd on attach and after a change, so they can
 * be set before there is a service. Moves by other code only set moved_; BeforeStep turns that
 * into a warp, and AfterStep writes the crowd's result back with walking_ set, so that its own
 * write is not taken for such a move. id_ is valid only between OnAttached and OnDetached.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/nav/CheckedValue.h"
#include "engine/nav/NavMeshService.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// A move of the object by less than this (in x and z) leaves the agent where it is.
constexpr float kMoveTolerance = 1e-3f;
// Slower than this the agent keeps its heading.
constexpr float kTurnSpeed = 1e-3f;

// The largest length, speed and acceleration an agent takes: far beyond any creature,
// and small enough for the crowd's neighbour grid.
constexpr float kMaxLength = 10.f;
constexpr float kMaxSpeed = 1000.f;
// NaN fails the comparisons in these tests, so it is refused like a value out of range.
bool Radius(float v) { return v > 0.f && v <= kMaxLength; }
bool Height(float v) { return v > 0.f && v <= 10.f * kMaxLength; }
bool Speed(float v) { return v >= 0.f && v <= kMaxSpeed; }
bool Distance(float v) { return v >= 0.f && v <= kMaxSpeed; }
bool Priority(int v) { return v >= 0 && v <= 99; }

// The angle `from` turned toward `to` by at most `step` degrees, the short way round.
float TurnToward(float from, float to, float step) {
    // fmod keeps the sign of its first argument, so delta lies between -360 and 360 and one
    // correction brings it within half a turn. From 350 to 10, the raw -340 becomes 20; with a
    // step of 2.4 the result is 352.4. Results are not wrapped to 0..360, which the next call's
    // fmod absorbs.
    float delta = std::fmod(to - from, 360.f);
    if (delta > 180.f) delta -= 360.f;
    if (delta < -180.f) delta += 360.f;
    // Returning the target itself ends the turn exactly, without swinging past it.
    if (std::fabs(delta) <= step) return to;
    return from + (delta > 0.f ? step : -step);
}

} // namespace

NavMeshAgent::NavMeshAgent() = default;

// Only the settings are copied. A copied service pointer or id would make two components share one
// crowd agent, so the member base starts fresh and the copy joins for itself.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : ComponentOf<NavMeshAgent>(other), NavMeshMember(), params_(other.params_), angularSpeed_(other.angularSpeed_) {}

// Leave has to run here: it reaches OnDetached, which is pure virtual in NavMeshMember and no
// longer resolves to this class once the base destructor runs.
NavMeshAgent::~NavMeshAgent() { Leave(); }

void NavMeshAgent::SetRadius(float radius) {
    if (!Radius(radius)) return;
    params_.radius = radius;
    PushParams();
}

void NavMeshAgent::SetSpeed(float speed) {
    if (!Speed(speed)) return;
    params_.speed = speed;
    PushParams();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    if (!Speed(acceleration)) return;
    params_.acceleration = acceleration;
    PushParams();
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    if (degreesPerSecond >= 0.f && degreesPerSecond <= 360.f * kMaxSpeed) angularSpeed_ = degreesPerSecond;
}

// Clamps where the other setters ignore a bad value: 120 becomes 99 and -5 becomes 0.
void NavMeshAgent::SetAvoidancePriority(int priority) {
    params_.avoidancePriority = std::clamp(priority, 0, 99);
    PushParams();
}

void NavMeshAgent::PushParams() {
    if (service() && id_ != NavCrowd::kNoAgent) service()->crowd().SetParams(id_, params_);
}

bool NavMeshAgent::SetDestination(const glm::vec3& destination) {
    if (!service() || id_ == NavCrowd::kNoAgent) return false;
    // Stored before the crowd answers, so destination() reports the point even when the request is
    // refused.
    destination_ = destination;
    return service()->crowd().SetDestination(id_, destination);
}

void NavMeshAgent::ResetPath() {
    if (service() && id_ != NavCrowd::kNoAgent) service()->crowd().ResetPath(id_);
}

void NavMeshAgent::Warp(const glm::vec3& position) {
    walking_ = true;
    transform().SetPosition(position);
    walking_ = false;
    // Also drops an outside move still waiting for BeforeStep, since this position replaces it.
    moved_ = false;
    (void)transform().position();
    if (service() && id_ != NavCrowd::kNoAgent) service()->crowd().Warp(id_, position);
}

bool NavMeshAgent::pathPending() const {
    return service() && id_ != NavCrowd::kNoAgent && service()->crowd().pathPending(id_);
}

bool NavMeshAgent::hasPath() const { return service() && id_ != NavCrowd::kNoAgent && service()->crowd().hasPath(id_); }

NavPathStatus NavMeshAgent::pathStatus() const {
    if (!service() || id_ == NavCrowd::kNoAgent) return NavPathStatus::None;
    return service()->crowd().pathStatus(id_);
}

std::vector<glm::vec3> NavMeshAgent::corners() const {
    if (!service() || id_ == NavCrowd::kNoAgent) return {};
    return service()->crowd().corners(id_);
}

glm::vec3 NavMeshAgent::velocity() const {
    if (!service() || id_ == NavCrowd::kNoAgent) return glm::vec3(0.f);
    return service()->crowd().velocity(id_);
}

bool NavMeshAgent::isOnNavMesh() const {
    return service() && id_ != NavCrowd::kNoAgent && service()->crowd().onMesh(id_);
}

bool NavMeshAgent::CalculatePath(const glm::vec3& target, NavPath& path) const {
    path.Clear();
    if (!isOnNavMesh()) return false;
    // Starts from the crowd's position, not the object's, and hands nothing to the crowd, so the
    // path being walked stays.
    path = service()->mesh().FindPath(service()->crowd().position(id_), target);
    return path.found();
}

void NavMeshAgent::Load(const nlohmann::json& p) {
    // Fresh defaults: a rejected value falls back to these, not to what the component held before.
    NavAgentParams d;
    params_.radius = nav::CheckedValue(p, "NavMeshAgent", "radius", d.radius, Radius, "above 0 and at most 10");
    params_.height = nav::CheckedValue(p, "NavMeshAgent", "height", d.height, Height, "above 0 and at most 100");
    params_.speed = nav::CheckedValue(p, "NavMeshAgent", "speed", d.speed, Speed, "from 0 to 1000");
    params_.acceleration =
        nav::CheckedValue(p, "NavMeshAgent", "acceleration", d.acceleration, Speed, "from 0 to 1000");
    params_.avoidancePriority =
        nav::CheckedValue(p, "NavMeshAgent", "avoidancePriority", d.avoidancePriority, Priority, "from 0 to 99");
    params_.stoppingDistance =
        nav::CheckedValue(p, "NavMeshAgent", "stoppingDistance", d.stoppingDistance, Distance, "from 0 to 1000");
    angularSpeed_ = nav::CheckedValue(
        p, "NavMeshAgent", "angularSpeed", 120.f, [](float v) { return v >= 0.f && v <= 360.f * kMaxSpeed; },
        "from 0 to 360000");
    PushParams();
}

void NavMeshAgent::OnEnable() {
    WatchPlacement(true);
    Join();
}

void NavMeshAgent::OnDisable() {
    Leave();
    WatchPlacement(false);
}

// Leaving again after OnDisable does nothing, because the first call cleared both the service and
// the waiting flag.
void NavMeshAgent::OnDestroy() { Leave(); }

void NavMeshAgent::OnWorldPlacementChanged() {
    if (!walking_) moved_ = true;
}

void NavMeshAgent::OnAttached(NavMeshService& service) {
    // A new service starts the agent with no journey: a destination given under an earlier service
    // is overwritten here.
    destination_ = transform().position();
    moved_ = false;
    id_ = service.crowd().Add(destination_, params_);
}

void NavMeshAgent::OnDetached(NavMeshService& service) {
    if (id_ != NavCrowd::kNoAgent) service.crowd().Remove(id_);
    id_ = NavCrowd::kNoAgent;
}

void NavMeshAgent::BeforeStep() {
    if (!moved_ || id_ == NavCrowd::kNoAgent) return;
    moved_ = false;
    const glm::vec3 at = transform().position();
    const glm::vec3 agent = service()->crowd().position(id_);
    // A warp drops the path, so turning the object or changing only its height must not cause one.
    // An offset of 0.0005 in x is ignored; 0.002 warps.
    if (std::fabs(at.x - agent.x) > kMoveTolerance || std::fabs(at.z - agent.z) > kMoveTolerance)
        service()->crowd().Warp(id_, at);
}

void NavMeshAgent::AfterStep(float dt) {
    if (id_ == NavCrowd::kNoAgent) return;
    const NavCrowd& crowd = service()->crowd();
    if (!crowd.onMesh(id_)) return;
    const glm::vec3 p = crowd.position(id_);
    const glm::vec3 v = crowd.velocity(id_);
    Transform& t = transform();
    glm::vec3 at = t.position();
    at.x = p.x;
    at.z = p.z;
    float heading = t.eulerAngles().y;
    if (v.x * v.x + v.z * v.z > kTurnSpeed * kTurnSpeed) {
        // x comes first so that heading 0 faces +z: a velocity of (1, 0, 0) gives 90 degrees.
        const float want = glm::degrees(std::atan2(v.x, v.z));
        heading = TurnToward(heading, want, angularSpeed_ * dt);
    }
    walking_ = true;
    t.SetPositionAndRotation(at, math::Euler(0.f, heading, 0.f));
    walking_ = false;
    // Reading the placement again lets the next move by other code be noticed.
    (void)t.position();
}

} // namespace engine
