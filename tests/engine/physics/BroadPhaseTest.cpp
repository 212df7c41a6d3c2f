/*
 * Drives BroadPhase with random boxes through four rounds of placing, moving, removing and
 * renumbering, and mirrors each change in Filed, a plain list indexed by the same entry numbers.
 * After each stage the check lambda asks the grid for pairs, areas and rays and compares the
 * answers with a direct test of the listed boxes. Extra answers are allowed, while a missed or
 * repeated one fails. The grid and the list must get the same change before a check, or the
 * comparison means nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BroadPhase.h"

using namespace engine;

namespace {
using Pairs = std::set<std::pair<std::uint32_t, std::uint32_t>>;

// The boxes the grid holds, by entry number (an empty optional: not filed).
struct Filed {
    // The flag decides whether an entry counts. Removal clears it and leaves the old box behind,
    // so read a box only after Has.
    std::vector<std::pair<bool, Bounds>> boxes;
    void Set(std::uint32_t id, const Bounds& b) {
        // Skipped numbers become unfiled entries: Set(5) on an empty list leaves 0 to 4 with a
        // false flag.
        if (id >= boxes.size()) boxes.resize(id + 1);
        boxes[id] = {true, b};
    }
    bool Has(std::uint32_t id) const { return id < boxes.size() && boxes[id].first; }
};

// Centre and full side lengths. Each such box spans the same height, -0.5 to 0.5, so whether two
// of them touch depends on x and z alone.
Bounds Box(float x, float z, float w, float d) { return Bounds({x, 0.f, z}, {w, 1.f, d}); }
} // namespace

// Whatever boxes it holds (small, large, far, endless, not numbers), the grid answers a
// superset of the boxes an area meets, each once, and meets every two touching boxes
// exactly once; renumbered, it answers the same under the new numbers.
TEST(BroadPhaseTest, AnswersAtLeastWhatTouchesAndEachOnce) {
    std::mt19937 rng(3);
    auto uni = [&rng](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::pair<const char*, std::function<Bounds()>>> kinds{
        {"unit", [&] { return Box(uni(-7.f, 7.f), uni(-18.f, 18.f), 0.6f, 0.6f); }},
        {"thin", [&] { return Box(uni(-7.f, 7.f), uni(-18.f, 18.f), 0.02f, 0.02f); }},
        {"on a cell edge", [&] { return Box(std::round(uni(-7.f, 7.f)) + 0.5f, std::round(uni(-18.f, 18.f)), 1.f, 2.f); }},
        {"stage", [&] { return Box(uni(-7.f, 7.f), uni(-18.f, 18.f), 1.8f, 2.8f); }},
        {"ground", [&] { return Box(0.f, 0.f, 14.f, 36.f); }},
        {"far", [&] { return Box(uni(200.f, 400.f), uni(-400.f, -200.f), 1.f, 1.f); }},
        {"very far", [&] { return Box(uni(1e7f, 2e7f), 0.f, 1.f, 1.f); }},
        {"endless", [&] { return Bounds({0.f, 0.f, 0.f}, {inf, 1.f, inf}); }},
        {"not a number", [&] { return Bounds({nan, 0.f, 0.f}, {1.f, 1.f, 1.f}); }},
    };
    BroadPhase grid;
    Filed filed;
    auto check = [&](const std::string& at) {
        // Pairs: every two touching boxes once.
        Pairs met;
        std::vector<char> wanted(filed.boxes.size());
        // Leaves entries 1, 4, 7 and so on unwanted. A touching pair must be reported when at
        // least one side is wanted: 1 with 2 is required, 1 with 4 is not.
        for (std::size_t i = 0; i < wanted.size(); ++i) wanted[i] = i % 3 != 1;
        bool twice = false;
        grid.ForEachPair(wanted, [&](std::uint32_t a, std::uint32_t b) {
            // Sorting the two numbers makes (4, 2) and (2, 4) the same pair, so a repeat in
            // swapped order is caught too.
            twice |= !met.insert({std::min(a, b), std::max(a, b)}).second;
        });
        EXPECT_FALSE(twice) << at;
        for (std::uint32_t a = 0; a < filed.boxes.size(); ++a)
            for (std::uint32_t b = a + 1; b < filed.boxes.size(); ++b)
                if (filed.Has(a) && filed.Has(b) && (wanted[a] || wanted[b]) &&
                    filed.boxes[a].second.Intersects(filed.boxes[b].second)) {
                    EXPECT_TRUE(met.contains({a, b})) << at << ": " << a << " and " << b;
                }
        // Areas and rays: every box they meet, once.
        for (int q = 0; q < 20; ++q) {
            const Bounds area = Box(uni(-10.f, 10.f), uni(-20.f, 20.f), uni(0.f, 6.f), uni(0.f, 6.f));
            std::vector<std::uint32_t> found;
            grid.Query(area, found);
            EXPECT_EQ(std::set<std::uint32_t>(found.begin(), found.end()).size(), found.size()) << at;
            for (std::uint32_t id = 0; id < filed.boxes.size(); ++id)
                if (filed.Has(id) && filed.boxes[id].second.Intersects(area)) {
                    EXPECT_NE(std::find(found.begin(), found.end(), id), found.end()) << at << ": area " << q << ", " << id;
                }

            const Vector3 from(uni(-30.f, 30.f), uni(0.f, 20.f), uni(-40.f, 40.f));
            const Vector3 to(uni(-8.f, 8.f), 0.f, uni(-19.f, 19.f));
            // Queries 0, 5, 10 and 15 point straight down, which gives zero x and z directions and
            // takes the d == 0 branch below.
            const Ray ray(from, q % 5 == 0 ? Vector3(0.f, -1.f, 0.f) : to - from);
            const float reach = q % 2 ? inf : glm::length(to - from) * 1.5f;
            found.clear();
            grid.QueryRay(ray, reach, found);
            EXPECT_EQ(std::set<std::uint32_t>(found.begin(), found.end()).size(), found.size()) << at;
            for (std::uint32_t id = 0; id < filed.boxes.size(); ++id) {
                if (!filed.Has(id)) continue;
                // The ray meets the box where it passes its x and z spans within reach.
                const Bounds& b = filed.boxes[id].second;
                const Vector3 lo = b.min(), hi = b.max();
                float t0 = 0.f, t1 = reach;
                bool meets = true;
                // Narrows the stretch of the ray that lies inside both spans; height is left out.
                // From o = -10 with d = 1, a span of -1 to 1 gives 9 to 11. A span that is not a
                // number narrows nothing here, because std::max and std::min then keep their first
                // argument.
                for (int axis : {0, 2}) {
                    const float o = ray.origin[axis], d = ray.direction[axis];
                    if (d == 0.f) {
                        meets = meets && o >= lo[axis] && o <= hi[axis];
                        continue;
                    }
                    float a = (lo[axis] - o) / d, c = (hi[axis] - o) / d;
                    if (a > c) std::swap(a, c);
                    t0 = std::max(t0, a);
                    t1 = std::min(t1, c);
                }
                if (meets && t0 <= t1) {
                    EXPECT_NE(std::find(found.begin(), found.end(), id), found.end()) << at << ": ray " << q << ", " << id;
                }
            }
        }
    };

    std::uint32_t next = 0;
    for (int round = 0; round < 4; ++round) {
        const std::string at = "round " + std::to_string(round);
        for (const auto& [what, make] : kinds) {
            // Forty unit boxes and four of each other kind add 72 entries a round, so the first
            // round files 0 to 71.
            for (int i = 0; i < (std::string(what) == "unit" ? 40 : 4); ++i) {
                const Bounds b = make();
                grid.Place(next, b);
                filed.Set(next++, b);
            }
        }
        check(at + ", placed");
        // Moves, some within their cells and some far.
        for (std::uint32_t id = 0; id < next; ++id) {
            if (!filed.Has(id) || id % 4 != static_cast<std::uint32_t>(round)) continue;
            Bounds b = filed.boxes[id].second;
            b.center += Vector3(id % 8 == 0 ? uni(-30.f, 30.f) : uni(-0.3f, 0.3f), 0.f, uni(-0.3f, 0.3f));
            // Placing a number that is already filed moves its box, so the count of entries stays
            // the same.
            grid.Place(id, b);
            filed.Set(id, b);
        }
        check(at + ", moved");
        for (auto id = static_cast<std::uint32_t>(round); id < next; id += 5) {
            grid.Remove(id);
            if (filed.Has(id)) filed.boxes[id].first = false;
        }
        EXPECT_EQ(grid.size(), static_cast<std::size_t>(std::count_if(filed.boxes.begin(), filed.boxes.end(),
                                                                       [](const auto& b) { return b.first; })));
        check(at + ", removed");
        // Closes the gaps: the filed entries take the numbers 0, 1, 2 ... in order.
        std::vector<std::uint32_t> renumber(next, BroadPhase::Gone);
        Filed kept;
        std::uint32_t n = 0;
        // With 0, 5, 10 and so on removed, 1 becomes 0, 4 becomes 3 and 6 becomes 4, while the
        // removed numbers keep the Gone mark.
        for (std::uint32_t id = 0; id < next; ++id) {
            if (!filed.Has(id)) continue;
            renumber[id] = n;
            kept.Set(n++, filed.boxes[id].second);
        }
        grid.Renumber(renumber);
        filed = kept;
        // The next round files its boxes straight after the renumbered ones, so the numbers stay
        // free of gaps until the next removal.
        next = n;
        EXPECT_EQ(grid.size(), n);
        check(at + ", renumbered");
    }
}
