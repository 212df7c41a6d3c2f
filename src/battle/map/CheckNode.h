#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

namespace KV {

// The kind of structure a step of the monster target search looks for.
enum class CheckType : std::int32_t { None = 0, Camp = 1, Tower = 2, Wall = 3, Last = 4 };

const char* CheckTypeName(CheckType type);

// An arrival point beside a structure. The structure is named by its unique id, so a
// node never holds a unit that was recycled and reused.
struct CheckNode {
    static constexpr float FarAway = 1000000.f;

    std::uint64_t Unit = 0;
    glm::vec3 TargetPoint{FarAway, FarAway, FarAway};

    static CheckNode Null() { return {}; }
    bool isNull() const {
        return Unit == 0 && TargetPoint.x == FarAway && TargetPoint.y == FarAway && TargetPoint.z == FarAway;
    }
};

} // namespace KV
