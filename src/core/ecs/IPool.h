#pragma once
#include <cstdint>
#include <functional>

namespace KV {

// The untyped view of a pool.
class IPool {
public:
    virtual ~IPool() = default;
    // Objects owned: handed out plus parked.
    virtual int Count() const = 0;
    virtual bool RecycleObj(std::uint64_t id) = 0;
    virtual bool RecycleAll() = 0;
    virtual void Release() = 0;
    virtual void ReleaseCache() = 0;
    // Whether the pool owns (handed out or parked) the object of that instance id.
    virtual bool Owns(std::uint64_t id) const = 0;
    // Frees the objects disposed since the last call. Disposed objects stay in memory
    // until the next frame, so that code still running on one in the same frame (its
    // own class's system after its base class's handed it back) is safe.
    virtual void FreeDisposed() = 0;
};

// The typed view of the pool of T.
template <typename T>
class IPoolOf : public IPool {
public:
    using PreEnable = std::function<void(T&)>;
    using IPool::RecycleObj;
    using IPool::Release;
    virtual T& Create(const PreEnable& preEnableCallback = {}) = 0;
    virtual bool RecycleObj(T& go) = 0;
    virtual void RecycleObj(T& go, float time) = 0;
    virtual void Release(T& go) = 0;
};

} // namespace KV
