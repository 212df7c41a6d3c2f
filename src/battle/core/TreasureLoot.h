#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace KV {

class Reward;

// Loot that treasure units report during a fight: per loot kind the values in the
// order reported, the kinds in the order first reported. A won fight turns it into
// rewards; a lost fight drops it, so that it is never paid out with a later win.
class TreasureLoot {
public:
    static constexpr std::int32_t RewardGroupKind = 99;
    static constexpr std::int32_t BattleStarKind = 2;
    using Rewards = std::vector<std::shared_ptr<Reward>>;

    void Add(std::int32_t kind, std::int32_t value);
    bool Empty() const { return !loot_; }
    void Drop() { loot_.reset(); }
    const std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>>* Kinds() const {
        return loot_ ? &*loot_ : nullptr;
    }
    // Appends the loot's rewards to `rewards` and their icons to `icons` and drops the
    // loot: per value of a reward group one roll of its slots, the battle stars summed
    // into one wealth reward (icon 1); other kinds are ignored. False without loot.
    bool Submit(Rewards& rewards, std::vector<std::int32_t>& icons);

private:
    std::optional<std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>>> loot_;
};

} // namespace KV
