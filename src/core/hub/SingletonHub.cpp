/*
 * Keeps services in a map by type and forwards the application's frame, pause and quit events to
 * them. Register enters a service and queues its type for the callbacks it set; Drain walks such a
 * queue and rebuilds it for the next pass, looking up the service by type, so a removed one is
 * skipped. Call contains exceptions and Report logs them once per service type and pass. The
 * generation number lives outside the hub and tells the caches in Singleton when to look again.
 */
#include "core/hub/SingletonHub.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace KV {
namespace {
std::unique_ptr<SingletonHub>& hubSlot() {
    // The hub unhooks itself from the application loop when it goes, also when a hub
    // is still alive at exit: the loop is made first so that it is destroyed last.
    (void)engine::Application::Instance();
    static std::unique_ptr<SingletonHub> hub;
    return hub;
}
// Starts above the 0 that a fresh Singleton cache holds.
std::uint64_t g_generation = 1;
bool g_appPause = false;

const char* passName(int pass) {
    // The order has to match the Pass enum, whose value is the index.
    static const char* names[] = {"OnBeforeUpdate", "OnUpdate", "OnPause", "OnContinue",
                                  "OnQuit", "OnDispose", "OnLateDispose", "OnDestroy"};
    return names[pass];
}
} // namespace

SingletonHub& SingletonHub::Instance() {
    auto& slot = hubSlot();
    if (!slot) slot.reset(new SingletonHub());
    return *slot;
}

bool SingletonHub::HasInstance() { return hubSlot() != nullptr; }

void SingletonHub::DestroyInstance() {
    auto& slot = hubSlot();
    if (!slot) return;
    SingletonHub& hub = *slot;
    // A copy, because OnDestroy may register or remove services; the lookup skips those already
    // gone.
    std::vector<std::type_index> snapshot = hub.order_;
    for (auto& type : snapshot) {
        if (ASingleton* s = hub.Find(type)) hub.Call(*s, Pass::Destroy);
    }
    ++g_generation;
    // Services go in reverse order of registration: later ones may use earlier ones.
    std::unique_ptr<SingletonHub> dying = std::move(slot);
    for (auto it = dying->order_.rbegin(); it != dying->order_.rend(); ++it) dying->registry_.erase(*it);
    dying.reset();
    g_appPause = false;
    // This second step makes caches stale that were filled while the services were being
    // destroyed.
    ++g_generation;
}

std::uint64_t SingletonHub::Generation() { return g_generation; }

bool SingletonHub::IsAppPause() { return g_appPause; }

SingletonHub::SingletonHub() {
    auto& app = engine::Application::Instance();
    // The hooks capture this, so their ids are kept for the destructor to remove.
    hooks_.push_back(app.AddUpdate(engine::FrameOrder::Hub, [this] { Frame(); }));
    hooks_.push_back(app.AddPause(engine::FrameOrder::Hub, [this](bool paused) {
        if (paused)
            Pause();
        else
            Continue();
    }));
    hooks_.push_back(app.AddQuit(engine::FrameOrder::Hub, [this] { Quit(); }));
}

SingletonHub::~SingletonHub() {
    for (int id : hooks_) engine::Application::Instance().Remove(id);
}

ASingleton* SingletonHub::Find(std::type_index type) const {
    auto it = registry_.find(type);
    return it == registry_.end() ? nullptr : it->second.get();
}

void SingletonHub::Register(std::type_index type, std::unique_ptr<ASingleton> singleton) {
    if (registry_.count(type)) UnRegister(type);
    ASingleton& s = *singleton;
    // Entered before OnInit runs, so that an OnInit which docks its own type finds this object
    // instead of making another.
    registry_[type] = std::move(singleton);
    order_.push_back(type);
    try {
        s.OnInit();
    } catch (const std::exception& e) {
        Report(s, Pass::Update, e.what());
    }
    // Looked at after OnInit, which may still set callbacks. One that is first set later is not
    // queued.
    if (s.OnUpdate) update1_.push_back(type);
    if (s.OnBeforeUpdate) beforeUpdate1_.push_back(type);
    if (s.OnPause) pause1_.push_back(type);
    if (s.OnContinue) continue1_.push_back(type);
}

void SingletonHub::UnRegister(std::type_index type) {
    auto it = registry_.find(type);
    if (it == registry_.end()) return;
    // The object leaves the map but is kept alive here, so OnDispose runs on a service that
    // lookups no longer find.
    std::unique_ptr<ASingleton> gone = std::move(it->second);
    registry_.erase(it);
    std::erase(order_, type);
    // Out of every pass, so that a service made again under the type is queued once.
    for (Queue* queue : {&beforeUpdate1_, &beforeUpdate2_, &update1_, &update2_, &pause1_, &pause2_, &continue1_,
                         &continue2_})
        std::erase(*queue, type);
    ++g_generation;
    gone->OnDispose();
}

void SingletonHub::Report(const ASingleton& service, Pass pass, const char* what) {
    // The insert fails for a pair already known. UnRegister does not clear the set, so a later
    // service of the same type stays quiet too.
    if (!reported_.insert({service.Type(), static_cast<int>(pass)}).second) return;
    engine::log::Error("SingletonHub: {}.{} failed: {} (the service stays queued; further failures of this call are not logged)",
                       service.Name(), passName(static_cast<int>(pass)), what);
}

void SingletonHub::Call(ASingleton& s, Pass pass) {
    try {
        switch (pass) {
            // A callback may be emptied after its type was queued, and Quit also visits services
            // that set no OnQuit, hence the null tests.
            case Pass::BeforeUpdate: if (s.OnBeforeUpdate) s.OnBeforeUpdate(); break;
            case Pass::Update: if (s.OnUpdate) s.OnUpdate(); break;
            case Pass::Pause: if (s.OnPause) s.OnPause(); break;
            case Pass::Continue: if (s.OnContinue) s.OnContinue(); break;
            case Pass::Quit: if (s.OnQuit) s.OnQuit(); break;
            case Pass::Dispose: s.OnDispose(); break;
            case Pass::LateDispose: s.OnLateDispose(); break;
            case Pass::Destroy: s.OnDestroy(); break;
        }
    } catch (const std::exception& e) {
        Report(s, pass, e.what());
    } catch (...) {
        Report(s, pass, "unknown error");
    }
}

int SingletonHub::Drain(Queue& next, Queue& collected, Pass pass) {
    int called = 0;
    // From next {A, B} both types move to collected, and the swap makes {A, B} the next queue
    // again; the result is 2. A service registered during the pass with this callback lands at the
    // end of next and is called in the same pass.
    while (!next.empty()) {
        std::type_index type = next.front();
        next.pop_front();
        ASingleton* s = Find(type);
        if (!s) continue;
        // Queued for the next pass before the call, so a failing call keeps its place.
        collected.push_back(type);
        Call(*s, pass);
        ++called;
    }
    std::swap(next, collected);
    return called;
}

void SingletonHub::Frame() {
    lastBeforeUpdate_ = Drain(beforeUpdate1_, beforeUpdate2_, Pass::BeforeUpdate);
    lastUpdate_ = Drain(update1_, update2_, Pass::Update);
}

void SingletonHub::Pause() {
    g_appPause = true;
    Drain(pause1_, pause2_, Pass::Pause);
}

void SingletonHub::Continue() {
    // The flag changes before the callbacks run, so services asking IsAppPause get the new state.
    g_appPause = false;
    Drain(continue1_, continue2_, Pass::Continue);
}

void SingletonHub::Quit() {
    std::vector<std::type_index> snapshot = order_;
    // One pass goes over the whole snapshot before the next begins, so no OnLateDispose runs until
    // the OnDispose calls are done. The services stay in the registry afterwards.
    for (Pass pass : {Pass::Dispose, Pass::LateDispose, Pass::Quit}) {
        for (auto& type : snapshot) {
            if (ASingleton* s = Find(type)) Call(*s, pass);
        }
    }
}

std::vector<ASingleton*> SingletonHub::Services() const {
    std::vector<ASingleton*> out;
    for (auto& type : order_) {
        if (ASingleton* s = Find(type)) out.push_back(s);
    }
    return out;
}

} // namespace KV
