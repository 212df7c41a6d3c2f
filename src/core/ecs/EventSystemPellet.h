#pragma once
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "core/ecs/ASystem.h"
#include "core/ecs/EventSystem.h"
#include "core/ecs/FrameworkType.h"
#include "core/ecs/IdQueue.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/TypeName.h"
#include "engine/core/Log.h"

namespace KV {

// The dispatcher of one handled class T: keeps T's live objects by instance id and
// raises their events. Each event runs the system of T's base class (BaseTypeOf<T>)
// first, then T's own. Update, pause and continue serve the objects in the order they
// entered the queue, over two halves that swap after each pass.
template <typename T>
class EventSystemPellet : public TSingleton<EventSystemPellet<T>> {
public:
    using Action = std::function<void(T&)>;
    using BaseType = BaseTypeOf<T>;

    EventSystemPellet();

    // Registers a live object and queues it for the events its class has systems for.
    void Register(T& obj);
    // Forgets the object; its queue entries leave at the next pass.
    void Remove(T& obj) { ObjectEvents.erase(obj.InstanceID()); }
    // Raises one event for one object: the base class's system, then T's own.
    void Handle(T& obj, CEvent eventType, const Action& action = {});
    // The id form: the base class's object system, then T's id system.
    void Handle(AObject& ider, CEvent eventType, const Action& action = {});

    void Update() { Pass(updates, updates2, CEvent::Update, tempUpdateID, tempUpdateEvent); }
    void OnAppPause() { Pass(pauses, pauses2, CEvent::AppPause, tempPauseID, tempPauseEvent); }
    void OnAppContinue() { Pass(continues, continues2, CEvent::AppContinue, tempContinueID, tempContinueEvent); }
    void OnAppQuit();
    void OnLateDispose() override;

    std::type_index B_Type() const { return typeid(BaseType); }
    std::type_index H_Type() const { return typeid(T); }
    std::size_t Count() const { return ObjectEvents.size(); }
    bool IsRegistered(std::uint64_t instanceId) const { return ObjectEvents.count(instanceId) != 0; }
    // Ids waiting in the event's queue (both halves).
    std::size_t Queued(CEvent eventType) const;

private:
    struct Systems {
        IEventSystem* base = nullptr;   // the base class's object system (only when it differs from T)
        IEventExecute<T>* own = nullptr; // T's own object system
        bool any() const { return base || own; }
    };
    static int Slot(CEvent e);
    const Systems& SystemsFor(CEvent eventType);
    void Pass(IdQueue& first, IdQueue& second, CEvent eventType, std::uint64_t& tempID, T*& tempEvent);
    void Report(CEvent eventType, const char* what);

    EventSystem& events_;
    std::unordered_map<std::uint64_t, T*> ObjectEvents;
    IdQueue updates, updates2;
    std::uint64_t tempUpdateID = 0;
    T* tempUpdateEvent = nullptr;
    IdQueue pauses, pauses2;
    std::uint64_t tempPauseID = 0;
    T* tempPauseEvent = nullptr;
    IdQueue continues, continues2;
    std::uint64_t tempContinueID = 0;
    T* tempContinueEvent = nullptr;
    IdQueue quits;
    std::uint64_t tempQuitID = 0;
    T* tempQuitEvent = nullptr;
    // Ids standing in each queued event's queue (either half, or being served): an id
    // stands at most once.
    std::array<std::unordered_set<std::uint64_t>, 4> queued_;
    std::array<Systems, CEventCount> systems_{};
    std::uint64_t systemsVersion_ = 0;
    std::array<bool, CEventCount> reported_{};
};

template <typename T>
EventSystemPellet<T>::EventSystemPellet() : events_(Singleton<EventSystem>::Dock()) {
    this->OnUpdate = [this] { Update(); };
    this->OnContinue = [this] { OnAppContinue(); };
    this->OnPause = [this] { OnAppPause(); };
    this->OnQuit = [this] { OnAppQuit(); };
    events_.RegisterPellet(typeid(T), *this);
}

template <typename T>
int EventSystemPellet<T>::Slot(CEvent e) {
    switch (e) {
        case CEvent::Update: return 0;
        case CEvent::AppPause: return 1;
        case CEvent::AppContinue: return 2;
        case CEvent::AppQuit: return 3;
        default: return -1;
    }
}

template <typename T>
const typename EventSystemPellet<T>::Systems& EventSystemPellet<T>::SystemsFor(CEvent eventType) {
    if (systemsVersion_ != events_.SystemsVersion()) {
        for (int e = 0; e < CEventCount; ++e) {
            Systems s;
            CEvent ev = static_cast<CEvent>(e);
            if constexpr (!std::is_same_v<BaseType, T>)
                s.base = events_.FindSystem(ev, typeid(BaseType), EventSystemType::ObjectSystem);
            if (IEventSystem* own = events_.FindSystem(ev, typeid(T), EventSystemType::ObjectSystem))
                s.own = dynamic_cast<IEventExecute<T>*>(own);
            systems_[e] = s;
        }
        systemsVersion_ = events_.SystemsVersion();
    }
    return systems_[static_cast<int>(eventType)];
}

template <typename T>
void EventSystemPellet<T>::Register(T& obj) {
    const std::uint64_t id = obj.InstanceID();
    ObjectEvents[id] = &obj;
    IdQueue* heads[4] = {&updates, &pauses, &continues, &quits};
    for (CEvent e : {CEvent::Update, CEvent::AppPause, CEvent::AppContinue, CEvent::AppQuit}) {
        if (!SystemsFor(e).any()) continue;
        int slot = Slot(e);
        if (queued_[slot].insert(id).second) heads[slot]->Enqueue(id);
    }
}

template <typename T>
void EventSystemPellet<T>::Handle(T& obj, CEvent eventType, const Action& action) {
    const Systems& s = SystemsFor(eventType);
    try {
        if constexpr (!std::is_same_v<BaseType, T>)
            if (s.base) s.base->Run(std::any(static_cast<BaseType*>(&obj)));
        if (s.own) s.own->Run(obj, action);
    } catch (const std::exception& e) {
        Report(eventType, e.what());
    } catch (...) {
        Report(eventType, "unknown error");
    }
}

template <typename T>
void EventSystemPellet<T>::Handle(AObject& ider, CEvent eventType, const Action& action) {
    try {
        if constexpr (!std::is_same_v<BaseType, T> && std::is_polymorphic_v<BaseType>) {
            if (IEventSystem* base = events_.FindSystem(eventType, typeid(BaseType), EventSystemType::ObjectSystem))
                if (auto* b = dynamic_cast<BaseType*>(&ider)) base->Run(std::any(b));
        }
        if (IEventSystem* own = events_.FindSystem(eventType, typeid(T), EventSystemType::IDSystem))
            if (auto* idSystem = dynamic_cast<IEventExecuteID<T>*>(own)) idSystem->Run(ider, action);
    } catch (const std::exception& e) {
        Report(eventType, e.what());
    }
}

template <typename T>
void EventSystemPellet<T>::Pass(IdQueue& first, IdQueue& second, CEvent eventType, std::uint64_t& tempID,
                                T*& tempEvent) {
    auto& queued = queued_[Slot(eventType)];
    while (!first.Empty()) {
        tempID = first.Dequeue();
        auto it = ObjectEvents.find(tempID);
        if (it == ObjectEvents.end()) {
            queued.erase(tempID);
            continue;
        }
        tempEvent = it->second;
        // Back into the other half first: the object keeps its place even when it is
        // handed back (and out again) during its own event.
        second.Enqueue(tempID);
        Handle(*tempEvent, eventType);
    }
    tempID = 0;
    tempEvent = nullptr;
    swap(first, second);
}

template <typename T>
void EventSystemPellet<T>::OnAppQuit() {
    while (!quits.Empty()) {
        tempQuitID = quits.Dequeue();
        auto it = ObjectEvents.find(tempQuitID);
        if (it == ObjectEvents.end()) continue;
        tempQuitEvent = it->second;
        Handle(*tempQuitEvent, CEvent::AppQuit);
    }
    queued_[Slot(CEvent::AppQuit)].clear();
    tempQuitID = 0;
    tempQuitEvent = nullptr;
}

template <typename T>
void EventSystemPellet<T>::OnLateDispose() {
    updates.Clear();
    updates2.Clear();
    queued_[Slot(CEvent::Update)].clear();
    ObjectEvents.clear();
    ASingleton::OnLateDispose();
}

template <typename T>
std::size_t EventSystemPellet<T>::Queued(CEvent eventType) const {
    switch (eventType) {
        case CEvent::Update: return updates.Count() + updates2.Count();
        case CEvent::AppPause: return pauses.Count() + pauses2.Count();
        case CEvent::AppContinue: return continues.Count() + continues2.Count();
        case CEvent::AppQuit: return quits.Count();
        default: return 0;
    }
}

template <typename T>
void EventSystemPellet<T>::Report(CEvent eventType, const char* what) {
    bool& done = reported_[static_cast<int>(eventType)];
    if (done) return;
    done = true;
    engine::log::Error("{}: a system of event {} failed: {} (further failures of this event are not logged)",
                       this->Name(), static_cast<int>(eventType), what);
}

// ---- the event service's shortcuts ----

template <typename T>
void EventSystem::Register(T& obj) {
    Singleton<EventSystemPellet<T>>::Dock().Register(obj);
}
template <typename T>
void EventSystem::Remove(T& obj) {
    Singleton<EventSystemPellet<T>>::Dock().Remove(obj);
}
template <typename T>
void EventSystem::Handle(T& obj, CEvent eventType, const std::function<void(T&)>& action) {
    Singleton<EventSystemPellet<T>>::Dock().Handle(obj, eventType, action);
}
template <typename T>
void EventSystem::Handle(AObject& ider, CEvent eventType, const std::function<void(T&)>& action) {
    Singleton<EventSystemPellet<T>>::Dock().Handle(ider, eventType, action);
}

} // namespace KV
