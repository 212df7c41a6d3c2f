#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <vector>

#include "contracts/Combater.h"
#include "contracts/MapCellEffectType.h"

namespace KV {

class ICombatUnit;

// The request side of the per-fight cell-effect map that skills use. Times are
// seconds of game time; -1 keeps a state without countdown, -10 removes it.
class ICellEffectMap {
public:
    // One cell in reach and whether the map holds a record for it.
    struct CellRef {
        std::int32_t x = 0;
        std::int32_t y = 0;
        bool hasBasket = false;
    };
    // A cell as a condition or a callback sees it: its coordinates and the states it
    // holds, read by the map under its lock. Conditions and callbacks need not (and
    // should not) ask the map again about the cell.
    struct CellView {
        std::int32_t x = 0;
        std::int32_t y = 0;
        // One bit per MapCellEffectType.
        std::uint32_t states = 0;
        bool Has(MapCellEffectType effect) const { return (states >> static_cast<std::uint32_t>(effect)) & 1u; }
    };
    // Whether a cell may take the state (true when not given); sees the cell before.
    using CellCondition = std::function<bool(const CellView& cell)>;
    // Run for every cell that took the state, after the map let go of it; sees the cell
    // after. It may set further states.
    using CellCallback = std::function<void(const CellView& cell)>;

    virtual ~ICellEffectMap() = default;

    // The cells of the circle, narrowed to a sector around `angleDir` when `angle` is
    // not 360; empty when none.
    virtual std::vector<CellRef> GetCellStates(const glm::vec3& center, float radius, CellAreaShape shape,
                                               const glm::vec3& angleDir, float angle) const = 0;
    // Sets the state on every cell under the unit's footprint.
    virtual void SetCellState(const ICombatUnit& unit, MapCellEffectType effect, float time, std::int32_t value,
                              Combater identity, std::int32_t targetCamp) = 0;
    // Sets the state on the cells of the area that pass `condition`.
    virtual void SetCellState(const glm::vec3& center, float radius, float angle, const glm::vec3& angleDir,
                              MapCellEffectType effect, float time, std::int32_t value, Combater identity,
                              std::int32_t targetCamp, CellAreaShape shape, const CellCondition& condition,
                              const CellCallback& callback) = 0;
    // Whether the cell currently holds the state.
    virtual bool HasCellState(std::int32_t x, std::int32_t y, MapCellEffectType effect) const = 0;
};

} // namespace KV
