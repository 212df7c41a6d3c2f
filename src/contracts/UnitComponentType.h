#pragma once
#include <cstdint>

namespace KV {

// The kind of a unit component: a normal part or a plug part.
enum class UnitComponentType : std::int32_t {
    Normal = 0,
    Plug = 1,
};

} // namespace KV
