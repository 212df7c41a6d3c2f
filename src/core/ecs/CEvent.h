#pragma once
#include <cstdint>

namespace KV {

// The framework events a system can handle.
enum class CEvent : std::int32_t {
    Init = 0,
    Operate = 1,
    Create = 2,       // the pool, the first time a new object is handed out
    Awake = 3,        // the pool, every hand-out
    Update = 4,       // the object's dispatcher, once per frame
    Dormancy = 5,     // the pool, every hand-back or release of a handed-out object
    AppPause = 6,
    AppContinue = 7,
    AppQuit = 8,
};
inline constexpr int CEventCount = 9;

// How a system receives its object.
enum class EventSystemType : std::int32_t {
    ObjectSystem = 0,  // the object itself
    IDSystem = 1,      // the object through its unique-id interface
};

} // namespace KV
