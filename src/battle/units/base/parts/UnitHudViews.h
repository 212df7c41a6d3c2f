#pragma once
#include <glm/vec2.hpp>

#include <cstdint>

namespace KV {

class AUnit;

// A unit's star view and plug-slot view, shown through the installed unit HUD views;
// without them, or without the view asked for, the unit shows none.
class UnitHudViews {
public:
    // The plug slots a unit has.
    static constexpr std::int32_t PlugSlots = 4;

    explicit UnitHudViews(const AUnit& unit) : unit_(unit) {}

    void ShowStarUI();
    void HideStarUI();
    bool IsShowStarUI() const { return starShown_; }
    // Keeps the star view at the HUD anchor.
    void FollowStarUI();
    // The HP bar's size by strength: 11 high; 100 wide for a boss, else 30, 45 or 60
    // by the world's HP thresholds.
    glm::vec2 GetHPIconSize() const;

    bool IsShowPlugSlot() const { return IsShowPlugSlot_; }
    void ShowPlugSlotView();
    void HidePlugSlotView();
    // Lights as many slots as the unit has plugged components.
    void RefreshPlugSlotView();
    // The view stands under the unit's root, lowered by the hit radius (twice for flyers).
    void FollowPlugSlotView();

private:
    const AUnit& unit_;
    bool starShown_ = false;
    bool IsShowPlugSlot_ = false;
};

} // namespace KV
