#pragma once
#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

// The device's calendar clock. Code that needs UTC or local time reads it here so
// that tests can put a manual clock in its place.
class WallClock {
public:
    virtual ~WallClock() = default;
    // Milliseconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t UtcMilliseconds() const = 0;
    // Local time minus UTC, in seconds, at the given UTC moment.
    virtual std::int64_t LocalOffsetSeconds(std::int64_t utcMilliseconds) const = 0;

    static const WallClock& Get();
    // Replaces the clock; an empty pointer restores the system clock.
    static void Set(std::shared_ptr<WallClock> clock);
};

class SystemWallClock final : public WallClock {
public:
    std::int64_t UtcMilliseconds() const override;
    std::int64_t LocalOffsetSeconds(std::int64_t utcMilliseconds) const override;
};

// A clock that moves only when told to.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(std::int64_t utcMilliseconds = 0, std::int64_t offsetSeconds = 0)
        : now_(utcMilliseconds), offset_(offsetSeconds) {}
    std::int64_t UtcMilliseconds() const override { return now_; }
    std::int64_t LocalOffsetSeconds(std::int64_t) const override { return offset_; }
    void SetUtcMilliseconds(std::int64_t ms) { now_ = ms; }
    void AdvanceSeconds(double s) { now_ += static_cast<std::int64_t>(s * 1000.0); }
    void SetOffsetSeconds(std::int64_t s) { offset_ = s; }

private:
    std::int64_t now_;
    std::int64_t offset_;
};

} // namespace engine
