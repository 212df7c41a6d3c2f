#pragma once
#include <cstdint>

namespace KV {

// The area a message is delivered to.
enum class AreaCode : std::int32_t { UI = 0, Operate = 1, Audio = 2, None = 3 };
// What a message asks for.
enum class ExecuteCode : std::int32_t { None = 0 };
// What the message recorder is doing.
enum class RecordMode : std::int32_t { Record = 0, Play = 1, Dormancy = 2 };

} // namespace KV
