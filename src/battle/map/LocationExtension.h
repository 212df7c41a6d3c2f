#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/map/IMapDataHost.h"
#include "battle/map/Location.h"

namespace KV {

struct LocationExtension {
    // Whether a path passes a cell covered by a building of the object type (other than
    // the unit `withOutUnit`, 0 for none). Type 1 tests every building; type 2 only the
    // buildings anchored within one cell of the location on both axes; other types: false.
    static bool isContain(const std::vector<Location>& thisLocationList, int type, const std::string& objType,
                          std::uint64_t withOutUnit, const std::vector<MapUnitPlacement>& buildings);
    // The same over the buildings of the running battle.
    static bool isContain(const std::vector<Location>& thisLocationList, int type, const std::string& objType,
                          std::uint64_t withOutUnit);
};

} // namespace KV
