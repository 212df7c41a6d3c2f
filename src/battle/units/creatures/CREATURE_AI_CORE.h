#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/hub/qo_Timer.h"

namespace KV {

class ACreature;
class AUnit;

// A creature's AI: a memory of units to leave alone for a while (the target search
// skips them; each is forgotten after 20 s of fight time) and a move planner that
// walks the creature to its target and reports arrival within reach or that it gives
// up. Made with the pooled creature object; works only between Init and Clear. Main
// thread only, inside the creature's per-frame step.
class CREATURE_AI_CORE {
public:
    using Action = std::function<void()>;

    class Memory_Core {
    public:
        struct MemoryCell {
            AUnit* unit = nullptr;
            float rememberTime = 0.f;
        };
        // Seconds a unit stays remembered.
        static constexpr float rememberLine = 20.f;

        explicit Memory_Core(AUnit* owner) : Owner(owner) {}
        // Nothing for a unit already remembered (its time runs on).
        void Push(AUnit* unit);
        void Remove(AUnit* unit);
        // The first remembered unit still remembered, forgotten now; none for a stale entry.
        AUnit* Pop();
        bool IsRemember(const AUnit* unit) const;
        bool HasSomebodyInMemory() const { return !holdCells.empty(); }
        std::vector<std::uint64_t> GetAllMemorys() const;
        // The ageing pass: every entry grows by the frame's game time; at 20 s it goes.
        void Run(float deltaTime);
        void Clear();

        AUnit* OwnerUnit() const { return Owner; }

        static std::unique_ptr<MemoryCell> GetCell(AUnit* aUnit);
        static void RemoveCell(std::unique_ptr<MemoryCell> memoryCell);
        static void ReleasePool();
        static std::size_t PooledCells();

    private:
        std::deque<std::uint64_t> holdCellIds;
        std::map<std::uint64_t, std::unique_ptr<MemoryCell>> holdCells;
        AUnit* Owner;
        std::deque<std::uint64_t> runningCells;
    };

    class MovePlanner_Core {
    public:
        // Seconds between periodic aims, and between follow-up aims at a moving target.
        static constexpr float workInterval = 3.f;
        static constexpr float dynamicSetDestinyInterval = 1.5f;

        explicit MovePlanner_Core(ACreature* owner) : Owner(owner) {}
        ~MovePlanner_Core() { breakTestHandle.Cancel(); }
        void SetTarget(AUnit* target, Action arriveAction, Action seekFauseAction);
        // The per-frame step: arrival, the give-up tests, the re-aims.
        void Run(float deltaTime);
        // Picks the point beside the target and sends the creature there.
        void Move();
        void Clear(bool needSetToObstacle);
        void Release();
        void ReleaseTarget() { Target = nullptr; }
        AUnit* PlanTarget() const { return Target; }
        const glm::vec3& StepTarget() const { return stepTarget; }
        bool IsStart() const { return isStart; }
        bool IsStartBreakTest() const { return isStartBreakTest; }

    private:
        void StartMove();
        // The plan ends and the arrival callback runs once.
        void Arrive();
        void ResetPrivateMember();
        // True when the walk went where it was aimed and only the target walked on from
        // where it stood at the aim: the plan follows it instead of giving it up.
        bool TargetWalkedOn(const glm::vec3& pathEnd) const;

        ACreature* Owner;
        AUnit* Target = nullptr;
        Action ArriveAction;
        Action SeekFauseCallback;
        bool isStart = false;
        bool isStartBreakTest = false;
        float workTimer = 0.f;
        float dynamicSetDestinyTimer = 0.f;
        glm::vec3 stepTarget{0.f};
        // The target's pivot at the last aim.
        glm::vec3 aimedPivot{0.f};
        // Bumped by every SetTarget and Clear, so a start or an arming still pending
        // from an earlier plan does nothing.
        std::uint64_t plan = 0;
        qo_Timer::Handle breakTestHandle;
    };

    explicit CREATURE_AI_CORE(ACreature& aCreature);
    ~CREATURE_AI_CORE();

    void Init() { inited = true; }
    bool Inited() const { return inited; }
    // The memory's ageing pass, then the planner's step.
    void Run(float deltaTime);
    void Remember(AUnit* unit);
    void Forget(AUnit* unit);
    bool IsRemember(const AUnit* value) const;
    AUnit* Pop();
    void ClearMemory();
    bool HasMemory() const;
    std::vector<std::uint64_t> GetAllRememberUnitID() const;
    void SetTarget(AUnit* unit, Action arriveAction, Action seekFauseAction);
    // The flag is kept for callers; it changes nothing.
    void ClearMovePlan(bool needSetToObstacle);
    // Memory emptied, plan cleared, not inited (hand-back).
    void Clear();
    // Disposal.
    void Release();

    ACreature* OwnerCreature() const { return Owner; }
    MovePlanner_Core* Planner() { return moverCore.get(); }
    Memory_Core* Memory() { return memoryCore.get(); }

private:
    std::unique_ptr<Memory_Core> memoryCore;
    std::unique_ptr<MovePlanner_Core> moverCore;
    ACreature* Owner;
    bool inited = false;
};

} // namespace KV
