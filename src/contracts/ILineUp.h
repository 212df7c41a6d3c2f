#pragma once
#include <cstdint>
#include <vector>

namespace KV {

// The lists of the player's line-up of a battle: the hero and the military, building
// and deliver unit ids in the player's order. The units library's line-up implements
// it next to ITroop; the reward offers and the in-run shop read it through the
// battle manager's PlayerTroop.
class ILineUp {
public:
    virtual ~ILineUp() = default;

    // The hero's unit id; -1 when the line-up has no hero.
    virtual std::int32_t HeroId() const = 0;
    virtual const std::vector<std::int32_t>& MilitaryIds() const = 0;
    virtual const std::vector<std::int32_t>& BuildingIds() const = 0;
    virtual const std::vector<std::int32_t>& DeliverIds() const = 0;
};

} // namespace KV
