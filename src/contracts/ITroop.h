#pragma once
#include <cstdint>
#include <functional>

namespace KV {

// The player's line-up of a battle as the libraries below the units see it.
class ITroop {
public:
    virtual ~ITroop() = default;

    // Calls the action with every unit id of the military, building and deliver
    // lists, in that order; the hero field itself is not visited.
    virtual void ForEach(const std::function<void(std::int32_t)>& forEveryTroopAction) const = 0;
};

} // namespace KV
