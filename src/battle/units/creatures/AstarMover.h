#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "battle/units/creatures/MoverExecuter.h"
#include "core/hub/qo_Timer.h"

namespace engine {
class PathAgent;
class PathAgentComponent;
class Seeker;
struct Path;
} // namespace engine

namespace KV {

class AUnit;

// The grid mover: drives the path agent found among the children of the creature's
// scene object on the battlefield's grid graphs. While a move runs, a stuck test ticks
// every checkInterval: the displacements of its ticks are summed per record of a
// little more than MoveDisRecordInterval, and four records in a row below 0.05 (an
// average speed below about 0.15 units a second) mark the creature blocked. The
// records hold distances, not sums of squared steps: those shrink with the tick
// length and would judge a creature walking at 1.3 units a second stuck at 60 frames a
// second. The obstacle role registers the creature with the battle's
// cell-effect map as a dynamic obstacle of the graph. The mover keeps pointers into
// the creature's scene object: release it before that object goes back to its pool.
// Main thread only.
class AstarMover final : public MoverExecuter {
public:
    static constexpr float checkInterval = 0.08f;
    static constexpr float MoveDisRecordInterval = 0.3f;
    // Below this a record, and the speed measure, count as standing still.
    static constexpr float StillMeasure = 0.05f;
    static constexpr std::size_t RecordCount = 4;
    // The graph whose use lets a creature walk in water.
    static constexpr std::uint32_t WaterGraphMask = 8u;
    // The rigid-body mass of a creature in the obstacle role.
    static constexpr float ObstacleMass = 10000.f;
    // Heights of the goal point of a reach question and of a re-seated creature.
    static constexpr float FlyGoalHeight = 2.5f, GroundGoalHeight = 0.2f;
    static constexpr float FlyStandHeight = 2.3f, GroundStandHeight = 0.15f;

    explicit AstarMover(IMoverOwner& Owner);
    ~AstarMover() override;
    AstarMover(const AstarMover&) = delete;
    AstarMover& operator=(const AstarMover&) = delete;

    bool IsEnable() const override { return AiStar != nullptr; }
    bool IsStatic() const override;
    bool IsStarted() const override { return isStarted; }
    bool IsStopped() const override { return isStopped; }
    bool IsBlocked() const override { return isBlocked; }
    bool HasPath() const override;
    bool CanMove() const override;
    void CanMove(bool value) override;
    float MoveSpeed() const override;
    float AngularSpeed() const override;
    glm::vec3 MoveVectorVelocity() const override;
    float MoveVelocity() const override;
    void SetDestiny(const glm::vec3& des) override;
    glm::vec3 EndPathPosition() const override;
    void SetPathPriority(std::int32_t pathFindingProperty) override { pathFindProperty = pathFindingProperty; }
    void TurnToAgent(TurnCallback callback) override;
    void TurnToObstacle(TurnCallback callback) override;
    void MoveToTarget(const glm::vec3& pos) override;
    void SetMoveSpeed(float speed) override;
    void StopClear() override;
    void CalculatePathLength(IMoverOwner* checkOwner, AUnit* target, PathLengthCallback respondCallback) override;
    void Release() override;
    void Reset() override;

    std::int32_t PathPriority() const { return pathFindProperty; }
    // The distance records of the stuck test (distance walked per record), oldest first.
    const std::deque<float>& MoveDisRecords() const { return intervalMoveDisRecords; }

    // The length of a path to a target: 0 below two points, else the ground distances
    // between consecutive points plus the one from the last point to `targetPos`.
    static float PathLength(const std::vector<glm::vec3>& points, const glm::vec3& targetPos);

private:
    void OnSetPathTrue();
    void CheckBlock();
    void ReachEndOfPathCallback();
    void SetMass(float mass);
    engine::PathAgent* Agent() const;

    engine::PathAgentComponent* AiStar = nullptr;
    IMoverOwner* Owner = nullptr;
    engine::Seeker* AiSeeker = nullptr;
    bool isStarted = false, isStopped = false, isBlocked = false;
    glm::vec3 currentPathEndPosition;
    std::deque<float> intervalMoveDisRecords;
    qo_Timer::Handle blockHandle;
    glm::vec3 lastRecordPos{0.f};
    float lastRecordTime = 0.f;
    float tempRecordTimeDurn = 0.f;
    float tempMovdis = 0.f;
    std::int32_t pathFindProperty = 0;
    qo_Timer::Handle ToAbsHandle;

    // The next stuck-test tick only takes its baseline.
    bool baselinePending_ = true;
    // Answers of reach questions arrive only while this lives (dropped by Release).
    std::shared_ptr<int> answersAlive_ = std::make_shared<int>(0);
};

} // namespace KV
