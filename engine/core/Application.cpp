#include "engine/core/Application.h"

#include <algorithm>
#include <cmath>
#include <signal.h>

#include "engine/core/Time.h"

namespace engine {
namespace {
volatile sig_atomic_t quitSignal = 0;

extern "C" void onQuitSignal(int signal) { quitSignal = signal; }
} // namespace

void Application::QuitOnSignals() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // The handler is used once: the next signal of the kind gets the default action.
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

bool Application::QuitRequested() const { return quitRequested_ || quitSignal != 0; }

Application& Application::Instance() {
    static Application app;
    return app;
}

Application::HookId Application::Add(std::vector<Entry>& list, int order, Hook hook, PauseHook pause) {
    HookId id = nextId_++;
    Entry e{id, order, std::move(hook), std::move(pause)};
    auto at = std::upper_bound(list.begin(), list.end(), order,
                               [](int o, const Entry& x) { return o < x.order; });
    list.insert(at, std::move(e));
    return id;
}

Application::HookId Application::AddUpdate(int order, Hook hook) { return Add(update_, order, std::move(hook), {}); }
Application::HookId Application::AddEndOfFrame(int order, Hook hook) { return Add(endOfFrame_, order, std::move(hook), {}); }
Application::HookId Application::AddPause(int order, PauseHook hook) { return Add(pauseHooks_, order, {}, std::move(hook)); }
Application::HookId Application::AddQuit(int order, Hook hook) { return Add(quitHooks_, order, std::move(hook), {}); }

void Application::Remove(HookId id) {
    for (auto* list : {&update_, &endOfFrame_, &pauseHooks_, &quitHooks_}) {
        for (auto& e : *list) {
            if (e.id == id) {
                // Cleared in place so that a hook may remove itself while its list runs.
                e.hook = nullptr;
                e.pause = nullptr;
                e.id = 0;
            }
        }
    }
}

void Application::RunList(std::vector<Entry>& list) {
    // Hooks added during the run are inserted by order; walk by id snapshot so that
    // each hook present at the start runs once.
    std::vector<HookId> ids;
    ids.reserve(list.size());
    for (auto& e : list) ids.push_back(e.id);
    // Entries keep their order (an added hook goes in between, a removed one stays
    // until the end of the run), so the next hook of the snapshot is looked for after
    // the one that ran last; only a run nested in a hook (which drops removed entries)
    // can move it before, and then the walk looks from the start.
    std::size_t from = 0;
    auto find = [&list](HookId id, std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last && i < list.size(); ++i)
            if (list[i].id == id) return i;
        return list.size();
    };
    for (HookId id : ids) {
        if (id == 0) continue;
        std::size_t at = find(id, from, list.size());
        if (at == list.size()) at = find(id, 0, from);
        if (at == list.size()) continue;
        from = at;
        if (list[at].hook) {
            Hook h = list[at].hook;  // the hook may remove itself
            h();
        }
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return e.id == 0; }), list.end());
}

void Application::Frame(float realDelta) {
    running_ = true;
    Time::Advance(realDelta);
    RunList(update_);
    RunList(endOfFrame_);
}

void Application::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    std::vector<Entry> snapshot = pauseHooks_;
    for (auto& e : snapshot) {
        if (e.pause) e.pause(paused);
    }
}

void Application::Quit() {
    if (quit_) return;
    quit_ = true;
    std::vector<Entry> snapshot = quitHooks_;
    for (auto& e : snapshot) {
        if (e.hook) e.hook();
    }
    running_ = false;
}

void Application::Reset() {
    update_.clear();
    endOfFrame_.clear();
    pauseHooks_.clear();
    quitHooks_.clear();
    paused_ = false;
    quit_ = false;
    quitRequested_ = false;
    quitSignal = 0;
    running_ = false;
}

void FixedStepDriver::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Application::Instance().Frame(step_);
}

void FixedStepDriver::RunSeconds(float seconds) {
    int frames = static_cast<int>(std::ceil(seconds / step_ - 1e-4f));
    RunFrames(frames);
}

bool FixedStepDriver::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Application::Instance().Frame(step_);
    }
    return done();
}

} // namespace engine
