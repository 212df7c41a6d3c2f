/*
 * Gives a creature a short memory of units and a walking plan toward one target. CREATURE_AI_CORE
 * forwards calls to both parts while inited, and its Run ages the memory before stepping the
 * planner. A plan begins in SetTarget, waits for the mover to take its agent role, aims through
 * Move, and is then checked by Run for arrival, for failure and for a fresh aim. The plan counter
 * ties delayed callbacks to the plan that issued them.
 */
#include "battle/units/creatures/CREATURE_AI_CORE.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "battle/units/creatures/ACreature.h"
#include "core/helpers/VectorExtension.h"
#include "core/hub/qo_Timer.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {

// One pool serves the memories of all creatures. It has no upper limit and keeps its cells until
// ReleasePool.
std::deque<std::unique_ptr<CREATURE_AI_CORE::Memory_Core::MemoryCell>>& CellPool() {
    static std::deque<std::unique_ptr<CREATURE_AI_CORE::Memory_Core::MemoryCell>> pool;
    return pool;
}

glm::vec3 PositionOf(const AUnit& unit) { return unit.TF() ? unit.TF()->position() : unit.PivotPosition(); }

glm::vec3 PivotOf(const AUnit& unit) { return unit.Pivot() ? unit.Pivot()->position() : unit.PivotPosition(); }

} // namespace

// --- memory ---------------------------------------------------------------------

std::unique_ptr<CREATURE_AI_CORE::Memory_Core::MemoryCell> CREATURE_AI_CORE::Memory_Core::GetCell(AUnit* aUnit) {
    std::unique_ptr<MemoryCell> cell;
    auto& pool = CellPool();
    if (!pool.empty()) {
        cell = std::move(pool.front());
        pool.pop_front();
    } else {
        cell = std::make_unique<MemoryCell>();
    }
    cell->unit = aUnit;
    cell->rememberTime = 0.f;
    return cell;
}

void CREATURE_AI_CORE::Memory_Core::RemoveCell(std::unique_ptr<MemoryCell> memoryCell) {
    if (!memoryCell) return;
    memoryCell->unit = nullptr;
    memoryCell->rememberTime = 0.f;
    CellPool().push_back(std::move(memoryCell));
}

void CREATURE_AI_CORE::Memory_Core::ReleasePool() { CellPool().clear(); }

std::size_t CREATURE_AI_CORE::Memory_Core::PooledCells() { return CellPool().size(); }

void CREATURE_AI_CORE::Memory_Core::Push(AUnit* unit) {
    // Keyed by UniqueID, not by pointer, so a pooled unit that returns under a new id is not taken
    // for the remembered one.
    if (!unit || holdCells.contains(unit->UniqueID())) return;
    holdCellIds.push_back(unit->UniqueID());
    holdCells[unit->UniqueID()] = GetCell(unit);
}

// The id stays behind in holdCellIds; Run and Pop cope with ids that have no cell.
void CREATURE_AI_CORE::Memory_Core::Remove(AUnit* unit) {
    if (!unit) return;
    auto it = holdCells.find(unit->UniqueID());
    if (it == holdCells.end()) return;
    RemoveCell(std::move(it->second));
    holdCells.erase(it);
}

AUnit* CREATURE_AI_CORE::Memory_Core::Pop() {
    if (holdCellIds.empty()) return nullptr;
    const std::uint64_t id = holdCellIds.front();
    holdCellIds.pop_front();
    auto it = holdCells.find(id);
    // Null here does not mean the memory is empty, since later ids may still have cells;
    // HasSomebodyInMemory tells.
    if (it == holdCells.end()) return nullptr;
    AUnit* unit = it->second->unit;
    RemoveCell(std::move(it->second));
    holdCells.erase(it);
    return unit;
}

bool CREATURE_AI_CORE::Memory_Core::IsRemember(const AUnit* unit) const {
    return unit && holdCells.contains(unit->UniqueID());
}

std::vector<std::uint64_t> CREATURE_AI_CORE::Memory_Core::GetAllMemorys() const {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, cell] : holdCells) ids.push_back(id);
    return ids;
}

void CREATURE_AI_CORE::Memory_Core::Run(float deltaTime) {
    // Drains the queue, collecting survivors in runningCells in their old order. The limit itself
    // is too old: in steps of 0.5 s a unit is kept at 19.5 s and dropped on the 40th step, at 20
    // s.
    while (!holdCellIds.empty()) {
        const std::uint64_t id = holdCellIds.front();
        holdCellIds.pop_front();
        auto it = holdCells.find(id);
        if (it == holdCells.end()) continue;
        it->second->rememberTime += deltaTime;
        if (it->second->rememberTime < rememberLine) {
            runningCells.push_back(id);
        } else {
            RemoveCell(std::move(it->second));
            holdCells.erase(it);
        }
    }
    // holdCellIds is empty by now, so the swap restores the queue and leaves runningCells empty
    // for the next frame.
    std::swap(holdCellIds, runningCells);
}

void CREATURE_AI_CORE::Memory_Core::Clear() {
    holdCellIds.clear();
    runningCells.clear();
    for (auto& [id, cell] : holdCells) RemoveCell(std::move(cell));
    holdCells.clear();
}

// --- move planner ---------------------------------------------------------------

void CREATURE_AI_CORE::MovePlanner_Core::SetTarget(AUnit* target, Action arriveAction, Action seekFauseAction) {
    Target = target;
    ArriveAction = std::move(arriveAction);
    SeekFauseCallback = std::move(seekFauseAction);
    isStart = false;
    isStartBreakTest = false;
    // Taken before TurnToAgent, whose callback may run at once or next frame. If another SetTarget
    // or Clear comes in between, the numbers differ and the old start does nothing.
    const std::uint64_t current = ++plan;
    workTimer = 0.f;
    dynamicSetDestinyTimer = 0.f;
    if (MoverExecuter* mover = Owner->Mover())
        mover->TurnToAgent([this, current] {
            if (plan == current) StartMove();
        });
    else
        StartMove();
}

void CREATURE_AI_CORE::MovePlanner_Core::StartMove() {
    if (!Owner || !Owner->IsAlive() || !Target) return;
    // Already within reach: the plan ends without a step being walked.
    if (Owner->IsTargetAttackable()) {
        Arrive();
        return;
    }
    Move();
    isStart = true;
    const std::uint64_t current = plan;
    // Run's give-up tests stay off until the next frame, and the plan number keeps a late arming
    // from touching a newer plan.
    qo_Timer::NextFrameExecute(qo_Timer::Callback(
        [this, current] {
            if (plan == current) isStartBreakTest = true;
        },
        "MovePlaner_Core.StartBreakTest"),
        &breakTestHandle);
}

void CREATURE_AI_CORE::MovePlanner_Core::Arrive() {
    // Moved out and run last, because the callback may call SetTarget; clearing after it would
    // wipe out the new plan.
    Action arrive = std::move(ArriveAction);
    ArriveAction = nullptr;
    Clear(true);
    if (arrive) arrive();
}

void CREATURE_AI_CORE::MovePlanner_Core::Move() {
    if (!Target || !Target->IsAlive()) {
        Clear(true);
        return;
    }
    glm::vec3 p = PivotOf(*Target);
    aimedPivot = p;
    const glm::vec3 own = PositionOf(*Owner);
    const glm::vec3 d = p - own;
    const float r = Target->VO().HitRadius;
    // When the approach is mainly along x, the aim shifts in z toward the creature by half the hit
    // radius, unless the two are already that close in z. With r = 2, the creature at the origin
    // and the target at (10, 0, 3): 10 > 4.5 and 3 > 1, so z becomes 2. The pull-back below, one
    // unit along the line, then gives about (9.02, 0, 1.80).
    if (std::fabs(d.x) > 1.5f * std::fabs(d.z)) {
        if (d.z > r / 2.f)
            p.z -= r / 2.f;
        else if (d.z < -r / 2.f)
            p.z += r / 2.f;
    }
    const glm::vec3 back = p - own;
    // Standing exactly on the point leaves no direction, and normalizing a zero vector would put
    // invalid numbers into the aim.
    if (glm::length(back) > 0.f) p -= glm::normalize(back) * r * 0.5f;
    stepTarget = p;
    if (MoverExecuter* mover = Owner->Mover()) mover->MoveToTarget(p);
}

void CREATURE_AI_CORE::MovePlanner_Core::Run(float deltaTime) {
    MoverExecuter* mover = Owner ? Owner->Mover() : nullptr;
    if (!Target || !Owner || !mover || !mover->IsEnable()) return;
    // Reach is tested before the give-up tests, so a creature that is blocked but close enough
    // still arrives.
    if (Owner->IsTargetAttackable()) {
        Arrive();
        return;
    }
    if (isStartBreakTest && Target->IsAlive()) {
        // A path ending out of reach counts as failure only while nobody attacks the target; being
        // blocked counts either way.
        const bool unattacked = !Target->HasAttacker();
        const bool endsOutOfReach =
            unattacked && mover->IsStarted() && !Owner->IsTargetAttackable(mover->EndPathPosition());
        if (endsOutOfReach && !mover->IsBlocked() && TargetWalkedOn(mover->EndPathPosition())) {
            // A walking target leaves the aimed point behind: aim again where it is now.
            workTimer = 0.f;
            dynamicSetDestinyTimer = 0.f;
            // The new aim also resets the mover's started flag, so the end-of-path test waits for
            // the new path.
            Move();
            return;
        }
        if (endsOutOfReach || mover->IsBlocked()) {
            // Moved out so that it runs once. The plan is not cleared here; while the failure
            // lasts, later frames stop at this return without aiming again. Returning at once also
            // matters because the callback may have set a new plan.
            Action giveUp = std::move(SeekFauseCallback);
            SeekFauseCallback = nullptr;
            if (giveUp) giveUp();
            return;
        }
    }
    // The two timers run independently and both aim. In steps of 0.5 s the aims fall at 2 s (1.5
    // is not above the limit), at 3 s from workTimer, and at 4 s.
    workTimer += deltaTime;
    dynamicSetDestinyTimer += deltaTime;
    if (workTimer >= workInterval) {
        workTimer = 0.f;
        Move();
    }
    if (dynamicSetDestinyTimer > dynamicSetDestinyInterval) {
        dynamicSetDestinyTimer = 0.f;
        Move();
    }
}

bool CREATURE_AI_CORE::MovePlanner_Core::TargetWalkedOn(const glm::vec3& pathEnd) const {
    // The path's end is the aimed point (a path cut short by an obstacle ends elsewhere),
    // and the target stands away from where it was aimed at.
    constexpr float kSamePoint = 0.25f, kMoved = 0.1f;
    // If the aim was met within 0.25 and the target has since moved 0.5, the plan follows. If the
    // path stopped 2 units short, the result is false however far the target went.
    return VectorExtension::NormalDistance(pathEnd, stepTarget) < kSamePoint &&
           VectorExtension::NormalDistance(PivotOf(*Target), aimedPivot) > kMoved;
}

void CREATURE_AI_CORE::MovePlanner_Core::Clear(bool /*needSetToObstacle*/) {
    ++plan;
    breakTestHandle.Cancel();
    // Stops the mover even when no target is set, so calling this also halts a walk started
    // elsewhere.
    if (Owner)
        if (MoverExecuter* mover = Owner->Mover()) mover->StopClear();
    Target = nullptr;
    SeekFauseCallback = nullptr;
}

// Unlike Clear, this leaves Owner's mover alone and also drops the arrival callback.
void CREATURE_AI_CORE::MovePlanner_Core::Release() {
    ++plan;
    breakTestHandle.Cancel();
    Target = nullptr;
    SeekFauseCallback = nullptr;
    ArriveAction = nullptr;
    ResetPrivateMember();
}

void CREATURE_AI_CORE::MovePlanner_Core::ResetPrivateMember() {
    isStart = false;
    isStartBreakTest = false;
    workTimer = 0.f;
    dynamicSetDestinyTimer = 0.f;
}

// --- core -----------------------------------------------------------------------

CREATURE_AI_CORE::CREATURE_AI_CORE(ACreature& aCreature)
    : memoryCore(std::make_unique<Memory_Core>(&aCreature)),
      moverCore(std::make_unique<MovePlanner_Core>(&aCreature)),
      Owner(&aCreature) {}

CREATURE_AI_CORE::~CREATURE_AI_CORE() = default;

void CREATURE_AI_CORE::Run(float deltaTime) {
    if (!inited) return;
    memoryCore->Run(deltaTime);
    moverCore->Run(deltaTime);
}

void CREATURE_AI_CORE::Remember(AUnit* unit) {
    if (inited) memoryCore->Push(unit);
}

void CREATURE_AI_CORE::Forget(AUnit* unit) {
    if (inited) memoryCore->Remove(unit);
}

bool CREATURE_AI_CORE::IsRemember(const AUnit* value) const { return inited && memoryCore->IsRemember(value); }

AUnit* CREATURE_AI_CORE::Pop() { return inited ? memoryCore->Pop() : nullptr; }

void CREATURE_AI_CORE::ClearMemory() {
    if (inited) memoryCore->Clear();
}

// Works without the inited test: Clear leaves the memory empty, and after Release the pointer is
// null.
bool CREATURE_AI_CORE::HasMemory() const { return memoryCore && memoryCore->HasSomebodyInMemory(); }

std::vector<std::uint64_t> CREATURE_AI_CORE::GetAllRememberUnitID() const {
    return memoryCore ? memoryCore->GetAllMemorys() : std::vector<std::uint64_t>{};
}

void CREATURE_AI_CORE::SetTarget(AUnit* unit, Action arriveAction, Action seekFauseAction) {
    if (inited) moverCore->SetTarget(unit, std::move(arriveAction), std::move(seekFauseAction));
}

void CREATURE_AI_CORE::ClearMovePlan(bool needSetToObstacle) {
    if (inited) moverCore->Clear(needSetToObstacle);
}

// Both parts are kept, so a pooled creature can start again with Init.
void CREATURE_AI_CORE::Clear() {
    if (memoryCore) memoryCore->Clear();
    if (moverCore) moverCore->Clear(true);
    inited = false;
}

void CREATURE_AI_CORE::Release() {
    if (memoryCore) memoryCore->Clear();
    if (moverCore) moverCore->Release();
    // The methods guarded by inited use both parts without a null check, so the flag must be down
    // once they are gone, and Init must not follow Release.
    inited = false;
    memoryCore.reset();
    moverCore.reset();
}

} // namespace KV
