#pragma once
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {

// Order keys of the per-frame hooks: lower runs first within a frame.
namespace FrameOrder {
inline constexpr int Input = -100;
inline constexpr int Hub = 0;
inline constexpr int Timer = 10;
inline constexpr int Scene = 20;
inline constexpr int Routines = 30;
inline constexpr int Physics = 40;
inline constexpr int Render = 100;
} // namespace FrameOrder

// The application loop: frames, end of frame, pause/resume, quit and destruction
// notices. Subsystems attach hooks; the owner (main, or a test) drives frames.
class Application {
public:
    using Hook = std::function<void()>;
    using PauseHook = std::function<void(bool paused)>;
    using HookId = int;

    static Application& Instance();

    HookId AddUpdate(int order, Hook hook);
    HookId AddEndOfFrame(int order, Hook hook);
    HookId AddPause(int order, PauseHook hook);
    HookId AddQuit(int order, Hook hook);
    void Remove(HookId id);

    // One frame of `realDelta` seconds: advances the clock, runs the update hooks
    // in order, then the end-of-frame hooks.
    void Frame(float realDelta);
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    // Runs the quit hooks once.
    void Quit();
    bool HasQuit() const { return quit_; }
    void RequestQuit() { quitRequested_ = true; }
    // Also true once SIGTERM or SIGINT arrived after QuitOnSignals.
    bool QuitRequested() const;
    // From now on SIGTERM and SIGINT ask the loop to quit, so that a run ended by a
    // signal takes the same quit path (and saves) as a closed window. A second signal
    // of the same kind ends the process at once.
    static void QuitOnSignals();
    bool IsRunning() const { return running_; }

    // Drops every hook and state (between tests).
    void Reset();

private:
    // A list is kept sorted by (order, key): a hook goes behind those of its order.
    struct Entry {
        HookId id;   // 0 once removed (the entry goes at the end of the list's run)
        HookId key;  // the id it was added with
        int order;
        Hook hook;
        PauseHook pause;
    };
    struct Place {
        std::vector<Entry>* list;
        int order;
    };
    HookId Add(std::vector<Entry>& list, int order, Hook hook, PauseHook pause);
    // Runs each hook present at the start once, in order.
    void RunList(std::vector<Entry>& list);

    std::vector<Entry> update_;
    std::vector<Entry> endOfFrame_;
    std::vector<Entry> pauseHooks_;
    std::vector<Entry> quitHooks_;
    std::unordered_map<HookId, Place> places_;
    // The lists whose run is under way (nested runs included).
    std::vector<const std::vector<Entry>*> walking_;
    HookId nextId_ = 1;
    bool paused_ = false;
    bool quit_ = false;
    bool quitRequested_ = false;
    bool running_ = false;
};

// Drives the loop with a fixed frame step, for headless runs and tests.
class FixedStepDriver {
public:
    explicit FixedStepDriver(float step = 1.f / 60.f) : step_(step) {}
    float Step() const { return step_; }
    void RunFrames(int frames);
    // Runs frames until `seconds` of real time have passed.
    void RunSeconds(float seconds);
    // Runs until the predicate holds or `maxFrames` ran; true when it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

private:
    float step_;
};

} // namespace engine
