#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace KV {

class IBattleResultPage;
class IFightHud;

// Follows the battles of a run as the screens see them: a battle begins at its
// deployment, its fight at the start, and it ends at the win or fail panel; the
// player units that fell meanwhile are counted. One step after the end (when both
// paths have written their save point) its result line is ready.
class BattleWatch {
public:
    struct Result {
        std::string line;
        std::string stage;  // "world-gate"
        bool won = false;
        bool lastNode = false;  // the run's tree had no node after it
        std::int32_t world = 0;
    };

    BattleWatch();
    ~BattleWatch();
    BattleWatch(const BattleWatch&) = delete;
    BattleWatch& operator=(const BattleWatch&) = delete;

    // After every frame; the result of a battle that ended.
    std::optional<Result> Step();
    bool InBattle() const { return deployed_; }
    bool Fighting() const { return fighting_; }
    // "world-gate" of the battle under way or the last one; "-" before the first.
    std::string Stage() const;
    // The unfinished battle's line when the run ends in its middle; none between battles.
    std::optional<std::string> Unfinished() const;

private:
    void Begin();
    void CountLosses();
    Result Finish();
    std::string SavePoint() const;
    // Why the battle was lost, as its node records it: "time" (with who was left
    // standing: "the hero alone" or "N creatures left"), "base", "no creature", "given up".
    std::string LossCause() const;

    class WatchedHud;
    class WatchedResultPage;

    // The screens' services wrapped while the watch lives (none when they were not
    // installed); the wrapped ones go back at its end.
    WatchedHud* hud_ = nullptr;
    WatchedResultPage* resultPage_ = nullptr;
    bool deployed_ = false;
    bool fighting_ = false;
    bool ended_ = false;
    bool endSeen_ = false;
    bool won_ = false;
    float fightStart_ = 0.f;
    float fightEnd_ = 0.f;
    std::int32_t mapId_ = 0;
    std::int32_t gate_ = 0;
    std::int32_t nodeId_ = 0;
    // The player's units on the field at the last step, by unique id: creature or not.
    std::map<std::uint64_t, bool> playerUnits_;
    int unitsLost_ = 0;
    // The player's creatures on the field at the last step of the fight, the hero among them.
    int creaturesLeft_ = 0;
    bool heroLeft_ = false;
};

} // namespace KV
