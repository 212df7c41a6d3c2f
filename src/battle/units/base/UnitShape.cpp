/*
 * Chooses the block of cells a unit covers from its record's function type, refined by the
 * subclass for walls and by the hit radius for mobile kinds.
 */
#include "battle/units/base/UnitShape.h"

#include "data/tables/unit/UnitVO.h"

namespace KV {

namespace {
// The outer vector holds columns: Block(3, 1) is three columns of one cell, Block(1, 3) one column
// of three.
UnitShape::Mask Block(std::size_t columns, std::size_t rows) {
    return UnitShape::Mask(columns, std::vector<std::int32_t>(rows, 1));
}
} // namespace

UnitShape::Mask UnitShape::GetShape(const UnitVO& vo) {
    switch (vo.FunctionType) {
        case UnitVO::FunctionWall:
            switch (vo.Subclass) {
                case 0: return Block(3, 1);
                case 1: return Block(1, 3);
                case 2: return Block(1, 1);
                default: return {};
            }
        case UnitVO::FunctionTower:
        case UnitVO::FunctionCamp: return Block(2, 2);
        case UnitVO::FunctionWarrior:
        case UnitVO::FunctionMilitary:
        // A radius of 0.5 still takes one cell; from 0.51 the unit takes four.
        case UnitVO::FunctionDeliver: return vo.HitRadius >= 0.51f ? Block(2, 2) : Block(1, 1);
        case UnitVO::FunctionTerrainPiece: return Block(1, 1);
        default: return {};
    }
}

} // namespace KV
