#pragma once
#include <concepts>
#include <cstdint>

namespace KV {

// The pool's flag on a pooled object: true while handed out, false while parked.
// Only the pool sets it.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
};

// What a pool needs of its class: made without arguments, two ids (AObject brings
// them), disposal and the pool's flag.
template <typename T>
concept PoolObject = std::default_initializable<T> && requires(T& t, const T& c, bool b) {
    { c.InstanceID() } -> std::convertible_to<std::uint64_t>;
    { c.UniqueID() } -> std::convertible_to<std::uint64_t>;
    t.UpdateUniqueID();
    t.OnDispose();
    { c.Active() } -> std::convertible_to<bool>;
    t.SetActive(b);
};

} // namespace KV
