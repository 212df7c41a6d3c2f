#pragma once
#include <cstdint>
#include <string>

#include "contracts/Combater.h"
#include "contracts/UnitType.h"

namespace KV {

class IBattleBody;
struct MagicVO;
struct UnitVO;

// What the libraries below the units see of a battle unit. The unit base of the
// units library implements it; a unit is owned by its kind's pool, never through
// this interface.
class IUnit {
public:
    virtual ~IUnit() = default;

    // The fight the unit was built for, or none (a unit a page shows).
    virtual IBattleBody* Fight() const = 0;
    // The unit's own copy of its unit record.
    virtual const UnitVO& VO() const = 0;
    virtual UnitType UType() const = 0;
    // The unit's side.
    virtual Combater Side() const = 0;

    // Takes the unit off the field without returning it to its pool: buff triggers
    // off, state None, scene object inactive.
    virtual void Hook() = 0;
    // The unit's save text and its reader.
    virtual std::string ToSaveValue() const = 0;
    virtual void FromSaveValue(const std::string& value) = 0;

    // Applies (withdraws) a run magic; applying the same magic twice applies it twice.
    virtual void AttachMagic(const MagicVO& magicVO) = 0;
    virtual void DetachMagic(const MagicVO& magicVO) = 0;
    // Adds a buff by its id on behalf of `atker` (may be none); ends the unit's buffs
    // of that id.
    virtual void AddBuff(std::int32_t buffId, IUnit* atker) = 0;
    virtual void RemoveBuff(std::int32_t buffId) = 0;
    // Switches the unit to the record of its next level; nothing without one.
    virtual void LevelUP() = 0;
};

} // namespace KV
