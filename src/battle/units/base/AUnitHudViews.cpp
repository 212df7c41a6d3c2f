/*
 * Asks the installed IUnitHud to show, hide and move a unit's star view, and picks the size of the
 * unit's HP icon. starShown_ is set once the views accept the star, so hiding and following ask
 * nothing of them for a unit that has none.
 */
#include "battle/combat/CombatBattle.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/IUnitHud.h"
#include "engine/scene/Transform.h"

namespace KV {

void AUnit::ShowStarUI() {
    // Without the views, or without their star view, the unit shows none.
    IUnitHud* hud = IUnitHud::Installed();
    if (!hud || !hud->ShowStar(UniqueID(), StarLevel)) return;
    starShown_ = true;
    FollowStarUI();
}

void AUnit::HideStarUI() {
    if (starShown_)
        if (IUnitHud* hud = IUnitHud::Installed()) hud->HideStar(UniqueID());
    starShown_ = false;
}

void AUnit::FollowStarUI() {
    if (!starShown_ || !hudTF_) return;
    if (IUnitHud* hud = IUnitHud::Installed()) hud->PlaceStar(UniqueID(), hudTF_->position());
}

glm::vec2 AUnit::GetHPIconSize() const {
    constexpr float Height = 11.f;
    if (vo_.Boss == 1) return {100.f, Height};
    const IBattleManager* manager = CombatBattle::Manager();
    if (!manager) return {30.f, Height};
    const std::vector<std::int32_t>& levels = manager->HpLevelVals();
    if (levels.empty()) return {30.f, Height};
    const std::int32_t hp = hasAttr_ ? curAttr_->HP() : vo_.HP;
    // With levels 100 and 300, 99 HP gives width 30, 100 gives 45 and 300 gives 60. With one level
    // alone, everything from it upwards gives 45.
    if (hp < levels[0]) return {30.f, Height};
    if (levels.size() < 2 || hp < levels[1]) return {45.f, Height};
    return {60.f, Height};
}

} // namespace KV
