/*
 * Drives started routines as tasks keyed by a rising id, each holding a stack of coroutine frames
 * of which the innermost is resumed. Start runs the first step through Resume, which ends in
 * Finish to log an error and drop a finished task. After that the frame, end-of-frame and
 * fixed-step hooks call Pass, which picks the tasks whose wait fits and resumes them. A step may
 * start or stop routines, itself included, so tasks are looked up again by id and a running one is
 * only marked as stopped.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/FixedStep.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
std::unique_ptr<RoutineScheduler>& Slot() {
    // The loop and the fixed-step clock are made first so that they outlive the
    // scheduler, which unhooks from both when it goes at exit.
    (void)Application::Instance();
    (void)FixedStep::Instance();
    static std::unique_ptr<RoutineScheduler> slot;
    return slot;
}
// Absorbs rounding in the clock so that a wait is not held one frame longer: with until at 12.0, a
// clock of 11.999995 counts as reached.
constexpr double kTimeTolerance = 1e-5;
constexpr int kFixedListenerOrder = 1000;  // after the physics step
} // namespace

namespace detail {
// Turns a length into a deadline: a Seconds wait of 2 armed at time 10 gets until = 12. The frame
// stamp is what Ready() uses to hold the wait back until a later frame.
void Arm(RoutineTask& task, Wait wait) {
    wait.frame = Time::frameCount();
    if (wait.kind == Wait::Kind::Seconds) wait.until += Time::time();
    if (wait.kind == Wait::Kind::SecondsRealtime) wait.until += Time::realtimeSinceStartup();
    task.wait = std::move(wait);
}
} // namespace detail

// The id is tested first, so asking an empty handle does not create the scheduler.
bool Coroutine::IsRunning() const { return id_ != 0 && RoutineScheduler::Instance().IsRunning(*this); }

RoutineScheduler& RoutineScheduler::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new RoutineScheduler());
    return *slot;
}

void RoutineScheduler::Reset() { Slot().reset(); }

bool RoutineScheduler::HasInstance() { return Slot() != nullptr; }

RoutineScheduler::RoutineScheduler() {
    auto& app = Application::Instance();
    hooks_.push_back(app.AddUpdate(FrameOrder::Routines, [this] { Pass(Wait::Kind::NextFrame); }));
    hooks_.push_back(app.AddEndOfFrame(FrameOrder::Routines, [this] { Pass(Wait::Kind::EndOfFrame); }));
    fixedListener_ = FixedStep::Instance().AddListener(kFixedListenerOrder, [this] { Pass(Wait::Kind::FixedUpdate); });
}

RoutineScheduler::~RoutineScheduler() {
    for (int id : hooks_) Application::Instance().Remove(id);
    FixedStep::Instance().RemoveListener(fixedListener_);
    // Frames being torn down may ask to stop others: let them find nothing.
    auto tasks = std::move(tasks_);
    // A moved-from map has unspecified contents, so it is emptied before any frame is destroyed.
    tasks_.clear();
    for (auto& [id, entry] : tasks) Destroy(*entry.task);
}

Coroutine RoutineScheduler::Start(Routine routine, Component* host) {
    if (!routine) return Coroutine();
    std::uint64_t id = nextId_++;
    auto task = std::make_unique<detail::RoutineTask>();
    task->id = id;
    detail::RoutineHandle h = routine.Release();
    // The task lives on the heap, so this pointer stays good when the unique_ptr moves into the
    // entry.
    h.promise().task = task.get();
    task->stack.push_back(h);
    // hasHost is kept apart from the reference so that a routine started without a host is not
    // taken for one whose host is gone.
    Entry entry{std::move(task), Ref<Component>(host), host != nullptr};
    tasks_.emplace(id, std::move(entry));
    Resume(id);
    return tasks_.count(id) ? Coroutine(id) : Coroutine();
}

void RoutineScheduler::Destroy(detail::RoutineTask& task) {
    // Innermost first: a frame never outlives the frames it runs in.
    while (!task.stack.empty()) {
        detail::RoutineHandle h = task.stack.back();
        task.stack.pop_back();
        h.destroy();
    }
}

void RoutineScheduler::Stop(const Coroutine& coroutine) {
    auto it = tasks_.find(coroutine.id());
    if (it == tasks_.end()) return;
    detail::RoutineTask& task = *it->second.task;
    // From here IsRunning() answers false, even while a running task still has its entry.
    task.stopped = true;
    if (task.running) return;  // torn down when its current step returns
    Destroy(task);
    tasks_.erase(it);
}

void RoutineScheduler::StopAll(const Component* host) {
    // Ids are gathered first because Stop() erases from the map being walked. Routines whose host
    // no longer exists are taken too, whatever host was passed, which lets Pass() sweep them with
    // null.
    std::vector<std::uint64_t> ids;
    for (auto& [id, entry] : tasks_) {
        if (entry.hasHost && entry.host.IsEmpty() == false && (entry.host == host || !entry.host.Exists())) ids.push_back(id);
    }
    for (auto id : ids) Stop(Coroutine(id));
}

bool RoutineScheduler::IsRunning(const Coroutine& coroutine) const {
    auto it = tasks_.find(coroutine.id());
    return it != tasks_.end() && !it->second.task->stopped;
}

void RoutineScheduler::Resume(std::uint64_t id) {
    auto it = tasks_.find(id);
    if (it == tasks_.end()) return;
    detail::RoutineTask& task = *it->second.task;
    if (task.running || task.stopped || task.stack.empty()) return;
    task.running = true;
    // The reference to the task survives whatever the step starts or stops: map inserts move no
    // entry, and Stop() leaves a running task in place.
    task.stack.back().resume();
    task.running = false;
    Finish(id);
}

void RoutineScheduler::Finish(std::uint64_t id) {
    auto it = tasks_.find(id);
    if (it == tasks_.end()) return;
    Entry& entry = it->second;
    detail::RoutineTask& task = *entry.task;
    // A stored exception can only be examined by rethrowing it; one not derived from
    // std::exception keeps the text "unknown error".
    if (task.error) {
        std::string what = "unknown error";
        try {
            std::rethrow_exception(task.error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        Component* host = entry.host.get();
        log::Error("Routine {} on \"{}\" failed: {}", id, host ? host->gameObject().name() : std::string("(no host)"),
                   what);
        task.error = nullptr;
    }
    if (task.stopped || task.stack.empty()) {
        Destroy(task);
        tasks_.erase(it);
    }
}

bool RoutineScheduler::Ready(const detail::RoutineTask& task) const {
    const Wait& w = task.wait;
    std::uint64_t now = Time::frameCount();
    if (w.frame >= now) return false;  // began this frame: at the earliest next frame
    switch (w.kind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::Seconds: return static_cast<double>(Time::time()) + kTimeTolerance >= w.until;
        case Wait::Kind::SecondsRealtime: return Time::realtimeSinceStartup() + kTimeTolerance >= w.until;
        // An empty predicate counts as met, here and for While, since calling an empty
        // std::function would throw.
        case Wait::Kind::Until: return !w.predicate || w.predicate();
        case Wait::Kind::While: return !w.predicate || !w.predicate();
        // Ended and stopped routines both read as not running, so stopping a routine also releases
        // those waiting for it.
        case Wait::Kind::Routine: return !IsRunning(Coroutine(w.routine));
        // These two never become ready here: Pass() matches them by kind and resumes them without
        // asking.
        case Wait::Kind::EndOfFrame:
        case Wait::Kind::FixedUpdate: return false;
    }
    return false;
}

void RoutineScheduler::Pass(Wait::Kind kind) {
    // Routines whose host went away stop with it.
    StopAll(nullptr);
    std::vector<std::uint64_t> ids;
    for (auto& [id, entry] : tasks_) {
        const Wait& w = entry.task->wait;
        bool match = kind == Wait::Kind::NextFrame ? (w.kind != Wait::Kind::EndOfFrame && w.kind != Wait::Kind::FixedUpdate)
                                                   : w.kind == kind;
        if (match) ids.push_back(id);
    }
    // Each id is taken once, so a routine that waits for the end of the frame again during this
    // pass is not resumed twice, and one started meanwhile is left for a later pass.
    for (auto id : ids) {
        auto it = tasks_.find(id);
        if (it == tasks_.end()) continue;
        const detail::RoutineTask& task = *it->second.task;
        if (task.wait.kind != kind && kind != Wait::Kind::NextFrame) continue;
        if (kind == Wait::Kind::NextFrame && !Ready(task)) continue;
        Resume(id);
    }
}

} // namespace engine
