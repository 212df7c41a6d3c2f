#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/map/EvaPair.h"
#include "battle/map/IntGrid.h"
#include "battle/map/Location.h"
#include "battle/map/SquareGrid.h"

namespace KV {

class IMapDataHost;

// The weight map and the search grids of the path test that keeps the field passable,
// and the path queries over them. The weight map has a border of empty rows above and
// below the view map.
class PathGrids {
public:
    // The plus unit that walls the 2 x 2 block at its anchor in the path test.
    static constexpr std::int32_t PathBlockingPlusUnit = 20002;
    static constexpr std::int32_t FreeWeight = 1;
    static constexpr std::int32_t WallWeight = 1000;

    // The model side that turns positions into cells (none: positions have no cell).
    void SetHost(IMapDataHost* host) { host_ = host; }

    // Whether a way leads from start to end over `map` with the plus units of
    // `ePlusList`; rebuilds the weight map and the grid of type 2 from them.
    bool TestPathAvailable(IntGrid& map, const EvaPlusMap& ePlusList, int type, const Location& start,
                          const Location& end);
    // Path tests run so far, to tell whether a step searched.
    std::uint64_t PathTests() const { return pathTests_; }
    void SetPathFindMapGridWeight(const IntGrid& _weightMap, int type);
    void SetPathFindMapWeight(int type, const Location& location, int weight);
    bool ToLocation(int type, int x, int y, int& weight, Location& location) const;
    int GetWeightByLocation(int type, int x, int y) const;
    int GetWeightByLocation(int type, const Location& location) const { return GetWeightByLocation(type, location.x, location.y); }
    // The path from the goal back to the start, both included; none when the grid of
    // that type does not exist or the goal cannot be reached.
    std::optional<std::vector<Location>> GetOriginalPath(int type, const Location& start, const Location& goal);
    // The simplified path from start to goal; empty when the goal cannot be reached.
    std::vector<Location> GetPath(int type, const Location& start, const Location& goal);
    std::vector<Location> GetPath(int type, const Location& start, const Location& goal,
                                  const std::string& isContainObjType, bool& isContain);
    std::vector<Location> SimplePath(int type, const std::vector<Location>& locations) const;
    void SimplifyLocationList(int type, const std::vector<Location>& points, int x,
                            std::vector<int>& SimplifiedPathIndex) const;
    bool IsReachDirective(int type, Location a, Location b, int weight) const;
    static int GetYFromX(int x_temp, int x1, int x2, int y1, int y2);
    static int GetXFromY(int y_temp, int x1, int x2, int y1, int y2);
    void LocationIndexWithBorder(const glm::vec3& pos, int& x, int& z);
    glm::vec3 LocationPositionWithBorder(int x, int z);

    Location startTestPoint{5, 0};
    Location endTestPoint{5, 27};
    std::unique_ptr<SquareGrid> battleGrid01;
    std::unique_ptr<SquareGrid> battleGrid02;
    int newWeightMapBorder = 5;
    std::optional<IntGrid> newWeightMap;

private:
    IMapDataHost* host_ = nullptr;
    std::uint64_t pathTests_ = 0;
};

} // namespace KV
