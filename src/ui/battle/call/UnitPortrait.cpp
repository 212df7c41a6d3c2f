#include "ui/battle/call/UnitPortrait.h"

#include <cstdint>

#include "data/tables/unit/UnitVO.h"

namespace KV {
namespace {
// The function type of helper units (assistants), which has no name in the unit record.
constexpr std::int32_t Helper = 300;
} // namespace

std::string UnitPortrait::SpriteName(const UnitVO& vo) {
    switch (vo.FunctionType) {
        case UnitVO::FunctionTower:
        case UnitVO::FunctionWall:
        case UnitVO::FunctionCamp: return "tower_" + std::to_string(vo.Icon);
        case UnitVO::FunctionWarrior:
        case UnitVO::FunctionMilitary: return "troop_" + std::to_string(vo.Icon);
        case Helper: return "helper_" + std::to_string(vo.Icon);
        case UnitVO::FunctionDeliver: return "deliver_" + std::to_string(vo.Icon);
        default: return {};
    }
}

} // namespace KV
