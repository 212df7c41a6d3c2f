#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// What a suspended routine waits for.
struct Wait {
    enum class Kind { NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedUpdate, Until, While, Routine };
    Kind kind = Kind::NextFrame;
    double until = 0.0;                   // Seconds, SecondsRealtime
    std::function<bool()> predicate;      // Until, While
    std::uint64_t routine = 0;            // Routine: the started routine's id
    std::uint64_t frame = 0;              // the frame the wait began in
};

} // namespace engine
