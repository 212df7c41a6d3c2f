#pragma once
#include <cstdint>

namespace engine {

// The handle of a started routine: to stop it, to ask whether it still runs, or to
// co_await its end from another routine.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    bool IsEmpty() const { return id_ == 0; }
    // True while the routine has neither ended nor been stopped.
    bool IsRunning() const;
    bool operator==(const Coroutine&) const = default;

private:
    std::uint64_t id_ = 0;
};

} // namespace engine
