/*
 * Turns a unit record into a wall of one of three shapes, picked by Subclass, and releases walls
 * shape by shape. Build forwards to BuildWall.
 */
#include "battle/units/buildings/WallFactory.h"

#include "battle/units/buildings/AWall.h"

namespace KV {

AWall* WallFactory::BuildWall(const UnitVO& unitVO, const BeforeInit& beforeInitCallback) {
    switch (unitVO.Subclass) {
        case 0: return Make<WallH>(unitVO, beforeInitCallback);
        case 1: return Make<WallV>(unitVO, beforeInitCallback);
        case 2: return Make<WallSquare>(unitVO, beforeInitCallback);
        default: return nullptr;
    }
}

AUnit* WallFactory::Build(const UnitVO& vo, const BeforeInit& beforeInit) { return BuildWall(vo, beforeInit); }

// A shape added to BuildWall belongs here and in Release too, or its walls are left out.
void WallFactory::ReleaseCache() {
    ReleaseCacheOf<WallH>();
    ReleaseCacheOf<WallV>();
    ReleaseCacheOf<WallSquare>();
}

void WallFactory::Release() {
    ReleaseOf<WallH>();
    ReleaseOf<WallV>();
    ReleaseOf<WallSquare>();
}

} // namespace KV
