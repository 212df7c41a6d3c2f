/*
 * Calls functions later, repeatedly or every frame on game time. Schedule, which the In overloads
 * feed, fills an event from the pool or a new one and appends it to the active list; Update walks
 * that list from its end to its start, Visit decides whether an event is due, Execute runs it and
 * Recycle returns it to the pool. Each scheduling gives the event a new Id, 0 marks a cancelled
 * one, and a Handle is active only while its Id equals the event's. The shared state has no lock,
 * so calls must come from one thread.
 */
#include "core/hub/qo_Timer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace KV {
namespace {
// The active events in their scheduling order. Removing one leaves a gap instead of
// shifting the rest, so it costs O(1); a Fenwick tree over the filled places finds the
// n-th active event in O(log n), and the gaps are closed (keeping the order) once they
// are most of the list.
class ActiveList {
public:
    std::size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }

    // n counts active events, not places, so closing the gaps leaves every index as it was.
    const qo_Timer::EventPtr& operator[](std::size_t n) const { return slots_[Find(n)]; }

    void push_back(const qo_Timer::EventPtr& e) {
        e->Slot = static_cast<int>(slots_.size());
        slots_.push_back(e);
        const std::size_t i = slots_.size();  // 1-based place in the tree
        // Tree place i sums as many places, ending at i, as the value of its lowest set bit. For i
        // = 6 that is 2, so it covers places 5 and 6: one for the new event plus whatever place 5
        // holds.
        tree_.push_back(1 + Prefix(i - 1) - Prefix(i - (i & (~i + 1))));
        ++live_;
    }

    // False when the event is not in the list.
    bool erase(const qo_Timer::Event* e) {
        const int slot = e->Slot;
        if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size() || slots_[static_cast<std::size_t>(slot)].get() != e)
            return false;
        slots_[static_cast<std::size_t>(slot)]->Slot = -1;
        slots_[static_cast<std::size_t>(slot)].reset();
        // Takes one off each sum that covers the place: for place 5 of 8 these are 5, 6 and 8.
        for (std::size_t i = static_cast<std::size_t>(slot) + 1; i <= tree_.size(); i += i & (~i + 1)) --tree_[i - 1];
        --live_;
        // Closes the gaps only from 64 up and at half the list or more: 100 places with 64 gaps
        // shrink to 36, while 200 places wait for 100 gaps.
        if (slots_.size() - live_ >= 64 && (slots_.size() - live_) * 2 >= slots_.size()) Compact();
        return true;
    }

    // The last active event with the id, or null.
    qo_Timer::EventPtr FindLast(int id) const {
        for (auto it = slots_.rbegin(); it != slots_.rend(); ++it)
            if (*it && (*it)->Id == id) return *it;
        return nullptr;
    }

    void clear() {
        for (auto& e : slots_)
            if (e) e->Slot = -1;
        slots_.clear();
        tree_.clear();
        live_ = 0;
    }

private:
    std::size_t Prefix(std::size_t i) const {
        std::size_t sum = 0;
        for (; i > 0; i -= i & (~i + 1)) sum += tree_[i - 1];
        return sum;
    }
    // The place of the n-th (from 0) filled entry.
    std::size_t Find(std::size_t n) const {
        // Descends by halving steps, skipping a block that holds fewer than the wanted count; n
        // must be below size(). With places filled, empty, filled, filled and n = 1, left is 2:
        // the block of 4 holds 3 and stays, the block of 2 holds 1 and is skipped, place 3 holds
        // the one still wanted, so the result is index 2.
        std::size_t at = 0, step = 1;
        while (step * 2 <= tree_.size()) step *= 2;
        std::size_t left = n + 1;
        for (; step > 0; step /= 2) {
            if (at + step <= tree_.size() && tree_[at + step - 1] < left) {
                at += step;
                left -= tree_[at - 1];
            }
        }
        return at;  // 0-based: the entry after the `at` first places
    }
    void Compact() {
        std::size_t kept = 0;
        for (auto& e : slots_) {
            if (!e) continue;
            e->Slot = static_cast<int>(kept);
            // kept never passes the place being read, so no unread entry is overwritten; a
            // shared_ptr moved onto itself keeps its value.
            slots_[kept++] = std::move(e);
        }
        slots_.resize(kept);
        tree_.assign(kept, 1);
        for (std::size_t i = 1; i <= kept; ++i) {
            const std::size_t j = i + (i & (~i + 1));
            if (j <= kept) tree_[j - 1] += tree_[i - 1];
        }
    }

    std::vector<qo_Timer::EventPtr> slots_;
    std::vector<std::size_t> tree_;
    std::size_t live_ = 0;
};

struct TimerState {
    ActiveList active;
    std::deque<qo_Timer::EventPtr> pool;
    int eventCount = 0;
    int eventBatch = 0;
    int iterator = -1;
    float nowTime = 0.f;
    int created = 0;
    int driverHook = 0;
};

TimerState& S() {
    static TimerState s;
    return s;
}

float now() { return engine::Time::time(); }

} // namespace

void qo_Timer::Event::Destroy() {
    S().active.erase(this);
    auto& pool = S().pool;
    auto it = std::find_if(pool.begin(), pool.end(), [&](const qo_Timer::EventPtr& p) { return p.get() == this; });
    if (it != pool.end()) pool.erase(it);
}

// ---- Handle ----

bool qo_Timer::Handle::Active() const { return m_Event && m_Id != 0 && m_Event->Id == m_Id; }

void qo_Timer::Handle::SetId(int value) {
    if (value == 0) {
        m_Id = 0;
        if (m_Event) m_Event->Id = 0;
        return;
    }
    m_Event.reset();
    m_Id = 0;
    // Count and due time are copied at binding because the event's own change as it runs; if no
    // event has the id, the handle stays unbound.
    if (EventPtr found = S().active.FindLast(value)) {
        m_Event = std::move(found);
        m_Id = value;
        m_StartIterations = m_Event->Iterations;
        m_FirstDueTime = m_Event->DueTime;
        return;
    }
    engine::log::Error("Error: (qo_Timer.Handle) Failed to assign event with Id '{}'.", value);
}

void qo_Timer::Handle::Cancel() { qo_Timer::Cancel(this); }

void qo_Timer::Handle::Execute() {
    // Calls nothing itself: the next visit finds the event due and runs it.
    if (Active()) m_Event->DueTime = now();
}

bool qo_Timer::Handle::Paused() const { return Active() && m_Event->Paused; }

void qo_Timer::Handle::SetPaused(bool paused) {
    if (Active()) m_Event->Paused = paused;
}

float qo_Timer::Handle::TimeOfInitiation() const { return Active() ? m_Event->StartTime : 0.f; }
float qo_Timer::Handle::TimeOfFirstIteration() const { return Active() ? m_FirstDueTime : 0.f; }
float qo_Timer::Handle::TimeOfNextIteration() const { return Active() ? m_Event->DueTime : 0.f; }
float qo_Timer::Handle::TimeUntilNextIteration() const { return Active() ? m_Event->DueTime - now() : 0.f; }
float qo_Timer::Handle::Interval() const { return Active() ? m_Event->Interval : 0.f; }
int qo_Timer::Handle::IterationsLeft() const { return Active() ? m_Event->Iterations : 0; }
float qo_Timer::Handle::Duration() const { return Active() ? m_Event->LifeTime : 0.f; }
float qo_Timer::Handle::DurationLeft() const {
    if (!Active()) return 0.f;
    // The last run is Iterations - 1 intervals after the next one: due in 0.5 s with 3 runs left
    // at 2 s apart gives 4.5.
    return TimeUntilNextIteration() + m_Event->Interval * static_cast<float>(m_Event->Iterations - 1);
}
float qo_Timer::Handle::TimeOfLastIteration() const { return Active() ? now() + DurationLeft() : 0.f; }
float qo_Timer::Handle::Delay() const {
    if (!Active()) return 0.f;
    double d = static_cast<double>(m_FirstDueTime) - static_cast<double>(m_Event->StartTime);
    return static_cast<float>(std::nearbyint(d * 1000.0) / 1000.0);  // halves to even
}
float qo_Timer::Handle::DurationTotal() const {
    if (!Active()) return 0.f;
    if (m_StartIterations >= 2) return Delay() + static_cast<float>(m_StartIterations) * m_Event->Interval;
    return Delay();
}
std::string qo_Timer::Handle::MethodName() const { return m_Event ? m_Event->Function.name : std::string{}; }

// ---- scheduling ----

void qo_Timer::In(float delay, Callback callback, Handle* h) {
    Schedule(delay, std::move(callback), {}, {}, h, 1, -1.f, {});
}
void qo_Timer::In(float delay, Callback callback, int iterations, Handle* h) {
    Schedule(delay, std::move(callback), {}, {}, h, iterations, -1.f, {});
}
void qo_Timer::In(float delay, Callback callback, int iterations, float interval, Handle* h) {
    Schedule(delay, std::move(callback), {}, {}, h, iterations, interval, {});
}
void qo_Timer::In(float delay, Callback callback, int iterations, float interval, Callback endAction, Handle* h) {
    Schedule(delay, std::move(callback), {}, {}, h, iterations, interval, std::move(endAction));
}
void qo_Timer::In(float delay, ArgCallback callback, std::any arguments, Handle* h) {
    Schedule(delay, {}, std::move(callback), std::move(arguments), h, 1, -1.f, {});
}
void qo_Timer::In(float delay, ArgCallback callback, std::any arguments, int iterations, Handle* h) {
    Schedule(delay, {}, std::move(callback), std::move(arguments), h, iterations, -1.f, {});
}
void qo_Timer::In(float delay, ArgCallback callback, std::any arguments, int iterations, float interval, Handle* h) {
    Schedule(delay, {}, std::move(callback), std::move(arguments), h, iterations, interval, {});
}
void qo_Timer::In(float lastTime, Callback callback, Callback endAction, Handle* h) {
    Schedule(lastTime, std::move(callback), {}, {}, h, 0, -2.f, std::move(endAction));
}
void qo_Timer::NextFrameExecute(Callback callback, Handle* h) {
    Schedule(0.f, std::move(callback), {}, {}, h, 1, -1.f, {});
}
void qo_Timer::StartHandle(Handle* h) {
    // An empty lambda rather than null, which Schedule refuses.
    Schedule(315360000.f, Callback([] {}), {}, {}, h, 1, -1.f, {});
}

void qo_Timer::EnsureDriver() {
    TimerState& s = S();
    if (s.driverHook) return;
    s.driverHook = engine::Application::Instance().AddUpdate(engine::FrameOrder::Timer, [] { qo_Timer::Update(); });
}

void qo_Timer::Schedule(float time, Callback func, ArgCallback argFunc, std::any args, Handle* timerHandle,
                        int iterations, float interval, Callback endCallback) {
    if (!func && !argFunc) {
        engine::log::Error("Error: (qo_Timer) Aborted event because function is null.");
        return;
    }
    EnsureDriver();
    TimerState& s = S();
    time = std::max(time, 0.f);

    int iters;
    float inter;
    // Negative intervals are modes: -2 runs at each visit, -1 repeats the delay. In(2, f, 3)
    // passes -1, so the interval becomes 2 and the calls come at about 2, 4 and 6 s.
    if (interval < -1.5f) {
        inter = -2.f;
        iters = 1000000000;
    } else {
        if (interval < -0.5f)
            inter = time;
        else
            inter = std::max(interval, 0.f);
        // 0 has no end, because Execute counts down only from above 0; negative counts become 0
        // too.
        iters = std::max(iterations, 0);
    }

    EventPtr e;
    if (!s.pool.empty()) {
        e = s.pool.front();
        s.pool.pop_front();
    } else {
        e = std::make_shared<Event>();
        ++s.created;
    }
    // A new number for each scheduling makes handles to an earlier use of a pooled event inactive.
    e->Id = ++s.eventCount;
    if (func) {
        e->Function = std::move(func);
        e->ArgFunction = nullptr;
        e->Arguments.reset();
    } else {
        e->Function = {};
        e->ArgFunction = std::move(argFunc);
        e->Arguments = std::move(args);
    }
    e->StartTime = std::max(now(), 0.02f);
    e->DueTime = e->StartTime + time;
    e->Iterations = iters;
    e->Interval = inter;
    e->LifeTime = 0.f;
    e->Paused = false;
    e->EndFunction = std::move(endCallback);
    s.active.push_back(e);

    if (timerHandle) {
        // A handle follows one event: using it again cancels its earlier timer. The new event must
        // already be in the list, since SetId looks it up there.
        if (timerHandle->Active()) Cancel(timerHandle);
        timerHandle->SetId(e->Id);
    }
}

// Only marks the event; it stays in the list, and in ActiveCount, until a visit recycles it, so no
// index shifts under a running Update.
void qo_Timer::Cancel(Handle* handle) {
    if (!handle || !handle->Active()) return;
    EventPtr e = handle->m_Event;
    handle->m_Id = 0;
    e->Id = 0;
}

void qo_Timer::CancelAll() {
    auto& active = S().active;
    for (int i = static_cast<int>(active.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(active.size())) continue;
        EventPtr e = active[i];
        e->Id = 0;
        Recycle(e);
    }
}

void qo_Timer::CancelAll(const std::string& methodName) {
    auto& active = S().active;
    for (int i = static_cast<int>(active.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(active.size())) continue;
        EventPtr e = active[i];
        if (e->Function.name == methodName) {
            e->Id = 0;
            Recycle(e);
        }
    }
}

void qo_Timer::DestroyAll() {
    S().active.clear();
    S().pool.clear();
}

// e must be the caller's own pointer, not a reference into the list, because erase empties that
// place before the push. An event that already left the list is not pooled twice, as erase then
// returns false.
void qo_Timer::Recycle(const EventPtr& e) {
    e->Id = 0;
    e->DueTime = 0.f;
    e->StartTime = 0.f;
    e->Function = {};
    e->EndFunction = {};
    e->ArgFunction = nullptr;
    e->Arguments.reset();
    if (S().active.erase(e.get())) S().pool.push_back(e);
}

void qo_Timer::Execute(const EventPtr& e) {
    if (e->Id == 0) {
        Recycle(e);
        return;
    }
    // The run is counted before the call so that a callback that throws does not
    // make the event run again at its next visit nor block the events behind it.
    bool last = false;
    if (e->Iterations > 0) {
        --e->Iterations;
        last = e->Iterations == 0;
    }
    // Taken out before the call: the call may hand the event back and reuse it.
    Callback end = last ? std::move(e->EndFunction) : Callback{};
    // Counted from now, so missed time is not caught up: with interval 1, a run at 5.3 leads to
    // 6.3. Per-frame events keep DueTime, which is their end.
    if (!last && e->Interval != -2.f) e->DueTime = now() + e->Interval;

    auto guarded = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& ex) {
            engine::log::Error("qo_Timer: callback {} failed: {}", e->Function.name.empty() ? "(unnamed)" : e->Function.name,
                               ex.what());
        } catch (...) {
            engine::log::Error("qo_Timer: callback failed with an unknown error");
        }
    };

    int idAtCall = e->Id;
    if (e->Function) {
        // The callable leaves the event for the call (so a call that hands the event
        // back or reuses it does not destroy what runs) and returns to it afterwards
        // while the event is still this scheduling; moving it costs no allocation,
        // where a copy of every run would for a larger capture.
        std::function<void()> fn = std::move(e->Function.fn);
        e->Function.fn = nullptr;
        guarded(fn);
        if (!last && e->Id == idAtCall && !e->Function.fn) e->Function.fn = std::move(fn);
    } else if (e->ArgFunction) {
        ArgCallback fn = std::move(e->ArgFunction);
        e->ArgFunction = nullptr;
        // A copy, so changes the callback makes to its argument are gone at the next run.
        std::any args = e->Arguments;
        guarded([&] { fn(args); });
        if (!last && e->Id == idAtCall && !e->ArgFunction) e->ArgFunction = std::move(fn);
    } else {
        engine::log::Error("Error: (qo_Timer.Event) Aborted event because function is null.");
        Recycle(e);
        return;
    }
    if (last) {
        if (end) guarded(end.fn);
        // The callback may have rescheduled this event object through the pool; only
        // recycle it if it still is the event that ran.
        if (e->Id == idAtCall) Recycle(e);
    }
}

void qo_Timer::Visit(const EventPtr& e) {
    float t = now();
    float frame = engine::Time::deltaTime();
    if (t >= e->DueTime) {
        if (e->Id == 0) {
            Recycle(e);
            return;
        }
        // Time is up for a per-frame event: setting the count to 1 makes this run the last, which
        // also triggers the end action.
        if (e->Interval == -2.f) e->Iterations = 1;
        Execute(e);
    } else {
        if (e->Id == 0) {
            Recycle(e);
            return;
        }
        if (e->Paused) {
            // Moves the due time along with the clock, so the time left stays the same during a
            // pause.
            e->DueTime += frame;
        } else {
            e->LifeTime += frame;
            if (e->Interval == -2.f) Execute(e);
        }
    }
}

// Makes at most one pass over the list and 500 visits per call: 1200 events take three calls,
// visiting 1199 to 700, 699 to 200 and 199 to 0. Walking downward lets a visited event leave the
// list without shifting those still ahead.
void qo_Timer::Update() {
    TimerState& s = S();
    s.nowTime = now();
    s.eventBatch = 0;
    while (true) {
        if (s.active.empty()) {
            // Events scheduled from now on are first met from the end of the list.
            s.iterator = -1;
            break;
        }
        if (s.eventBatch >= MaxEventsPerFrame) break;
        if (s.iterator < 0) {
            // Ends the pass and points at the current last event, so one scheduled after this
            // waits for the following pass. An event added to an empty list is therefore first
            // visited in the second call.
            s.iterator = static_cast<int>(s.active.size()) - 1;
            break;
        }
        // A callback may have removed several events, leaving the index beyond the end.
        if (s.iterator > static_cast<int>(s.active.size()) - 1) s.iterator = static_cast<int>(s.active.size()) - 1;
        EventPtr e = s.active[s.iterator];
        Visit(e);
        --s.iterator;
        ++s.eventBatch;
    }
}

qo_Timer::Stats qo_Timer::EditorGetStats() {
    Stats st;
    st.Created = S().created;
    st.Inactive = static_cast<int>(S().pool.size());
    st.Active = static_cast<int>(S().active.size());
    return st;
}

std::size_t qo_Timer::ActiveCount() { return S().active.size(); }

void qo_Timer::Reset() {
    TimerState& s = S();
    // The hook id lives in the state, so the hook goes before the state is replaced; the next
    // Schedule adds a new one.
    if (s.driverHook) engine::Application::Instance().Remove(s.driverHook);
    s = TimerState{};
}

} // namespace KV
