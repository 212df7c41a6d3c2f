#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "battle/units/creatures/MoverExecuter.h"
#include "core/hub/qo_Timer.h"

namespace engine {
class NavMeshAgent;
class NavMeshObstacle;
} // namespace engine

namespace KV {

class AUnit;

// The navigation-mesh mover: walks the creature with the navigation-mesh agent found
// among the children of its scene object, and stands it as the navigation-mesh
// obstacle found there while it fights. The role switches complete at the timer
// service's next tick; on the way back to the agent role the agent's radius grows from
// RampStartRadius to its own over RampTime, so that a creature that stood among others
// does not push them apart at once. A move counts as started StartDelay after it was
// ordered, and as blocked while it is started, its path complete and the agent stands
// still. Reach questions are answered at once from a path the agent computes; their
// lengths add squared ground distances (VectorExtension::NormalSquareDistance), so
// they compare only with each other. The mover keeps pointers into the creature's
// scene object: release it before that object goes back to its pool. Main thread only.
class NavMover final : public MoverExecuter {
public:
    static constexpr float StartDelay = 0.1f;
    static constexpr float RampStartRadius = 0.05f;
    static constexpr float RampTime = 0.6f;
    // The avoidance priority of a standing agent, and of a moving one per path priority.
    static constexpr int BasePriority = 50;
    static constexpr int PriorityStep = 10;
    // Below this the speed measure counts as standing still.
    static constexpr float StillMeasure = 0.05f;

    explicit NavMover(AUnit& unit);
    ~NavMover() override;
    NavMover(const NavMover&) = delete;
    NavMover& operator=(const NavMover&) = delete;

    bool IsEnable() const override;
    bool IsStatic() const override;
    bool IsStarted() const override { return isStart; }
    bool IsStopped() const override { return isStop; }
    bool IsBlocked() const override;
    bool HasPath() const override;
    bool CanMove() const override;
    void CanMove(bool value) override;
    float MoveSpeed() const override;
    float AngularSpeed() const override;
    glm::vec3 MoveVectorVelocity() const override;
    float MoveVelocity() const override;
    void SetDestiny(const glm::vec3& des) override;
    glm::vec3 EndPathPosition() const override;
    void SetPathPriority(std::int32_t p) override { pathPriority = p; }
    void TurnToAgent(TurnCallback callback) override;
    void TurnToObstacle(TurnCallback callback) override;
    void MoveToTarget(const glm::vec3& pos) override;
    void SetMoveSpeed(float speed) override;
    void StopClear() override;
    void CalculatePathLength(IMoverOwner* checkOwner, AUnit* target, PathLengthCallback respondCallback) override;
    void Release() override;
    void Reset() override {}

    std::int32_t PathPriority() const { return pathPriority; }
    // The agent's own radius, read at construction.
    float AvoidRadius() const { return avoidRadius; }
    // The radius grows back to AvoidRadius.
    bool RadiusGrowing() const { return radioHandler.Active(); }

    // The length of a path's corners toward a target: 0 without corners, else the
    // squared ground distances between consecutive corners plus the one from the last
    // corner to `targetPos`.
    static float PathLength(const std::vector<glm::vec3>& corners, const glm::vec3& targetPos);

private:
    void CancelSwitches();
    void CompleteTurnToAgent();
    void CompleteTurnToObstacle();

    AUnit* unit_ = nullptr;
    std::int32_t pathPriority = 0;
    float avoidRadius = 0.f;
    qo_Timer::Handle toAbHandler;
    TurnCallback TurnToPFAbCallback;
    qo_Timer::Handle toAgHandler;
    qo_Timer::Handle radioHandler;
    TurnCallback TurnToPFAgCallback;
    engine::NavMeshAgent* pathfindingAgent = nullptr;
    engine::NavMeshObstacle* pathfindingOb = nullptr;
    bool isStart = false;
    bool isStop = false;
    qo_Timer::Handle startHandler;
    // Game time the running radius ramp began.
    float rampStart_ = 0.f;
};

} // namespace KV
