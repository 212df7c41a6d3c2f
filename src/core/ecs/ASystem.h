#pragma once
#include <any>
#include <typeindex>

#include "core/ecs/IEventSystem.h"

namespace KV {

// Base of every system: stateless, bound to one event and one handled class T.
// A system class passes its event from a parameterless constructor and is marked
// with EvenSystemAttribute::Mark<System>() at start-up.
template <typename T>
class ASystem : public IEventSystem, public IEventExecute<T> {
public:
    using Action = typename IEventExecute<T>::Action;

    explicit ASystem(CEvent event) : m_eventType(event) {}

    EventSystemType SystemType() const override { return m_SystemType; }
    CEvent eventType() const override { return m_eventType; }
    std::type_index ClassType() const override { return typeid(T); }
    // The system's work.
    void Run(T& o, const Action& action) override = 0;
    void Run(const std::any& o) override { Run(*std::any_cast<T*>(o), Action{}); }

private:
    CEvent m_eventType;
    EventSystemType m_SystemType = EventSystemType::ObjectSystem;
};

// Base of an id system (receives the object through its unique-id interface).
template <typename T>
class AIDSystem : public IEventSystem, public IEventExecuteID<T> {
public:
    using Action = typename IEventExecuteID<T>::Action;

    explicit AIDSystem(CEvent event) : m_eventType(event) {}

    EventSystemType SystemType() const override { return m_SystemType; }
    CEvent eventType() const override { return m_eventType; }
    std::type_index ClassType() const override { return typeid(T); }
    void Run(AObject& ider, const Action& action) override = 0;
    void Run(const std::any& o) override { Run(*std::any_cast<AObject*>(o), Action{}); }

private:
    CEvent m_eventType;
    EventSystemType m_SystemType = EventSystemType::IDSystem;
};

} // namespace KV
