#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/hub/ASingleton.h"

namespace KV {

// Owns every service by type and is the only place where services get their
// per-frame time and hear of pause, resume, quit and destruction.
class SingletonHub {
public:
    // The hub; made on first use, hooked into the application loop.
    static SingletonHub& Instance();
    static bool HasInstance();
    // Runs the destruction pass (OnDestroy of every service) and drops the hub with
    // all of its services. The next Instance() starts afresh.
    static void DestroyInstance();
    // Changes whenever a service may have left the registry (service caches check it).
    static std::uint64_t Generation();
    // True between the application's pause and its resume.
    static bool IsAppPause();

    template <typename T>
    T& Dock() {
        if (ASingleton* s = Find(std::type_index(typeid(T)))) return static_cast<T&>(*s);
        auto made = std::make_unique<T>();
        T& ref = *made;
        Register(std::type_index(typeid(T)), std::move(made));
        return ref;
    }

    template <typename T>
    T* Find() {
        return static_cast<T*>(Find(std::type_index(typeid(T))));
    }
    ASingleton* Find(std::type_index type) const;

    // Stores the service under `type` (replacing and disposing one already there),
    // runs its OnInit and queues it for each pass whose callback it set.
    void Register(std::type_index type, std::unique_ptr<ASingleton> singleton);
    // Disposes and removes the service under `type`, if any.
    void UnRegister(std::type_index type);

    // The before-update pass, then the update pass.
    void Frame();
    void Pause();
    void Continue();
    // The three disposal passes: OnDispose, OnLateDispose, OnQuit.
    void Quit();

    // Services called by the last before-update and update passes (diagnostics).
    int LastBeforeUpdateCount() const { return lastBeforeUpdate_; }
    int LastUpdateCount() const { return lastUpdate_; }

    // Registered services in registration order.
    std::vector<ASingleton*> Services() const;

    ~SingletonHub();
    SingletonHub(const SingletonHub&) = delete;
    SingletonHub& operator=(const SingletonHub&) = delete;

private:
    SingletonHub();
    enum class Pass { BeforeUpdate, Update, Pause, Continue, Quit, Dispose, LateDispose, Destroy };
    using Queue = std::deque<std::type_index>;

    int Drain(Queue& next, Queue& collected, Pass pass);
    void Call(ASingleton& service, Pass pass);
    void Report(const ASingleton& service, Pass pass, const char* what);

    std::unordered_map<std::type_index, std::unique_ptr<ASingleton>> registry_;
    std::vector<std::type_index> order_;
    Queue beforeUpdate1_, beforeUpdate2_;
    Queue update1_, update2_;
    Queue pause1_, pause2_;
    Queue continue1_, continue2_;
    std::set<std::pair<std::type_index, int>> reported_;
    std::vector<int> hooks_;
    int lastBeforeUpdate_ = 0;
    int lastUpdate_ = 0;
};

// The access point of one service type: made and registered on first use.
template <typename T>
struct Singleton {
    static T& Dock() {
        static T* cached = nullptr;
        static std::uint64_t generation = 0;
        if (!cached || generation != SingletonHub::Generation() || !SingletonHub::HasInstance()) {
            cached = &SingletonHub::Instance().Dock<T>();
            generation = SingletonHub::Generation();
        }
        return *cached;
    }
};

} // namespace KV
