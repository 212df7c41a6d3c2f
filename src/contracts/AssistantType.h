#pragma once
#include <cstdint>

namespace KV {

// The kinds of battle assistant.
enum class AssistantType : std::int32_t {
    FireEffectController = 0,
    FreezeEffectController = 1,
};

} // namespace KV
