/*
 * Answers the IUnitReadout calls on a unit, for the most part by forwarding to the unit's own
 * getters. Attributes go out as a plain copy made by Snapshot, so figures a page has read do not
 * follow later changes; the record and the component list go out by reference.
 */
#include "battle/units/base/AUnit.h"

namespace KV {
namespace {

IUnitReadout::Attributes Snapshot(AttributeCurVO& attr) {
    IUnitReadout::Attributes read;
    read.HP = attr.HP();
    read.CurHP = attr.CurHP();
    read.Atk = attr.Atk();
    read.AtkCount = attr.AtkCount();
    read.MoveSpeed = attr.MoveSpeed();
    read.MaxComponentNum = attr.MaxComponentNum();
    read.RangeMin = attr.RangeMin();
    read.RangeMax = attr.RangeMax();
    read.RangeValue = attr.RangeValue();
    read.AtkCD = attr.AtkCD();
    return read;
}

} // namespace

const UnitVO& AUnit::ReadRecord() const { return VO(); }
const std::optional<UnitVO>& AUnit::ReadNextRecord() const { return NextLvVO(); }
UnitType AUnit::ReadType() const { return UType(); }
Combater AUnit::ReadSide() const { return Side(); }
std::int32_t AUnit::ReadStarLevel() const { return StarLevel; }
std::int32_t AUnit::ReadBornPoint() const { return AutoBornID(); }

IUnitReadout::Attributes AUnit::ReadAttributes() const {
    // CurAttr() is reached only when there are attributes; the empty braces give a value with
    // every field at zero.
    if (!HasAttributes()) return {};
    // The current attributes recompute on the first read after a change, so their
    // getters are not const; reading them changes no value.
    return Snapshot(const_cast<AUnit*>(this)->CurAttr());
}

std::optional<IUnitReadout::Attributes> AUnit::ReadNextLevelAttributes() const {
    if (!HasAttributes() || !NextLvVO()) return std::nullopt;
    // Joins the next level's record to the changes the unit carries now, in a local object. Only
    // the copied figures leave this method, and the unit's own record and level stay as they are.
    // The record has to be looked up beforehand, as this read does not prepare it.
    AttributeCurVO next(*NextLvVO(), const_cast<AUnit*>(this)->ChangeAttr());
    return Snapshot(next);
}

std::int32_t AUnit::ReadComponentSlots() const { return MaxComponentNum(); }
bool AUnit::ReadHasTrigger(TriggerType triggerType) const { return IsHasBuffOfType(triggerType); }
const std::vector<AUnitComponent*>& AUnit::ReadMountedComponents() const { return PickedUnitComponents(); }
// A pointer rather than a reference, because there may be no list to give; callers test it before
// use.
const std::vector<std::int32_t>* AUnit::ReadPresetComponentIds() const { return GetAllComponentsIDs(); }
std::int32_t AUnit::ReadPresetComponentCount() const { return OwnBattleManagerPreSetComponentsCount(); }
glm::vec3 AUnit::ReadPivotPosition() const { return PivotPosition(); }
engine::Transform* AUnit::ReadHudAnchor() const { return HudPoint(); }

} // namespace KV
