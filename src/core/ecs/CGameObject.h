#pragma once
#include "core/collections/MulticastDelegate.h"

namespace KV {

// A value with a change event: every set calls all listeners, equal or not.
template <typename T>
class CGameObject {
public:
    using Listener = Delegate<T>;

    explicit CGameObject(T v) : value(std::move(v)) {}
    CGameObject(T v, const Listener& listener) : value(std::move(v)) { setValue_Event.Add(listener); }
    // Value and listeners copied.
    CGameObject(const CGameObject& other) : value(other.value), setValue_Event(other.setValue_Event) {}
    CGameObject& operator=(const CGameObject&) = delete;

    const T& Value() const { return value; }
    void SetProperty(T v) {
        value = std::move(v);
        setValue_Event.Invoke(value);
    }
    void SetProperty(const CGameObject& other) { SetProperty(other.value); }
    // Adds the listener, then calls every listener with the current value.
    void Bind(const Listener& action) {
        setValue_Event.Add(action);
        setValue_Event.Invoke(value);
    }
    void AddListener(const Listener& l) { setValue_Event.Add(l); }
    void RemoveListener(const Listener& l) { setValue_Event.Remove(l); }

private:
    T value;
    MulticastDelegate<T> setValue_Event;
};

} // namespace KV
