/*
 * Drives a unit's star and plug-slot views through the presentation service, which knows each view
 * by the unit's UniqueID. Two flags remember which views were shown; hiding, refreshing the slots
 * and following the star do nothing to the service while their flag is false. GetHPIconSize stands
 * apart and only computes a size.
 */
#include "battle/units/base/parts/UnitHudViews.h"

#include "battle/combat/CombatBattle.h"
#include "battle/units/base/AUnit.h"
#include "contracts/IBattlePresentation.h"
#include "contracts/Services.h"
#include "engine/scene/Transform.h"

namespace KV {

void UnitHudViews::ShowStarUI() {
    // Without a star view to give, the unit shows none.
    if (!Services::Get<IBattlePresentation>().ShowStar(unit_.UniqueID(), unit_.StarLevel)) return;
    // Has to be set before FollowStarUI, which returns at once while the flag is false.
    starShown_ = true;
    FollowStarUI();
}

void UnitHudViews::HideStarUI() {
    if (starShown_) Services::Get<IBattlePresentation>().HideStar(unit_.UniqueID());
    starShown_ = false;
}

void UnitHudViews::FollowStarUI() {
    engine::Transform* anchor = unit_.HudPoint();
    if (!starShown_ || !anchor) return;
    Services::Get<IBattlePresentation>().PlaceStar(unit_.UniqueID(), anchor->position());
}

glm::vec2 UnitHudViews::GetHPIconSize() const {
    constexpr float Height = 11.f;
    const UnitVO& vo = unit_.VO();
    if (vo.Boss == 1) return {100.f, Height};
    IBattleBody* fight = unit_.Fight();
    if (!fight) return {30.f, Height};
    const std::vector<std::int32_t>& levels = fight->Units().HpLevelVals();
    if (levels.empty()) return {30.f, Height};
    // Live HP counts once the unit has attributes, the record's HP before that. With thresholds
    // 100 and 500, an HP of 99 gives 30, 100 gives 45 and 500 gives 60; with a single threshold
    // nothing goes above 45.
    const std::int32_t hp = unit_.Attributes().Has() ? unit_.Attributes().Cur().HP() : vo.HP;
    if (hp < levels[0]) return {30.f, Height};
    if (levels.size() < 2 || hp < levels[1]) return {45.f, Height};
    return {60.f, Height};
}

void UnitHudViews::ShowPlugSlotView() {
    // Raised before RefreshPlugSlotView, which would otherwise skip lighting the slots just shown.
    IsShowPlugSlot_ = true;
    Services::Get<IBattlePresentation>().ShowPlugSlots(unit_.UniqueID());
    RefreshPlugSlotView();
}

void UnitHudViews::HidePlugSlotView() {
    if (IsShowPlugSlot_) Services::Get<IBattlePresentation>().HidePlugSlots(unit_.UniqueID());
    IsShowPlugSlot_ = false;
}

void UnitHudViews::RefreshPlugSlotView() {
    if (!IsShowPlugSlot_) return;
    Services::Get<IBattlePresentation>().LightPlugSlots(unit_.UniqueID(), unit_.LitPlugSlots(), PlugSlots);
}

void UnitHudViews::FollowPlugSlotView() {
    const UnitVO& vo = unit_.VO();
    // A hit radius of 1.5 lowers the view by 1.5, or by 3 for a flyer. Unlike FollowStarUI, this
    // places the view without checking the shown flag.
    const float drop = vo.isFlyCreatureUnitVO() ? 2.f * vo.HitRadius : vo.HitRadius;
    Services::Get<IBattlePresentation>().PlacePlugSlots(unit_.UniqueID(), unit_.Position() - glm::vec3(0.f, drop, 0.f));
}

} // namespace KV
