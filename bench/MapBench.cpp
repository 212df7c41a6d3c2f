// The battlefield map's own searches on the 14 x 24 grid with 30 % random walls: one
// A* query, one full path check of a terrain edit, and a full rescan of a path graph
// laid over the map's cells.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "battle/map/AStarSearch.h"
#include "battle/map/IntGrid.h"
#include "battle/map/MapData.h"
#include "battle/map/SquareGrid.h"
#include "engine/path/IObstacleQuery.h"
#include "engine/path/PathService.h"

namespace {

constexpr int kColumns = KV::MapData::row;
constexpr int kRows = KV::MapData::col;

// A map with 30 % of its cells covered (-1), the two corners left free.
KV::IntGrid RandomMap(unsigned seed) {
    std::mt19937 rng(seed);
    KV::IntGrid map(kColumns, kRows, KV::MapData::FreeCell);
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            const bool corner = (x == 0 && y == 0) || (x == kColumns - 1 && y == kRows - 1);
            if (!corner && rng() % 100 < 30) map(x, y) = KV::MapData::CoveredCell;
        }
    return map;
}

// The first seeded map whose corners are joined by a side-step path.
struct WalledGrid {
    KV::SquareGrid grid{kColumns, kRows};
    KV::Location start{0, 0}, goal{kColumns - 1, kRows - 1};
    WalledGrid() {
        for (unsigned seed = 1;; ++seed) {
            const KV::IntGrid map = RandomMap(seed);
            grid = KV::SquareGrid(kColumns, kRows);
            for (int x = 0; x < kColumns; ++x)
                for (int y = 0; y < kRows; ++y)
                    if (map(x, y) != KV::MapData::FreeCell) grid.AddWall({x, y});
            if (KV::AStarSearch(grid, start, goal).cameFrom.count(goal)) return;
        }
    }
};

void BM_MapAStarQuery(benchmark::State& state) {
    const WalledGrid field;
    for (auto _ : state) {
        KV::AStarSearch search(field.grid, field.start, field.goal);
        benchmark::DoNotOptimize(search.costSoFar.size());
    }
}
BENCHMARK(BM_MapAStarQuery);

// The path check of a drop: weight map, 2 x 2 walker grid and the search. With 30 %
// walls the walker finds no way, so the search visits every place it can reach.
void BM_MapPathCheck(benchmark::State& state) {
    KV::MapData map;
    const KV::IntGrid walls = RandomMap(1);
    const KV::EvaPlusMap plus;
    for (auto _ : state) {
        KV::IntGrid grid = walls;
        benchmark::DoNotOptimize(map.Paths().TestPathAvailable(grid, plus, 1, map.Paths().startTestPoint, map.Paths().endTestPoint));
    }
}
BENCHMARK(BM_MapPathCheck);

// The same on a free map, where the walker goes straight through.
void BM_MapPathCheckOpen(benchmark::State& state) {
    KV::MapData map;
    const KV::IntGrid free(kColumns, kRows, KV::MapData::FreeCell);
    const KV::EvaPlusMap plus;
    for (auto _ : state) {
        KV::IntGrid grid = free;
        benchmark::DoNotOptimize(map.Paths().TestPathAvailable(grid, plus, 1, map.Paths().startTestPoint, map.Paths().endTestPoint));
    }
}
BENCHMARK(BM_MapPathCheckOpen);

// A node is blocked when the map cell under it is not free ground.
class MapCells final : public engine::IObstacleQuery {
public:
    explicit MapCells(KV::IntGrid map) : map_(std::move(map)) {}
    bool IsBlocked(const engine::ObstacleCheck& c) const override {
        const int x = static_cast<int>(c.position.x / KV::MapData::MapCellWidth);
        const int y = static_cast<int>(c.position.z / KV::MapData::MapCellHeight);
        return map_.Get(x, y, KV::MapData::CoveredCell) != KV::MapData::FreeCell;
    }

private:
    KV::IntGrid map_;
};

// A full scan of a ground graph of two nodes per cell each way over the map.
void BM_MapGraphRescan(benchmark::State& state) {
    engine::PathService service;
    engine::GridGraphSettings s;
    s.name = "Ground";
    s.width = kColumns * 2;
    s.depth = kRows * 3;
    s.nodeSize = 0.5f;
    s.center = {kColumns * 0.5f, 0.f, kRows * KV::MapData::MapCellHeight * 0.5f};
    s.collision.mask = 1u;
    service.AddGridGraph(s);
    service.SetObstacleQuery(std::make_shared<MapCells>(RandomMap(1)));
    for (auto _ : state) service.Scan();
}
BENCHMARK(BM_MapGraphRescan);

} // namespace

BENCHMARK_MAIN();
