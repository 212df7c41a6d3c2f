/*
 * Keeps each entry either in the lists of the grid cells its box covers or on the wide list. Place
 * works out the cells, grows the rectangle if needed and refiles the entry only when its cells
 * change. Queries collect the wide entries first, then those of the cells they touch, and use a
 * stamp per query to drop repeats. Heights are ignored throughout, so callers must still test the
 * actual boxes.
 */
#include "engine/physics/BroadPhase.h"

#include <cmath>
#include <limits>

namespace engine {

// A cell size that is zero, negative or not a number becomes 1. `inverse_` reads `cell_`, so
// `cell_` must stay declared before it.
BroadPhase::BroadPhase(float cellSize) : cell_(cellSize > 0.f ? cellSize : 1.f), inverse_(1.f / cell_) {}

bool BroadPhase::RangeOf(const Bounds& box, Range& out) const {
    const Vector3 lo = box.min(), hi = box.max();
    // Also false for a coordinate that is not a number.
    auto near = [](float v) { return v >= -Reach && v <= Reach; };
    if (!near(lo.x) || !near(lo.z) || !near(hi.x) || !near(hi.z) || lo.x > hi.x || lo.z > hi.z) return false;
    // Floor, not truncation, keeps negative cells apart: with cell size 2, x from -1 to 3 covers
    // cells -1 to 1.
    out.x0 = static_cast<int>(std::floor(lo.x * inverse_));
    out.z0 = static_cast<int>(std::floor(lo.z * inverse_));
    out.x1 = static_cast<int>(std::floor(hi.x * inverse_));
    out.z1 = static_cast<int>(std::floor(hi.z * inverse_));
    return out.cells() <= MaxCellsPerEntry;
}

bool BroadPhase::Cover(const Range& r) {
    if (gw_ > 0 && r.x0 >= gx0_ && r.z0 >= gz0_ && r.x1 < gx0_ + gw_ && r.z1 < gz0_ + gd_) return true;
    // Grows by half again on the sides that need it, so that entries arriving one by
    // one at the edge do not copy the cells each time.
    Range want = r;
    // Cells 0 to 8 asked to take in cell 10 get a slack of 4 and grow to 0 to 14; the side that
    // already fits stays put.
    if (gw_ > 0) {
        const int slackX = std::max(gw_ / 2, 4), slackZ = std::max(gd_ / 2, 4);
        want.x0 = std::min(gx0_, r.x0 < gx0_ ? r.x0 - slackX : gx0_);
        want.z0 = std::min(gz0_, r.z0 < gz0_ ? r.z0 - slackZ : gz0_);
        want.x1 = std::max(gx0_ + gw_ - 1, r.x1 >= gx0_ + gw_ ? r.x1 + slackX : gx0_ + gw_ - 1);
        want.z1 = std::max(gz0_ + gd_ - 1, r.z1 >= gz0_ + gd_ ? r.z1 + slackZ : gz0_ + gd_ - 1);
        if (want.cells() > MaxCells) {
            // Without slack, if that fits.
            want = Range{std::min(gx0_, r.x0), std::min(gz0_, r.z0), std::max(gx0_ + gw_ - 1, r.x1),
                         std::max(gz0_ + gd_ - 1, r.z1)};
        }
    } else {
        want.x0 -= 4;
        want.z0 -= 4;
        want.x1 += 4;
        want.z1 += 4;
    }
    // Nothing has been changed yet, so a refusal leaves the grid as it was.
    if (want.cells() > MaxCells) return false;
    const int w = want.x1 - want.x0 + 1, d = want.z1 - want.z0 + 1;
    std::vector<std::vector<std::uint32_t>> grown(static_cast<std::size_t>(w) * static_cast<std::size_t>(d));
    // Each list moves to its place under the new origin and row width. CellAt still uses the old
    // rectangle here, so the fields below may change only after this loop.
    for (int z = gz0_; z < gz0_ + gd_; ++z)
        for (int x = gx0_; x < gx0_ + gw_; ++x)
            grown[static_cast<std::size_t>(z - want.z0) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x - want.x0)] =
                std::move(CellAt(x, z));
    cells_ = std::move(grown);
    gx0_ = want.x0;
    gz0_ = want.z0;
    gw_ = w;
    gd_ = d;
    return true;
}

void BroadPhase::File(std::uint32_t id, Entry& e) {
    if (e.wide) {
        e.wideAt = static_cast<std::uint32_t>(wide_.size());
        wide_.push_back(id);
        return;
    }
    for (int z = e.range.z0; z <= e.range.z1; ++z)
        for (int x = e.range.x0; x <= e.range.x1; ++x) CellAt(x, z).push_back(id);
}

// Needs `wide`, `range` and `wideAt` as they were when the entry was filed. Order within lists is
// not kept: the last element fills the gap.
void BroadPhase::Unfile(std::uint32_t id, Entry& e) {
    if (e.wide) {
        const std::uint32_t last = wide_.back();
        wide_[e.wideAt] = last;
        // The entry moved into the gap must learn its new place: removing 5 from {5, 9, 7} gives
        // {7, 9}, and entry 7 now has place 0.
        entries_[last].wideAt = e.wideAt;
        wide_.pop_back();
        return;
    }
    for (int z = e.range.z0; z <= e.range.z1; ++z) {
        for (int x = e.range.x0; x <= e.range.x1; ++x) {
            auto& ids = CellAt(x, z);
            for (std::size_t i = 0; i < ids.size(); ++i) {
                if (ids[i] == id) {
                    ids[i] = ids.back();
                    ids.pop_back();
                    break;
                }
            }
        }
    }
}

void BroadPhase::Place(std::uint32_t id, const Bounds& box) {
    if (id >= entries_.size()) entries_.resize(static_cast<std::size_t>(id) + 1);
    Range range;
    const bool wide = !RangeOf(box, range) || !Cover(range);
    Entry& e = entries_[id];
    if (e.filed) {
        // A wide entry that stays wide has nothing to refile, wherever its box went.
        if (e.wide == wide && (wide || e.range == range)) return;
        Unfile(id, e);
    } else {
        e.filed = true;
        ++filed_;
    }
    // Set only after Unfile, which finds the old cells through these fields.
    e.wide = wide;
    e.range = wide ? Range{} : range;
    File(id, e);
}

void BroadPhase::Remove(std::uint32_t id) {
    if (!Contains(id)) return;
    Entry& e = entries_[id];
    Unfile(id, e);
    e = Entry{};
    --filed_;
}

void BroadPhase::Clear() {
    cells_.clear();
    gx0_ = gz0_ = gw_ = gd_ = 0;
    entries_.clear();
    wide_.clear();
    filed_ = 0;
    seen_.clear();
}

// Ranges do not change, so cell lists are renumbered in place and no box is needed. Two kept
// entries must not get the same number, or one would overwrite the other.
void BroadPhase::Renumber(const std::vector<std::uint32_t>& renumber) {
    auto map = [&renumber](std::uint32_t id) { return id < renumber.size() ? renumber[id] : Gone; };
    // A separate list, because a new number may equal an old one not yet read.
    std::vector<Entry> moved;
    for (std::uint32_t id = 0; id < entries_.size(); ++id) {
        const Entry& e = entries_[id];
        const std::uint32_t to = map(id);
        if (!e.filed || to == Gone) continue;
        if (to >= moved.size()) moved.resize(static_cast<std::size_t>(to) + 1);
        moved[to] = e;
    }
    filed_ = 0;
    for (auto& ids : cells_) {
        std::size_t kept = 0;
        // `kept` never passes the read position. With 2 to 0, 5 to Gone and 7 to 1, {2, 5, 7}
        // becomes {0, 1}.
        for (std::uint32_t id : ids)
            if (const std::uint32_t to = map(id); to != Gone) ids[kept++] = to;
        ids.resize(kept);
    }
    wide_.clear();
    for (std::uint32_t id = 0; id < moved.size(); ++id) {
        Entry& e = moved[id];
        if (!e.filed) continue;
        ++filed_;
        if (e.wide) {
            e.wideAt = static_cast<std::uint32_t>(wide_.size());
            wide_.push_back(id);
        }
    }
    entries_ = std::move(moved);
    seen_.clear();
}

// A new stamp outdates all marks without clearing them. Queries write these marks despite being
// const, so two must not run at once on the same grid.
void BroadPhase::NewQuery() const {
    if (seen_.size() < entries_.size()) seen_.resize(entries_.size(), 0);
    // When the stamp wraps to 0, old marks could match again, so all are reset; 0 stays reserved
    // for "never met".
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
}

void BroadPhase::Meet(std::uint32_t id, std::vector<std::uint32_t>& out) const {
    if (seen_[id] == stamp_) return;
    seen_[id] = stamp_;
    out.push_back(id);
}

// Appends to `out` without clearing it. An area with a NaN in x or z gets the wide entries only.
void BroadPhase::Query(const Bounds& area, std::vector<std::uint32_t>& out) const {
    NewQuery();
    for (std::uint32_t id : wide_) Meet(id, out);
    if (gw_ == 0) return;
    Range r;
    const Vector3 lo = area.min(), hi = area.max();
    if (std::isnan(lo.x) || std::isnan(lo.z) || std::isnan(hi.x) || std::isnan(hi.z)) return;
    // Clamps while still in floats, since a huge or infinite coordinate has no valid int
    // conversion.
    auto cellOf = [this](float v, int first, int count) {
        const float c = std::floor(v * inverse_);
        if (!(c >= static_cast<float>(first))) return first;
        if (!(c < static_cast<float>(first + count))) return first + count - 1;
        return static_cast<int>(c);
    };
    // An area wholly outside must leave here, or the clamping would pull it onto the border cells.
    if (hi.x < static_cast<float>(gx0_) * cell_ || hi.z < static_cast<float>(gz0_) * cell_) return;
    if (lo.x >= static_cast<float>(gx0_ + gw_) * cell_ || lo.z >= static_cast<float>(gz0_ + gd_) * cell_) return;
    r.x0 = cellOf(lo.x, gx0_, gw_);
    r.x1 = cellOf(hi.x, gx0_, gw_);
    r.z0 = cellOf(lo.z, gz0_, gd_);
    r.z1 = cellOf(hi.z, gz0_, gd_);
    // With 100 entries, an area of more than 400 cells goes through the entries instead.
    if (r.cells() > static_cast<long long>(filed_) * 4) {
        // An area wider than the entries are many: every filed entry, without the cells.
        for (std::uint32_t id = 0; id < entries_.size(); ++id)
            if (entries_[id].filed && !entries_[id].wide) Meet(id, out);
        return;
    }
    for (int z = r.z0; z <= r.z1; ++z)
        for (int x = r.x0; x <= r.x1; ++x)
            for (std::uint32_t id : CellAt(x, z)) Meet(id, out);
}

// Clips the ray to the grid, then walks from cell to cell across whichever edge comes next. Origin
// and direction are scaled to cell units, which leaves distances along the ray comparable with
// `maxDistance`.
void BroadPhase::QueryRay(const Ray& ray, float maxDistance, std::vector<std::uint32_t>& out) const {
    NewQuery();
    for (std::uint32_t id : wide_) Meet(id, out);
    if (gw_ == 0 || !(maxDistance >= 0.f)) return;
    // The part of the ray over the rectangle, on the ground plane.
    const float ox = ray.origin.x * inverse_, oz = ray.origin.z * inverse_;
    const float dx = ray.direction.x * inverse_, dz = ray.direction.z * inverse_;
    if (std::isnan(ox) || std::isnan(oz) || std::isnan(dx) || std::isnan(dz)) return;
    float t0 = 0.f, t1 = maxDistance;
    auto clip = [&t0, &t1](float o, float d, float lo, float hi) {
        // A ray parallel to this pair of borders either lies between them or misses; dividing by
        // zero is avoided.
        if (d == 0.f) return o >= lo && o <= hi;
        float a = (lo - o) / d, b = (hi - o) / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 <= t1;
    };
    if (!clip(ox, dx, static_cast<float>(gx0_), static_cast<float>(gx0_ + gw_)) ||
        !clip(oz, dz, static_cast<float>(gz0_), static_cast<float>(gz0_ + gd_)))
        return;
    // The cells along the clipped segment, with their neighbours so that rounding at a
    // cell's edge loses none.
    auto visit = [this, &out](int cx, int cz) {
        for (int z = std::max(cz - 1, gz0_); z <= std::min(cz + 1, gz0_ + gd_ - 1); ++z)
            for (int x = std::max(cx - 1, gx0_); x <= std::min(cx + 1, gx0_ + gw_ - 1); ++x)
                for (std::uint32_t id : CellAt(x, z)) Meet(id, out);
    };
    auto clampCell = [](float v, int first, int count) {
        // A point exactly on the far border floors to one cell past the end, so it is pulled back.
        return std::clamp(static_cast<int>(std::floor(v)), first, first + count - 1);
    };
    if (dx == 0.f && dz == 0.f) {
        // Straight up or down: one column of cells.
        visit(clampCell(ox, gx0_, gw_), clampCell(oz, gz0_, gd_));
        return;
    }
    int cx = clampCell(ox + dx * t0, gx0_, gw_), cz = clampCell(oz + dz * t0, gz0_, gd_);
    const int ex = clampCell(ox + dx * t1, gx0_, gw_), ez = clampCell(oz + dz * t1, gz0_, gd_);
    const int sx = dx > 0.f ? 1 : -1, sz = dz > 0.f ? 1 : -1;
    const float inf = std::numeric_limits<float>::infinity();
    // Distance along the ray to the next cell edge in x and in z, and between edges.
    auto firstEdge = [inf](float o, float d, int c, int step) {
        if (d == 0.f) return inf;
        const float edge = static_cast<float>(step > 0 ? c + 1 : c);
        return (edge - o) / d;
    };
    // Both are measured from the ray's origin, not from the clipped start. From 2.25 with
    // direction 0.5, the edge at 3 comes at 1.5 and further edges every 2.
    float nextX = firstEdge(ox, dx, cx, sx), nextZ = firstEdge(oz, dz, cz, sz);
    const float stepX = dx == 0.f ? inf : std::abs(1.f / dx), stepZ = dz == 0.f ? inf : std::abs(1.f / dz);
    // Never more steps than cells between the ends (a guard against rounding).
    const int most = std::abs(ex - cx) + std::abs(ez - cz) + 2;
    visit(cx, cz);
    for (int n = 0; n < most && (cx != ex || cz != ez); ++n) {
        // An axis without movement holds infinity and is not chosen. On a tie z goes first; the
        // neighbours visited cover the diagonal.
        if (nextX < nextZ) {
            cx += sx;
            nextX += stepX;
        } else {
            cz += sz;
            nextZ += stepZ;
        }
        if (cx < gx0_ || cx >= gx0_ + gw_ || cz < gz0_ || cz >= gz0_ + gd_) break;
        visit(cx, cz);
    }
    // The end cell, should rounding have stopped the walk short of it.
    visit(ex, ez);
}

} // namespace engine
