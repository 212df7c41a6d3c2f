#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/collections/FourDictionary.h"
#include "core/collections/OrderedMap.h"
#include "core/collections/UnOrderMultiMap.h"
#include "core/ecs/CEvent.h"
#include "core/ecs/IEventSystem.h"
#include "core/hub/SingletonHub.h"

namespace KV {

// The event service: finds the marked system classes once, files one instance of
// each under (event, handled class, kind), and keeps the per-class dispatchers.
class EventSystem : public TSingleton<EventSystem> {
public:
    // Files the systems of every class marked with EvenSystemAttribute.
    void OnInit() override;
    // Files a dispatcher under its handled class (unless one is filed) and activates it.
    void RegisterPellet(std::type_index type, ASingleton& systemPellet);
    // The service's own flag, passed on to every dispatcher. Dispatch does not read it.
    void Active() override;
    void EnActive() override;
    void OnLateDispose() override;

    // Shortcuts to the dispatcher of T (made on first use); the pools call them.
    template <typename T>
    static void Register(T& obj);
    template <typename T>
    static void Remove(T& obj);
    template <typename T>
    static void Handle(T& obj, CEvent eventType, const std::function<void(T&)>& action = {});
    template <typename T>
    static void Handle(AObject& ider, CEvent eventType, const std::function<void(T&)>& action = {});

    // The system filed under the key, or nullptr.
    IEventSystem* FindSystem(CEvent eventType, std::type_index type, EventSystemType kind) const;
    // Changes whenever the filed systems change.
    std::uint64_t SystemsVersion() const { return version_; }
    const UnOrderMultiMap<std::type_index, std::type_index>& Types() const { return types; }
    std::size_t PelletCount() const { return EventSystemPellets.size(); }

private:
    UnOrderMultiMap<std::type_index, std::type_index> types;
    FourDictionary<CEvent, std::type_index, EventSystemType, IEventSystem*> AllEventSystems;
    OrderedMap<std::type_index, ASingleton*> EventSystemPellets;
    std::vector<std::unique_ptr<IEventSystem>> instances_;
    std::uint64_t version_ = 1;
};

} // namespace KV

#include "core/ecs/EventSystemPellet.h"
