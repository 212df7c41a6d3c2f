#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace KV {

struct EquipVO;
struct LevelVO;

// One equipment item the player owns, shared between the equipment pool, the heroes'
// slots and the screens. ToHero lists the heroes wearing it; a new item holds exactly
// [-1] until it is first worn, an item taken off holds an empty list.
struct EquipObj {
    static constexpr std::int32_t NewMark = -1;

    std::uint64_t InstanceID = 0;
    std::int32_t EquipID = 0;
    std::int32_t Quality = 0;
    std::int32_t Level = 0;
    std::vector<std::int32_t> ToHero;

    // The record of its id and quality, or none.
    const EquipVO* GetVO() const;
    // The row of its level in its record's level group (an empty row without one).
    const LevelVO& GetLevelData() const;
    bool isEquipped() const;
    bool IsNew() const;
    // A new item is no longer new.
    void Touch();
    void PlugTo(std::int32_t unit);
    void UnWeapon(std::int32_t uid);
    bool IsPlugToWeapon(std::int32_t plugToUnit) const;
    // Below both the furthest world's item level cap and its group's highest level,
    // with the fragments and the coin of the step on hand.
    bool CanBeLevelUp() const;
    // One level up, never past its group's highest level.
    void LevelUp();
    bool CanBeUpgrade() const;
    bool Updateable() const { return IsNew() || CanBeLevelUp(); }
    // Same values and the same heroes in any order.
    bool Equal(const EquipObj* obj) const;
    // The heroes as stored: the ids joined by "|".
    std::string HeroText() const;
};

} // namespace KV
