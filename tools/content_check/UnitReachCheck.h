#pragma once
#include <string>
#include <vector>

#include "data/tables/map/MapDataVO.h"

namespace content_check {

// The rules that every kind of unit reaches a battle, read from the loaded tables and
// the map packages: each function type the unit factory builds has a record that the
// default line-up, a world's maps (their preset units and monsters) or a world's
// rewards and shop bring into play; every tile kind names a unit of the kind the
// battle builds for it; and every side and tag a magic names meets a unit record.
void CheckUnitReach(const std::vector<KV::MapDataVO>& packages, std::vector<std::string>& problems);

} // namespace content_check
