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
    // Whether a cell may take the state (true when not given).
    using CellCondition = std::function<bool(std::int32_t x, std::int32_t y)>;
    // Run for every cell that took the state.
    using CellCallback = std::function<void(std::int32_t x, std::int32_t y)>;

    virtual ~ICellEffectMap() = default;

    // The cells of the circle, narrowed to a sector around `angledir` when `angle` is
    // not 360; empty when none.
    virtual std::vector<CellRef> GetCellStates(const glm::vec3& center, float radius, CellAreaShape shape,
                                               const glm::vec3& angledir, float angle) const = 0;
    // Sets the state on every cell under the unit's footprint.
    virtual void SetCellState(const ICombatUnit& unit, MapCellEffectType effect, float time, std::int32_t value,
                              Combater identity, std::int32_t targetCamp) = 0;
    // Sets the state on the cells of the area that pass `condition`.
    virtual void SetCellState(const glm::vec3& center, float radius, float angle, const glm::vec3& angledir,
                              MapCellEffectType effect, float time, std::int32_t value, Combater identity,
                              std::int32_t targetCamp, CellAreaShape shape, const CellCondition& condition,
                              const CellCallback& callback) = 0;
    // Whether the cell currently holds the state.
    virtual bool HasCellState(std::int32_t x, std::int32_t y, MapCellEffectType effect) const = 0;
};

} // namespace KV
