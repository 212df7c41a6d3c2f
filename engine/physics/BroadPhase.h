#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/Ray.h"
#include "engine/scene/Bounds.h"

namespace engine {

// A uniform grid over the ground plane (x and z) that files boxes by the cells they
// cover, so that an area, a ray or the search for touching pairs meets only the boxes
// filed near it. Entries are numbered by the caller with small, dense numbers (the
// physics world's slots). The grid covers a rectangle of cells that grows to take in
// new entries up to a limit; an entry that would cover too many cells, lies beyond
// that limit or has no finite box is kept on a list of wide entries that every query
// meets.
//
// Queries answer each entry at most once, in no fixed order: a caller that needs an
// order sorts the answer.
class BroadPhase {
public:
    explicit BroadPhase(float cellSize = 1.f);

    // Files entry `id` under the box, or moves it there; a box within the same cells
    // costs a comparison.
    void Place(std::uint32_t id, const Bounds& box);
    void Remove(std::uint32_t id);
    bool Contains(std::uint32_t id) const { return id < entries_.size() && entries_[id].filed; }
    void Clear();
    // Gives the entries new numbers: entry `old` becomes `renumber[old]`; an entry
    // numbered past the end of `renumber` or mapped to `Gone` is dropped.
    static constexpr std::uint32_t Gone = 0xFFFFFFFFu;
    void Renumber(const std::vector<std::uint32_t>& renumber);

    // The entries whose cells meet the box, and every wide entry: all those whose box
    // meets it, and a few more.
    void Query(const Bounds& area, std::vector<std::uint32_t>& out) const;
    // The entries whose cells the ray passes (or passes next to) within `maxDistance`,
    // and every wide entry: all those whose box the ray meets, and a few more.
    void QueryRay(const Ray& ray, float maxDistance, std::vector<std::uint32_t>& out) const;
    // Calls `pair(a, b)` once for every two entries that share a cell (a wide entry
    // shares one with every entry) and of which at least one is `wanted[id]`.
    template <typename F>
    void ForEachPair(const std::vector<char>& wanted, F&& pair) const;

    std::size_t size() const { return filed_; }
    std::size_t wideCount() const { return wide_.size(); }

private:
    struct Range {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool operator==(const Range&) const = default;
        long long cells() const { return static_cast<long long>(x1 - x0 + 1) * (z1 - z0 + 1); }
    };
    struct Entry {
        Range range;
        bool filed = false;
        bool wide = false;
        std::uint32_t wideAt = 0;  // place in wide_
    };
    // Beyond these an entry is wide; the grid never holds more cells.
    static constexpr long long MaxCellsPerEntry = 64;
    static constexpr long long MaxCells = 1 << 16;
    static constexpr float Reach = 1e6f;  // farther coordinates are never filed in cells

    // The cells a box covers; false when its box is not finite or too far.
    bool RangeOf(const Bounds& box, Range& out) const;
    // Grows the rectangle to take in the range; false when it would grow too large.
    bool Cover(const Range& r);
    std::vector<std::uint32_t>& CellAt(int x, int z) {
        return cells_[static_cast<std::size_t>(z - gz0_) * static_cast<std::size_t>(gw_) + static_cast<std::size_t>(x - gx0_)];
    }
    const std::vector<std::uint32_t>& CellAt(int x, int z) const {
        return cells_[static_cast<std::size_t>(z - gz0_) * static_cast<std::size_t>(gw_) + static_cast<std::size_t>(x - gx0_)];
    }
    void File(std::uint32_t id, Entry& e);
    void Unfile(std::uint32_t id, Entry& e);
    // Adds the entry to the answer unless the running query met it already.
    void Meet(std::uint32_t id, std::vector<std::uint32_t>& out) const;
    void NewQuery() const;

    float cell_;
    float inverse_;
    // The rectangle of cells held: x from gx0_, z from gz0_, gw_ by gd_ cells, row by row.
    int gx0_ = 0, gz0_ = 0, gw_ = 0, gd_ = 0;
    std::vector<std::vector<std::uint32_t>> cells_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> wide_;
    std::size_t filed_ = 0;
    // Marks of the entries met by the running query, so that each is answered once.
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t stamp_ = 0;
};

template <typename F>
void BroadPhase::ForEachPair(const std::vector<char>& wanted, F&& pair) const {
    auto want = [&wanted](std::uint32_t id) { return id < wanted.size() && wanted[id]; };
    // From each wanted entry in cells to the entries of its cells; two entries are met
    // in the first cell they share (the one at the larger of their low corners), and
    // two wanted ones from the lower numbered.
    for (std::uint32_t a = 0; a < entries_.size(); ++a) {
        const Entry& ea = entries_[a];
        if (!ea.filed || ea.wide || !want(a)) continue;
        const Range& ra = ea.range;
        for (int z = ra.z0; z <= ra.z1; ++z) {
            for (int x = ra.x0; x <= ra.x1; ++x) {
                for (const std::uint32_t b : CellAt(x, z)) {
                    if (b == a || (b < a && want(b))) continue;
                    const Range& rb = entries_[b].range;
                    if (std::max(ra.x0, rb.x0) != x || std::max(ra.z0, rb.z0) != z) continue;
                    pair(a, b);
                }
            }
        }
    }
    // Wide entries meet every entry, and each other once.
    for (std::size_t w = 0; w < wide_.size(); ++w) {
        const std::uint32_t a = wide_[w];
        const bool wantA = want(a);
        for (std::size_t k = w + 1; k < wide_.size(); ++k)
            if (wantA || want(wide_[k])) pair(a, wide_[k]);
        for (std::uint32_t b = 0; b < entries_.size(); ++b) {
            const Entry& e = entries_[b];
            if (e.filed && !e.wide && (wantA || want(b))) pair(a, b);
        }
    }
}

} // namespace engine
