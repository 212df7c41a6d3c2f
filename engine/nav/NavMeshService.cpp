/*
 * Runs the navigation step and decides which service each member belongs to. Enabling a service
 * puts it last in the Living list, which makes it active, and attaches the waiting members;
 * stopping takes it off the list and sends its members through Join again. Members already
 * attached to an older service stay there when a newer one goes live. Take and Let are the two
 * places where membership changes, and each calls the member's hook last.
 */
#include "engine/nav/NavMeshService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/CheckedValue.h"
#include "engine/nav/NavMeshMember.h"
#include "engine/routine/FixedStep.h"

namespace engine {
namespace {

// After the physics step, before the routines' fixed-update waits.
constexpr int kStepOrder = 500;

// Live services in the order they went live; the last one is the active one.
std::vector<NavMeshService*>& Living() {
    static std::vector<NavMeshService*> living;
    return living;
}

// Members that went live while no service was.
std::vector<NavMeshMember*>& Waiting() {
    static std::vector<NavMeshMember*> waiting;
    return waiting;
}

} // namespace

// The crowd is built on *mesh_, so mesh_ must stay declared before crowd_: it is then created
// first and destroyed last.
NavMeshService::NavMeshService()
    : mesh_(std::make_unique<NavMesh>()), crowd_(std::make_unique<NavCrowd>(*mesh_, maxAgents_)) {}

// A copy has the settings but an unbuilt mesh and no members, and is not live; it needs its own
// Build.
NavMeshService::NavMeshService(const NavMeshService& other)
    : ComponentOf<NavMeshService>(other),
      settings_(other.settings_),
      maxAgents_(other.maxAgents_),
      mesh_(std::make_unique<NavMesh>()),
      crowd_(std::make_unique<NavCrowd>(*mesh_, maxAgents_)) {}

// Runs before mesh_ and crowd_ are destroyed, as OnDetached still uses them.
NavMeshService::~NavMeshService() { Stop(); }

NavMeshService* NavMeshService::Active() {
    auto& living = Living();
    // If A and then B go live, B is active; once B stops, A is again.
    return living.empty() ? nullptr : living.back();
}

bool NavMeshService::Build(const NavMeshGeometry& geometry) {
    const bool built = mesh_->Build(geometry, settings_);
    // Needed after a failed build as well, because that also drops the old mesh.
    crowd_->Refresh();
    return built;
}

void NavMeshService::Step(float dt) {
    // A copy, because a hook that makes a member join or leave changes members_ during the loop.
    // The service_ test passes over those that have left.
    const std::vector<NavMeshMember*> members = members_;
    for (NavMeshMember* m : members) {
        if (m->service_ == this) m->BeforeStep();
    }
    mesh_->Update(dt);
    crowd_->Update(dt);
    // Copied afresh, so members that joined since the first pass are included.
    const std::vector<NavMeshMember*> after = members_;
    for (NavMeshMember* m : after) {
        if (m->service_ == this) m->AfterStep(dt);
    }
}

void NavMeshService::Load(const nlohmann::json& p) {
    const auto positive = [](float v) { return v > 0.f && v <= 100.f; };
    const auto nonNegative = [](float v) { return v >= 0.f && v <= 100.f; };
    // Starts from the defaults, not from settings_, so a rejected value does not keep an earlier
    // setting. The result reaches the mesh at the next Build.
    NavMeshSettings s;
    s.cellSize = nav::CheckedValue(p, "NavMeshService", "cellSize", s.cellSize, positive, "above 0 and at most 100");
    s.cellHeight =
        nav::CheckedValue(p, "NavMeshService", "cellHeight", s.cellHeight, positive, "above 0 and at most 100");
    s.agentRadius = nav::CheckedValue(p, "NavMeshService", "agentRadius", s.agentRadius, nonNegative, "from 0 to 100");
    s.agentHeight =
        nav::CheckedValue(p, "NavMeshService", "agentHeight", s.agentHeight, positive, "above 0 and at most 100");
    s.agentMaxClimb =
        nav::CheckedValue(p, "NavMeshService", "agentMaxClimb", s.agentMaxClimb, nonNegative, "from 0 to 100");
    s.agentMaxSlope = nav::CheckedValue(
        p, "NavMeshService", "agentMaxSlope", s.agentMaxSlope, [](float v) { return v > 0.f && v < 90.f; },
        "between 0 and 90 degrees");
    s.tileSize = nav::CheckedValue(
        p, "NavMeshService", "tileSize", s.tileSize, [](int v) { return v >= 8 && v <= 255; }, "from 8 to 255 cells");
    s.maxObstacles = nav::CheckedValue(
        p, "NavMeshService", "maxObstacles", s.maxObstacles, [](int v) { return v > 0 && v <= 65535; },
        "from 1 to 65535");
    settings_ = s;
    const int agents = nav::CheckedValue(
        p, "NavMeshService", "maxAgents", NavCrowd::kDefaultMaxAgents, [](int v) { return v > 0 && v <= 4096; },
        "from 1 to 4096");
    if (agents != maxAgents_) {
        maxAgents_ = agents;
        // Attached agents hold ids given out by the present crowd, so it is replaced only while it
        // has no agents.
        if (crowd_->agentCount() == 0) crowd_ = std::make_unique<NavCrowd>(*mesh_, maxAgents_);
    }
}

void NavMeshService::OnEnable() {
    // A second enable would otherwise list the service twice and add a second listener.
    if (live_) return;
    live_ = true;
    Living().push_back(this);
    clock_ = &FixedStep::Instance();
    listener_ = clock_->AddListener(kStepOrder, [this] { Step(Time::fixedDeltaTime()); });
    // Emptied before the loop, so that a hook may change the waiting list without disturbing it.
    // The clear is there because a moved-from vector has no specified contents.
    const std::vector<NavMeshMember*> waiting = std::move(Waiting());
    Waiting().clear();
    for (NavMeshMember* m : waiting) {
        // Left set, this would make a later Join return at once.
        m->waiting_ = false;
        Take(*m);
    }
}

void NavMeshService::OnDisable() { Stop(); }

void NavMeshService::OnDestroy() { Stop(); }

void NavMeshService::Stop() {
    if (!live_) return;
    live_ = false;
    // After a clock reset the listener belongs to the earlier clock, so the stored pointer is only
    // compared and the new clock is left alone.
    if (clock_ == &FixedStep::Instance()) clock_->RemoveListener(listener_);
    clock_ = nullptr;
    listener_ = 0;
    auto& living = Living();
    // Must come before the members rejoin, or Active() could hand them this same service again.
    living.erase(std::remove(living.begin(), living.end(), this), living.end());
    // The members go on with the next active service, or wait for one.
    const std::vector<NavMeshMember*> members = members_;
    for (NavMeshMember* m : members) {
        // Let comes first because Join returns at once while service_ is set. It also shrinks
        // members_, hence the copy.
        Let(*m);
        m->Join();
    }
}

void NavMeshService::Wait(NavMeshMember& member) {
    member.waiting_ = true;
    Waiting().push_back(&member);
}

void NavMeshService::StopWaiting(NavMeshMember& member) {
    member.waiting_ = false;
    auto& waiting = Waiting();
    waiting.erase(std::remove(waiting.begin(), waiting.end(), &member), waiting.end());
}

void NavMeshService::Take(NavMeshMember& member) {
    member.service_ = this;
    members_.push_back(&member);
    member.OnAttached(*this);
}

void NavMeshService::Let(NavMeshMember& member) {
    members_.erase(std::remove(members_.begin(), members_.end(), &member), members_.end());
    // Already null when the hook runs, so OnDetached must use the service it is passed and not
    // service().
    member.service_ = nullptr;
    member.OnDetached(*this);
}

} // namespace engine
