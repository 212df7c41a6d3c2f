#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/hub/ASingleton.h"

namespace KV {

// What the farm reaches outside its own store: the unit cards and the equipment
// it pays into, the device's local notifications and the lobby's display of a
// harvest. Their owners fill them in when they start. A payout link left empty
// keeps its items in the barn; an empty notification or display link is skipped.
class FarmLinks : public TSingleton<FarmLinks> {
public:
    // LevelSystem.ChangeCard(unit id, cards, entry type).
    std::function<void(std::int32_t unitId, std::int32_t cards, std::int32_t type)> ChangeCard;
    // EquipSystem.PushNewWeapon(weapon id, quality, count).
    std::function<void(std::int32_t weaponId, std::int32_t quality, std::int32_t count)> PushNewWeapon;
    // EquipSystem.Save.
    std::function<void()> SaveEquipment;
    // LevelSystem.Save (the cards paid in).
    std::function<void()> SaveLevels;
    // The device's local notification: id, title, body, delay in seconds.
    std::function<void(std::int32_t id, const std::string& title, const std::string& body, std::int32_t delay)>
        SetLocalNotification;
    std::function<void(std::int32_t id)> CancelLocalNotification;
    // The lobby shows a paid harvest (coins of each record type, unit cards) flying
    // to the wealth bar. Display only: the harvest is credited before it is called.
    std::function<void(const std::vector<std::pair<std::int32_t, std::int32_t>>& records, std::int32_t cards)>
        ShowHarvest;
};

} // namespace KV
