/*
 * Turns a unit record into a tower of a concrete class and releases those towers class by class.
 * Build serves callers that hold the general factory and forwards to BuildCannon, whose switch on
 * Subclass picks the class for Make.
 */
#include "battle/units/buildings/TowerFactory.h"

#include "battle/units/buildings/AAtkTower.h"
#include "battle/units/buildings/AAuraTower.h"
#include "battle/units/buildings/ACureTower.h"
#include "battle/units/buildings/ASpecialTower.h"

namespace KV {

ATower* TowerFactory::BuildCannon(const UnitVO& unitVO, const BeforeInit& beforeInitCallback) {
    switch (unitVO.Subclass) {
        case 0: return Make<Cannon>(unitVO, beforeInitCallback);
        case 1: return Make<RestorationCrystal>(unitVO, beforeInitCallback);
        case 2: return Make<InvincibleAura>(unitVO, beforeInitCallback);
        case 3: return Make<FireDragonAura>(unitVO, beforeInitCallback);
        case 5: return Make<Mortar>(unitVO, beforeInitCallback);
        case 6: return Make<FireCannon>(unitVO, beforeInitCallback);
        // Subclass 4 also ends here, so a caller has to handle null.
        default: return nullptr;
    }
}

AUnit* TowerFactory::Build(const UnitVO& vo, const BeforeInit& beforeInit) { return BuildCannon(vo, beforeInit); }

// The list here and the one in Release match the classes in BuildCannon; a class added there
// belongs in both, or its towers are left out of the release.
void TowerFactory::ReleaseCache() {
    ReleaseCacheOf<Cannon>();
    ReleaseCacheOf<RestorationCrystal>();
    ReleaseCacheOf<InvincibleAura>();
    ReleaseCacheOf<FireDragonAura>();
    ReleaseCacheOf<Mortar>();
    ReleaseCacheOf<FireCannon>();
}

void TowerFactory::Release() {
    ReleaseOf<Cannon>();
    ReleaseOf<RestorationCrystal>();
    ReleaseOf<InvincibleAura>();
    ReleaseOf<FireDragonAura>();
    ReleaseOf<Mortar>();
    ReleaseOf<FireCannon>();
}

} // namespace KV
