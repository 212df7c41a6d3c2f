#pragma once
#include <glm/vec3.hpp>

#include <cstdint>

namespace KV {

class AUnit;
class AUnitComponent;
class IUnit;

// What the unit pages do to a unit they show: try a component on it and take it off
// again, hide it, stand it somewhere or park it off the field. Every unit implements
// it; a page that only reads a unit keeps its IUnitReadout instead. Main thread only.
class IUnitCommands {
public:
    virtual ~IUnitCommands() = default;

    // The commands of a built unit; none for none.
    static IUnitCommands* Of(AUnit* unit);
    // The built unit behind a unit's lower interface, for a page that keeps the unit it
    // shows; none for none and for an IUnit that is not a battle unit.
    static AUnit* UnitBehind(IUnit* unit);

    // --- components ---
    // Mounts the component (a special plug with `isSpecialPlus`); `refreshEdit` redoes
    // the unit's edit effects, `addOrRemoveEdit` applies the component's own.
    virtual void CommandMount(AUnitComponent* component, bool isSpecialPlus, bool refreshEdit,
                              bool addOrRemoveEdit) = 0;
    virtual void CommandUnMount(AUnitComponent* component, bool refreshEdit, bool addOrRemoveEdit) = 0;
    // Sets the hit points the unit's views show (a sheet puts back what a tried
    // component changed).
    virtual void CommandShowHP(std::int32_t hp) = 0;

    // --- level ---
    // Looks up the record of the next level once (IUnitReadout::ReadNextRecord then gives
    // it), changing nothing else.
    virtual void CommandPrepareLevelUp() = 0;
    virtual void CommandLevelUp() = 0;

    // --- where it stands ---
    virtual void CommandHide() = 0;
    // Turns the unit's scene object on or off (nothing without one).
    virtual void CommandShowBody(bool shown) = 0;
    virtual void CommandMoveTo(const glm::vec3& position) = 0;
    // Stands the unit far off the field (a preview the field must not meet).
    virtual void CommandPark() = 0;

    // --- edits ---
    // Redoes the edit effects its components grant (a creature's; other units have none).
    virtual void CommandRedoEdits() = 0;
};

} // namespace KV
