#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/routine/Coroutine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;

// Runs every started routine. Waits are checked at FrameOrder::Routines (next frame,
// seconds, predicates, other routines), at the end of the frame (end-of-frame waits)
// and after each fixed step (fixed-update waits). Routines resume in start order.
// A routine that throws ends; the error is logged with the routine's host.
class RoutineScheduler {
public:
    static RoutineScheduler& Instance();
    static void Reset();
    static bool HasInstance();

    // Runs the first step at once; an empty Coroutine when it ended in that step.
    Coroutine Start(Routine routine, Component* host);
    void Stop(const Coroutine& coroutine);
    void StopAll(const Component* host);
    bool IsRunning(const Coroutine& coroutine) const;
    std::size_t RunningCount() const { return tasks_.size(); }

    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

private:
    RoutineScheduler();
    struct Entry {
        std::unique_ptr<detail::RoutineTask> task;
        Ref<Component> host;
        bool hasHost = false;
    };
    void Resume(std::uint64_t id);
    void Finish(std::uint64_t id);
    void Destroy(detail::RoutineTask& task);
    void Pass(Wait::Kind kind);
    bool Ready(const detail::RoutineTask& task) const;

    std::map<std::uint64_t, Entry> tasks_;
    std::uint64_t nextId_ = 1;
    std::vector<int> hooks_;
    int fixedListener_ = 0;
};

} // namespace engine
