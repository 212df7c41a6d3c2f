#pragma once
#include <cstdint>
#include <string>

#include "contracts/Combater.h"
#include "engine/scene/Math.h"
#include "engine/tween/Ease.h"

namespace KV {

class AUnit;
class ASkill;
struct UnitInterActiveObject;

// The hits, heals and the HP bar that buildings (towers, walls, ice) show over
// themselves. Main thread only.
struct BuildingHud {
    static constexpr const char* HpTag = "HudHp";

    // The buildings' hit: the damage scaled by both sides' corrections, the unit base's
    // step, the hit points lowered, the negated damage shown at `at` with the tag. The
    // unit's Damage calls it and passes its own flag: ApplyHit runs the base step through
    // the unit's Damage again, which then only forwards to the base. True when this hit
    // took the unit out of life and its state is neither Die nor Dead.
    static bool Hit(AUnit& unit, bool& inHit, std::int32_t damage, const UnitInterActiveObject* attach,
                    const ASkill* skill, const engine::Vector3& at, const char* tag);
    // The heal of the unit base with the healed amount shown at `at`.
    static void Recover(AUnit& unit, std::int32_t value, const engine::Vector3& at);

    // The bar of a building: made the first time its hit points are below the maximum,
    // then filled by their ratio. `levelBadge` sets the level sprite and text.
    class HpBar {
    public:
        void OnHpChanged(AUnit& unit, bool levelBadge);
        // Hands the bar back to the HUD.
        void Recycle(AUnit& unit);
        bool Shown() const { return shown_; }

    private:
        void Create(AUnit& unit, bool levelBadge);
        bool shown_ = false;
    };
};

} // namespace KV
