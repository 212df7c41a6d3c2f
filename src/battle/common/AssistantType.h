#pragma once
#include <cstdint>

namespace KV {

// The kinds of battle assistant.
enum class AssistantType : std::int32_t {
    FireEffectControlr = 0,
    FreezeEffectControlr = 1,
};

} // namespace KV
