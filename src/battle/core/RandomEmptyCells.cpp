/*
 * Collects the free cells or free 2 x 2 blocks of a map range and draws up to `count` of them at
 * random. Draw checks and clamps the range, gathers candidates for the asked kind, and then either
 * draws plainly or, for kind 3, hands them to DrawApart. A block is named by its lowest column and
 * row. The random stream advances with each draw, so the order of draws is part of the result.
 */
#include "battle/core/RandomEmptyCells.h"

#include <algorithm>
#include <cstdlib>


namespace KV {
namespace {

using Cell = RandomEmptyCells::Cell;
using Cells = std::vector<Cell>;

constexpr std::int32_t Free = 1;

Cell TakeAny(RandomStream& random, Cells& cells) {
    // The upper bound is taken as exclusive, since the number is used as an index. The list must
    // not be empty; callers test that first.
    const int i = random.RandomNumber(0, static_cast<int>(cells.size()));
    const Cell cell = cells[static_cast<std::size_t>(i)];
    cells.erase(cells.begin() + i);
    return cell;
}

// Compares anchors: true for the same cell and its eight neighbours. Two 2 x 2 blocks with such
// anchors share at least one cell.
bool Touches(Cell a, Cell b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

// Kind 3: three parity classes, drawn so that no two result blocks touch.
std::optional<Cells> DrawApart(RandomStream& random, const Cells& candidates, std::int32_t count) {
    Cells a, b, c;
    for (Cell cell : candidates) {
        // For example (2,3) goes to a, (2,2) and (3,3) go to b, and (3,2) goes to c. The
        // coordinates are never negative, because Draw clamps the range to 0, so % 2 gives 0 or 1.
        if (cell.x % 2 == 0 && cell.y % 2 == 1)
            a.push_back(cell);
        else if ((cell.x + cell.y) % 2 == 0)
            b.push_back(cell);
        else
            c.push_back(cell);
    }
    Cells result;
    // Fixed for the whole draw, not lowered as cells are taken. With count = 3, u is 2, so the
    // random choice of a class needs at least 6 cells in a.
    const auto u = static_cast<std::size_t>(std::max(count - 1, 0));
    while (static_cast<std::int32_t>(result.size()) < count) {
        Cells* from = nullptr;
        if (!a.empty() && a.size() >= u + 4 && !c.empty()) {
            const int pick = random.RandomNumber(1, 4);
            // Of the three only b can be empty here, as the condition above asks for cells in a
            // and c; the draw then moves to a.
            from = pick == 3 ? &a : pick == 2 ? &b : &c;
            // A class drawn empty gives way to the others in order.
            if (from->empty()) from = !a.empty() ? &a : !b.empty() ? &b : &c;
        } else if (!a.empty() && a.size() >= u + 2 && !b.empty()) {
            from = &b;
        } else if (!a.empty()) {
            from = &a;
        } else if (!b.empty()) {
            from = &b;
        } else if (!c.empty()) {
            from = &c;
        } else {
            break;
        }
        const Cell cell = TakeAny(random, *from);
        result.push_back(cell);
        // Cells within a, or within c, lie at least 2 apart in some direction, so the class drawn
        // from needs no sweep. Class b holds diagonal neighbours such as (2,2) and (3,3) and is
        // swept even when it was the source.
        for (Cells* other : {&a, &b, &c})
            if (other != from || from == &b)
                std::erase_if(*other, [cell](Cell o) { return Touches(o, cell); });
    }
    if (result.empty()) return std::nullopt;
    return result;
}

} // namespace

std::optional<std::vector<Cell>> RandomEmptyCells::Draw(RandomStream& random, const IntGrid* map, std::int32_t x0,
                                                        std::int32_t x1, std::int32_t z0, std::int32_t z1,
                                                        std::int32_t kind, std::int32_t count,
                                                        std::int32_t upBorderCeiling) {
    if (!map || z1 < z0 || z0 > 24 || z1 < 0 || x1 < x0 || x1 < 0 || x0 > 14) return std::nullopt;
    x0 = std::max(x0, 0);
    z0 = std::max(z0, 0);
    Cells candidates;
    if (kind == 1) {
        x1 = std::min(x1, map->Length(0));
        // The ceiling cuts rows off the high end: with 20 rows and a ceiling of 3, the last row
        // used is 16.
        z1 = std::min(z1, map->Length(1) - upBorderCeiling);
        for (std::int32_t x = x0; x < x1; ++x)
            for (std::int32_t z = z0; z < z1; ++z)
                if (map->Get(x, z, 0) == Free) candidates.emplace_back(x, z);
    } else if (kind == 2 || kind == 3) {
        // One column and one row less than for kind 1, because the test below also reads x + 1 and
        // z + 1.
        x1 = std::min(x1, map->Length(0) - 1);
        z1 = std::min(z1, map->Length(1) - 1 - upBorderCeiling);
        if (z1 - z0 < 0 || x1 - x0 < 0) return std::nullopt;
        for (std::int32_t x = x0; x < x1; ++x)
            for (std::int32_t z = z0; z < z1; ++z)
                if (map->Get(x, z, 0) == Free && map->Get(x + 1, z, 0) == Free && map->Get(x, z + 1, 0) == Free &&
                    map->Get(x + 1, z + 1, 0) == Free)
                    candidates.emplace_back(x, z);
    } else {
        return std::nullopt;
    }
    if (kind == 3) return DrawApart(random, candidates, count);
    Cells result;
    // Only the drawn anchor leaves the list, so blocks of kind 2 can overlap one another. A count
    // of 0 or less draws nothing and ends as none.
    while (static_cast<std::int32_t>(result.size()) < count && !candidates.empty())
        result.push_back(TakeAny(random, candidates));
    if (result.empty()) return std::nullopt;
    return result;
}

} // namespace KV
