#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "contracts/IBattlePlacement.h"
#include "contracts/ILineUp.h"
#include "contracts/ITroop.h"

namespace KV {

// The player's line-up of one battle: the unit ids the player may deploy, sorted into
// a hero, fighting creatures, buildings and deliver units. It holds ids only, never
// units; the lists keep their given order and may hold an id more than once. When the
// battle manager builds it from saved permissions the hero's id also stands among the
// military ids, and the operations that skip heroes are written for that case.
// Placement counts come from the fight's placement role the caller hands in. The reward
// offers and the in-run shop read its lists as an ILineUp.
class Troop : public ITroop, public ILineUp {
public:
    // Hero -1 and empty lists.
    Troop() = default;
    Troop(std::int32_t hero, std::vector<std::int32_t> military, std::vector<std::int32_t> buildings,
          std::vector<std::int32_t> delivers);

    // The id's role: 1 the hero, 2 military, 3 building, 4 deliver unit, -1 none (tested in that order).
    std::int32_t GetTroopTypeById(std::int32_t id) const;
    // Every military, then building, then deliver id, in list order; the hero field is not visited.
    void ForEach(const std::function<void(std::int32_t)>& forEveryTroopAction) const override;
    // The placements still permitted for every id of the three lists, summed.
    std::int32_t TroopCount(const IBattlePlacement& placement) const;
    // Every military, building and deliver id, each repeated by its permitted placements.
    std::deque<std::int32_t> GetAllTroopSequences(const IBattlePlacement& placement) const;
    // 0: military ids whose record is not a hero; 1: buildings; 2: deliver units; else 0.
    std::int32_t GetCount(std::int32_t type) const;
    void Clear();
    // "Hero ->5: Militery -> 7-> 8: Buildings : Delivers -> 9"
    std::string ToViewString() const;

    std::int32_t HeroId() const override { return Hero; }
    const std::vector<std::int32_t>& MilitaryIds() const override { return Military; }
    const std::vector<std::int32_t>& BuildingIds() const override { return Buildings; }
    const std::vector<std::int32_t>& DeliverIds() const override { return Delivers; }

    std::int32_t Hero = -1;
    std::vector<std::int32_t> Military;
    std::vector<std::int32_t> Buildings;
    std::vector<std::int32_t> Delivers;
};

} // namespace KV
