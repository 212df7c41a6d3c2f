#pragma once
#include <any>
#include <functional>
#include <typeindex>

#include "core/ecs/CEvent.h"

namespace KV {

class AObject;

// What the event service files: one system for one (event, handled class, kind).
class IEventSystem {
public:
    virtual ~IEventSystem() = default;
    virtual EventSystemType SystemType() const = 0;
    virtual CEvent eventType() const = 0;
    virtual std::type_index ClassType() const = 0;
    // The untyped entry: `o` holds a pointer to the handled class (an error of the
    // caller otherwise: std::bad_any_cast).
    virtual void Run(const std::any& o) = 0;
};

// The typed entry of an object system.
template <typename T>
class IEventExecute {
public:
    using Action = std::function<void(T&)>;
    virtual ~IEventExecute() = default;
    virtual void Run(T& o, const Action& action) = 0;
};

// The typed entry of an id system: the object through its unique-id interface.
template <typename T>
class IEventExecuteID {
public:
    using Action = std::function<void(T&)>;
    virtual ~IEventExecuteID() = default;
    virtual void Run(AObject& ider, const Action& action) = 0;
};

} // namespace KV
