#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <vector>

#include "contracts/Combater.h"
#include "contracts/UnitType.h"

namespace engine {
class Transform;
} // namespace engine

namespace KV {

class AUnit;
class AUnitComponent;
class IUnit;
struct UnitVO;
enum class TriggerType : std::int32_t;

// What the unit pages read of a unit: its record, side, level, current attributes,
// component slots and where it stands (for placing a popup over it). Every unit
// implements it; a page keeps one to show a unit and never changes the unit through
// it. Main thread only.
class IUnitReadout {
public:
    // The unit's current attributes at the time of the read (after its components,
    // buffs and magics).
    struct Attributes {
        std::int32_t HP = 0;
        std::int32_t CurHP = 0;
        std::int32_t Atk = 0;
        std::int32_t AtkCount = 0;
        std::int32_t MoveSpeed = 0;
        std::int32_t MaxComponentNum = 0;
        float RangeMin = 0.f;
        float RangeMax = 0.f;
        float RangeValue = 0.f;
        float AtkCD = 0.f;
    };

    virtual ~IUnitReadout() = default;

    // The readout of a built unit, or of a unit behind its lower interface; none for none
    // (and for an IUnit that is not a battle unit).
    static const IUnitReadout* Of(const AUnit* unit);
    static const IUnitReadout* Of(const IUnit* unit);
    // The lower interface of a built unit, for a page that holds the unit the factory
    // gave without knowing its class (to hand it to the manager or a sheet).
    static IUnit* UnitOf(AUnit* unit);

    // --- record and state ---
    // The unit's own copy of its unit record.
    virtual const UnitVO& ReadRecord() const = 0;
    // The record of the unit's next level; none at the top level (or before the unit
    // prepared it).
    virtual const std::optional<UnitVO>& ReadNextRecord() const = 0;
    virtual UnitType ReadType() const = 0;
    virtual Combater ReadSide() const = 0;
    virtual std::int32_t ReadStarLevel() const = 0;
    // The born point of an enemy placed by the stage; 0 for others.
    virtual std::int32_t ReadBornPoint() const = 0;

    // --- attributes ---
    // All zero for a unit without attributes.
    virtual Attributes ReadAttributes() const = 0;
    // The attributes of the next level's record over the unit's current changes; none
    // without a next record (see ReadNextRecord) or attributes.
    virtual std::optional<Attributes> ReadNextLevelAttributes() const = 0;
    // The component slots of the unit's current attributes.
    virtual std::int32_t ReadComponentSlots() const = 0;
    // True when the unit holds a buff trigger of that kind.
    virtual bool ReadHasTrigger(TriggerType triggerType) const = 0;

    // --- components ---
    virtual const std::vector<AUnitComponent*>& ReadMountedComponents() const = 0;
    // The battle's preset component ids for the unit's record id; none without a battle
    // or entry.
    virtual const std::vector<std::int32_t>* ReadPresetComponentIds() const = 0;
    virtual std::int32_t ReadPresetComponentCount() const = 0;

    // --- where it stands ---
    virtual glm::vec3 ReadPivotPosition() const = 0;
    // The anchor of the unit's HUD views; none without a scene object.
    virtual engine::Transform* ReadHudAnchor() const = 0;
};

} // namespace KV
