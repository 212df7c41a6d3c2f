#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>

namespace KV {

class AUnit;
class IMoverOwner;

// How a creature walks: the one contract between the creature's logic (its state
// machine, target search and move planner) and the path finding. The creature owns
// its mover, builds a new one at each set-up and releases it at hand-back.
// Main thread only; path answers arrive in later frames.
//
// Without a working agent the reading operations answer their sentinels
// (Utils::maxfloat, Utils::max, false).
class MoverExecuter {
public:
    using TurnCallback = std::function<void()>;
    // (the target's unique id, reachable, path length)
    using PathLengthCallback = std::function<void(std::uint64_t, bool, float)>;

    virtual ~MoverExecuter() = default;

    // The mover has a working agent.
    virtual bool IsEnable() const = 0;
    // The creature is not moving: no path, or speed measure below 0.05.
    virtual bool IsStatic() const = 0;
    // A move has started (its path is known).
    virtual bool IsStarted() const = 0;
    // The last order was a stop.
    virtual bool IsStopped() const = 0;
    // The creature is judged stuck on its way.
    virtual bool IsBlocked() const = 0;
    // The agent holds a path.
    virtual bool HasPath() const = 0;
    // The agent may move.
    virtual bool CanMove() const = 0;
    // Allows or stops the agent's movement.
    virtual void CanMove(bool value) = 0;
    // The agent's maximum speed in world units per second; Utils::maxfloat without an agent.
    virtual float MoveSpeed() const = 0;
    // The agent's turning speed; Utils::maxfloat without an agent.
    virtual float AngularSpeed() const = 0;
    // The agent's current velocity; Utils::max without an agent.
    virtual glm::vec3 MoveVectorVelocity() const = 0;
    // VectorExtension::MathAbs of the current velocity; Utils::maxfloat without an agent.
    virtual float MoveVelocity() const = 0;
    // Sets the destination and asks for a path, with no other bookkeeping (used to make
    // the creature stop where it stands).
    virtual void SetDestiny(const glm::vec3& des) = 0;
    // The end point of the current path; Utils::max when there is none.
    virtual glm::vec3 EndPathPosition() const = 0;
    // The creature's path priority, given by the battle manager when it places the creature.
    virtual void SetPathPriority(std::int32_t pathFindingProperty) = 0;
    // Switches to the agent role; the callback (if any) runs when the switch is complete.
    virtual void TurnToAgent(TurnCallback callback) = 0;
    // Switches to the obstacle role; the callback (if any) runs when the switch is complete.
    virtual void TurnToObstacle(TurnCallback callback) = 0;
    // Starts a move to a point, with path search and stuck detection.
    virtual void MoveToTarget(const glm::vec3& pos) = 0;
    // Sets the agent's maximum speed.
    virtual void SetMoveSpeed(float speed) = 0;
    // Stops the move and forgets its bookkeeping.
    virtual void StopClear() = 0;
    // Whether a path leads from the creature to a point from which `target` can be
    // attacked, and how long it is: answered at most once, now or in a later frame, as
    // (target's unique id, able, length); never while checkOwner's search is Break.
    virtual void CalculatePathLength(IMoverOwner* checkOwner, AUnit* target, PathLengthCallback respondCallback) = 0;
    // Gives up the agent and all pending work; the mover is not used again.
    virtual void Release() = 0;
    // Re-seats the creature at its standing height.
    virtual void Reset() = 0;
};

} // namespace KV
