/*
 * Applies hits and heals to a building and mirrors the result on the HUD. Hit and Recover change
 * the hit points through the unit base and show a number; the bar reacts separately, when the unit
 * passes a hit-point change to HpBar. The unit's id together with HpTag names the bar in every HUD
 * call.
 */
#include "battle/units/buildings/BuildingHud.h"

#include <string>

#include "battle/units/base/AUnit.h"
#include "battle/units/base/HudNumber.h"
#include "contracts/IBattlePresentation.h"
#include "contracts/Services.h"
#include "contracts/UnitInterActiveObject.h"
#include "engine/scene/Transform.h"

namespace KV {

bool BuildingHud::Hit(AUnit& unit, bool& inHit, std::int32_t damage, const UnitInterActiveObject* attach,
                      const ASkill* skill, const engine::Vector3& at, const char* tag) {
    if (inHit) {
        // The nested call made by ApplyHit lands here. The qualified name skips virtual dispatch,
        // so the base step runs without entering the unit's own Damage again.
        unit.AUnit::Damage(damage, attach, skill);
        return false;
    }
    if (!unit.HasAttributes()) return false;
    // The number shows the scaled damage, not the hit points lost: a final of 50 on a unit with 20
    // left still shows -50.
    const std::int32_t final = unit.ScaleDamage(damage, attach);
    inHit = true;
    const bool died = unit.ApplyHit(damage, attach, skill);
    inHit = false;
    HudNumber::Show(std::to_string(-final), at, engine::Ease::Linear, engine::Ease::OutElastic, tag);
    return died;
}

void BuildingHud::Recover(AUnit& unit, std::int32_t value, const engine::Vector3& at) {
    if (!unit.HasAttributes()) return;
    const std::int32_t before = unit.CurHP();
    unit.AUnit::RecoverHP(value);
    // Shows the real change instead of the requested value: a heal of 30 that moves the unit from
    // 90 to 100 shows 10.
    HudNumber::Show(std::to_string(unit.CurHP() - before), at, engine::Ease::Linear, engine::Ease::Linear,
                    HudNumber::TowerRecovery);
}

void BuildingHud::HpBar::OnHpChanged(AUnit& unit, bool levelBadge) {
    if (!unit.HasAttributes()) return;
    AttributeCurVO& attr = unit.CurAttr();
    const std::int32_t maximum = attr.HP();
    const std::int32_t hp = attr.CurHP();
    // A building at full health gets no bar, but one already made is also refilled on the way back
    // to full. With 30 of 120 hit points the ratio is 0.25; a maximum of 0 gives 0 instead of a
    // division by zero.
    if (!shown_ && hp < maximum) Create(unit, levelBadge);
    if (!shown_) return;
    const float ratio = maximum > 0 ? static_cast<float>(hp) / static_cast<float>(maximum) : 0.f;
    Services::Get<IBattlePresentation>().FillBar(unit.UniqueID(), HpTag, ratio);
}

void BuildingHud::HpBar::Create(AUnit& unit, bool levelBadge) {
    // Set before the attach is tried, so a refused bar is not asked for again on every hit-point
    // change; Recycle clears it.
    shown_ = true;
    // Without a bar to give, the building shows none.
    IBattlePresentation& hud = Services::Get<IBattlePresentation>();
    const std::uint64_t owner = unit.UniqueID();
    if (!hud.AttachBar(owner, HpTag, "Face", false)) return;
    hud.DressBuildingBar(owner, HpTag, unit.CombatIdentify(), levelBadge, unit.VO().ID);
    if (engine::Transform* anchor = unit.HudPoint()) hud.PlaceBar(owner, HpTag, anchor->position());
}

void BuildingHud::HpBar::Recycle(AUnit& unit) {
    if (shown_) Services::Get<IBattlePresentation>().RecycleBar(unit.UniqueID(), HpTag);
    shown_ = false;
}

} // namespace KV
