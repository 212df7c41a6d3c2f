/*
 * Exposes unit actions as commands, each handing its arguments to the unit's own method or
 * property.
 */
#include "battle/units/base/AUnit.h"

namespace KV {

void AUnit::CommandMount(AUnitComponent* component, bool isSpecialPlus, bool refreshEdit, bool addOrRemoveEdit) {
    MountUnitComponent(component, isSpecialPlus, refreshEdit, addOrRemoveEdit);
}

void AUnit::CommandUnMount(AUnitComponent* component, bool refreshEdit, bool addOrRemoveEdit) {
    UnMountUnitComponent(component, refreshEdit, addOrRemoveEdit);
}

// Writes the hit points directly, without the scaling, triggers and Hit signal of ApplyHit.
void AUnit::CommandShowHP(std::int32_t hp) { ChangeAttr().ViewHPValue.SetProperty(hp); }
void AUnit::CommandPrepareLevelUp() { PrepareLevelUP(); }
void AUnit::CommandLevelUp() { LevelUP(); }

void AUnit::CommandHide() { Hide(); }
void AUnit::CommandShowBody(bool shown) { SetSceneActive(shown); }
void AUnit::CommandMoveTo(const glm::vec3& position) { SetActorPosition(position); }
// Parking only moves the unit to FarParking; it does not switch its scene object off as
// CommandShowBody(false) does.
void AUnit::CommandPark() { SetActorPosition(glm::vec3(FarParking)); }
// Only creatures carry edit effects (ACreature overrides this).
void AUnit::CommandRedoEdits() {}

} // namespace KV
