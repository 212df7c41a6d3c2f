/*
 * Sorts the deployable unit ids by role and answers counts and sequences over them. The visits to
 * the three lists go through one shared walk, so the permitted total and the expanded sequence
 * cover the same ids in the same order. How often an id may be placed is asked of the placement
 * object on each call and not stored here.
 */
#include "battle/units/creatures/Troop.h"

#include <algorithm>

#include "contracts/IBattlePlacement.h"
#include "core/helpers/Utils.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/unit/UnitVODictionary.h"

namespace KV {

namespace {
bool Holds(const std::vector<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
std::int32_t Permitted(const IBattlePlacement& placement, std::int32_t id) {
    return placement.QueryUnitSetPermission(id);
}
} // namespace

Troop::Troop(std::int32_t hero, std::vector<std::int32_t> military, std::vector<std::int32_t> buildings,
             std::vector<std::int32_t> delivers)
    : Hero(hero), Military(std::move(military)), Buildings(std::move(buildings)), Delivers(std::move(delivers)) {}

std::int32_t Troop::GetTroopTypeById(std::int32_t id) const {
    // The hero test must come first: the hero's id may also stand in Military and would then be
    // reported as 2.
    if (id == Hero) return 1;
    if (Holds(Military, id)) return 2;
    if (Holds(Buildings, id)) return 3;
    if (Holds(Delivers, id)) return 4;
    return -1;
}

void Troop::ForEach(const std::function<void(std::int32_t)>& action) const {
    // Calling an empty std::function throws, so no action means no visit.
    if (!action) return;
    for (const auto* list : {&Military, &Buildings, &Delivers})
        for (std::int32_t id : *list) action(id);
}

std::int32_t Troop::TroopCount(const IBattlePlacement& placement) const {
    std::int32_t n = 0;
    // An id listed twice is asked for and added twice.
    ForEach([&](std::int32_t id) { n += Permitted(placement, id); });
    return n;
}

std::deque<std::int32_t> Troop::GetAllTroopSequences(const IBattlePlacement& placement) const {
    std::deque<std::int32_t> sequence;
    ForEach([&](std::int32_t id) {
        // Military {7} with 2 permitted and Buildings {9} with 1 give 7, 7, 9; an id with none
        // permitted is left out.
        for (std::int32_t i = Permitted(placement, id); i > 0; --i) sequence.push_back(id);
    });
    return sequence;
}

std::int32_t Troop::GetCount(std::int32_t type) const {
    // These type numbers are not those of GetTroopTypeById: military is 0 here and 2 there.
    switch (type) {
        case 0: {
            const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
            return static_cast<std::int32_t>(std::count_if(Military.begin(), Military.end(), [&](std::int32_t id) {
                return !units.GetUnitVOByID(id).isHeroCreatureUnitVO();
            }));
        }
        case 1: return static_cast<std::int32_t>(Buildings.size());
        case 2: return static_cast<std::int32_t>(Delivers.size());
        default: return 0;
    }
}

void Troop::Clear() {
    Hero = -1;
    Military.clear();
    Buildings.clear();
    Delivers.clear();
}

std::string Troop::ToViewString() const {
    // The builder is a shared string, so it is cleared before use; returning by value copies the
    // text, and later use of the builder does not change it.
    std::string& text = Utils::textBuilder();
    text.clear();
    auto ids = [&](const std::vector<std::int32_t>& list) {
        for (std::int32_t id : list) text.append("-> ").append(std::to_string(id));
    };
    text.append("Hero ->").append(std::to_string(Hero)).append(": Militery ");
    ids(Military);
    text.append(": Buildings ");
    ids(Buildings);
    text.append(": Delivers ");
    ids(Delivers);
    return text;
}

} // namespace KV
