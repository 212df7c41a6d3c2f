#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace KV {

class IUnit;
class IUnitReadout;
struct UnitSkillVO;

// What the pages read of a hero: its skill list and each skill's record, and a binding
// that tells a view of the skills' cool-downs. The hero implements it. Main thread only.
class IHeroReadout {
public:
    // Told the unit record id, the seconds still to run and the part of the cool-down still to run.
    using CoolDownView = std::function<void(std::int32_t, float, float)>;

    virtual ~IHeroReadout() = default;

    // The hero behind a unit's readout or lower interface; none for none and for
    // every unit that is not a hero.
    static const IHeroReadout* Of(const IUnitReadout* unit);
    static IHeroReadout* Of(IUnitReadout* unit);
    static IHeroReadout* Of(IUnit* unit);

    // The hero's skill ids in the order they were learnt.
    virtual const std::vector<std::int32_t>& ReadSkillList() const = 0;
    // The record of a skill the hero holds; none for another id.
    virtual const UnitSkillVO* ReadSkill(std::int32_t skillId) const = 0;
    // Learns the skill (a sheet outside a battle fills a fresh hero's list from its record).
    virtual void LearnSkill(std::int32_t skillId) = 0;
    // Adds a view of the cool-downs under the binding index.
    virtual void BindCoolDownView(const CoolDownView& view, std::int32_t idx) = 0;
};

} // namespace KV
