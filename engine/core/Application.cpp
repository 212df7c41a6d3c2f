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

namespace {
// The first entry behind (order, key) in a list sorted by them.
template <typename List>
std::size_t After(const List& list, int order, int key) {
    std::size_t lo = 0, hi = list.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        const auto& e = list[mid];
        if (e.order < order || (e.order == order && e.key <= key))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}
} // namespace

Application::HookId Application::Add(std::vector<Entry>& list, int order, Hook hook, PauseHook pause) {
    HookId id = nextId_++;
    Entry e{id, id, order, std::move(hook), std::move(pause)};
    // The new key is the largest, so the hook goes behind every entry of its order.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(After(list, order, id)), std::move(e));
    places_[id] = Place{&list, order};
    return id;
}

Application::HookId Application::AddUpdate(int order, Hook hook) { return Add(update_, order, std::move(hook), {}); }
Application::HookId Application::AddEndOfFrame(int order, Hook hook) { return Add(endOfFrame_, order, std::move(hook), {}); }
Application::HookId Application::AddPause(int order, PauseHook hook) { return Add(pauseHooks_, order, {}, std::move(hook)); }
Application::HookId Application::AddQuit(int order, Hook hook) { return Add(quitHooks_, order, std::move(hook), {}); }

void Application::Remove(HookId id) {
    auto place = places_.find(id);
    if (place == places_.end()) return;
    std::vector<Entry>& list = *place->second.list;
    const std::size_t behind = After(list, place->second.order, id);
    places_.erase(place);
    if (behind == 0) return;
    Entry& e = list[behind - 1];
    if (e.key != id || e.id != id) return;
    if (std::find(walking_.begin(), walking_.end(), &list) == walking_.end()) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(behind - 1));
        return;
    }
    // Cleared in place so that a hook may remove itself while its list runs.
    e.hook = nullptr;
    e.pause = nullptr;
    e.id = 0;
}

void Application::RunList(std::vector<Entry>& list) {
    // Hooks added during the run have larger keys than any present at its start and
    // are left for the next run. A hook may add or remove hooks, or run a nested pass
    // that drops removed entries; the walk then finds its place again by (order, key).
    const HookId lastAtStart = nextId_ - 1;
    struct Walk {
        std::vector<const std::vector<Entry>*>& walking;
        ~Walk() { walking.pop_back(); }
    } walk{walking_};
    walking_.push_back(&list);
    std::size_t at = 0;
    while (at < list.size()) {
        const Entry& e = list[at];
        if (e.id == 0 || e.key > lastAtStart || !e.hook) {
            ++at;
            continue;
        }
        const int order = e.order;
        const HookId key = e.key;
        Hook h = e.hook;  // the hook may remove itself
        h();
        if (at < list.size() && list[at].key == key)
            ++at;
        else
            at = After(list, order, key);
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& x) { return x.id == 0; }), list.end());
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
    places_.clear();
    walking_.clear();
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
