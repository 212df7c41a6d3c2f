#pragma once
#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KV {

// Delayed, repeated, per-frame and next-tick calls on game time. A static facade
// over one list of active events and one pool of spent ones, driven once per frame.
class qo_Timer {
public:
    // A parameterless callback with an optional method name (for CancelAll(name)).
    struct Callback {
        std::function<void()> fn;
        std::string name;
        Callback() = default;
        Callback(std::nullptr_t) {}
        template <typename F>
            requires std::invocable<F&> && (!std::same_as<std::decay_t<F>, Callback>)
        Callback(F&& f, std::string methodName = {}) : fn(std::forward<F>(f)), name(std::move(methodName)) {}
        explicit operator bool() const { return static_cast<bool>(fn); }
    };
    using ArgCallback = std::function<void(std::any&)>;

    static constexpr int MaxEventsPerFrame = 500;

    class Event {
    public:
        int Id = 0;
        Callback Function;
        Callback EndFunction;
        ArgCallback ArgFunction;
        std::any Arguments;
        int Iterations = 1;
        float Interval = -1.f;
        float DueTime = 0.f;
        float StartTime = 0.f;
        float LifeTime = 0.f;
        bool Paused = false;
        // Place in the active list (-1 while out of it).
        int Slot = -1;

        // Removes this event from both lists.
        void Destroy();
    };
    using EventPtr = std::shared_ptr<Event>;

    class Handle {
    public:
        bool Active() const;
        int Id() const { return m_Id; }
        void SetId(int value);
        void Cancel();
        void Execute();
        bool Paused() const;
        void SetPaused(bool paused);

        float TimeOfInitiation() const;
        float TimeOfFirstIteration() const;
        float TimeOfNextIteration() const;
        float TimeUntilNextIteration() const;
        float Interval() const;
        int IterationsLeft() const;
        float Duration() const;
        float DurationLeft() const;
        float TimeOfLastIteration() const;
        float Delay() const;
        float DurationTotal() const;
        int IterationsTotal() const { return m_StartIterations; }
        std::string MethodName() const;

    private:
        friend class qo_Timer;
        EventPtr m_Event;
        int m_Id = 0;
        int m_StartIterations = 1;
        float m_FirstDueTime = 0.f;
    };

    struct Stats {
        int Created = 0;
        int Inactive = 0;
        int Active = 0;
    };

    // One call after `delay`.
    static void In(float delay, Callback callback, Handle* timerHandle = nullptr);
    // `iterations` calls `delay` apart (0: without end).
    static void In(float delay, Callback callback, int iterations, Handle* timerHandle = nullptr);
    static void In(float delay, Callback callback, int iterations, float interval, Handle* timerHandle = nullptr);
    static void In(float delay, Callback callback, int iterations, float interval, Callback endAction,
                   Handle* timerHandle = nullptr);
    static void In(float delay, ArgCallback callback, std::any arguments, Handle* timerHandle = nullptr);
    static void In(float delay, ArgCallback callback, std::any arguments, int iterations,
                   Handle* timerHandle = nullptr);
    static void In(float delay, ArgCallback callback, std::any arguments, int iterations, float interval,
                   Handle* timerHandle = nullptr);
    // Every frame for `lastTime` seconds, then `endAction` once.
    static void In(float lastTime, Callback callback, Callback endAction, Handle* timerHandle = nullptr);
    // One call at the first visit, on a later frame.
    static void NextFrameExecute(Callback callback, Handle* timerHandle = nullptr);
    // Binds the handle to an event ten years away (a stopwatch).
    static void StartHandle(Handle* timerHandle);

    static void Schedule(float time, Callback func, ArgCallback argFunc, std::any args, Handle* timerHandle,
                         int iterations, float interval, Callback endCallback);

    static void Cancel(Handle* handle);
    static void CancelAll();
    static void CancelAll(const std::string& methodName);
    static void DestroyAll();

    // The per-frame pass; the application loop calls it once a frame.
    static void Update();

    static Stats EditorGetStats();
    static std::size_t ActiveCount();
    // Drops every event and resets the counters and the driving hook (tests).
    static void Reset();

private:
    static void Visit(const EventPtr& e);
    static void Execute(const EventPtr& e);
    static void Recycle(const EventPtr& e);
    static void EnsureDriver();
};

} // namespace KV
