#pragma once
#include <cstdint>
#include <map>
#include <utility>

#include "contracts/IBattleBody.h"
#include "contracts/IBattleManager.h"

namespace KV {

// The body of one fight, made by its manager: the fight's random stream, its id
// counter and its game time, and the manager's roles.
class BattleBody final : public IBattleBody {
public:
    // The first unique id of a fight's objects: far above the process's ids, so that a
    // fight's id never meets a page's or a widget's.
    static constexpr std::uint64_t FirstUniqueId = 1'000'000'000'000ull;
    // The ids one fight can give out. Every fight's block starts at a round number, so a
    // unit's id ends in the same digits whichever fight of the process it is (the
    // creatures' search pacing reads the last digit): a run started again from its save
    // fights as the run that went on.
    static constexpr std::uint64_t IdsPerFight = 100'000'000ull;
    BattleBody(IBattleManager& manager, IBattleModel* run, std::uint64_t seed);

    // A new fight of `node` in `world` begins: the stream starts afresh from the fight's
    // seed, the time from 0, and the ids from a block of their own (units that stay from
    // the last fight, a base or a building, keep theirs and never meet a new one).
    void BeginFight(IBattleModel* run, std::int32_t world, std::int32_t node);

    // The seed of a fight: a stable mix of the run's seed, the world, the node and the
    // how-manieth fight of that node it is (0 for the first), the same on every machine.
    static std::uint64_t FightSeed(std::uint64_t runSeed, std::int32_t world, std::int32_t node, std::int32_t fight);

    RandomStream& Random() override { return random_; }
    std::uint64_t NextUniqueId() override { return ++lastId_; }
    double Time() const override { return time_; }
    // Moves the fight's game time on.
    void Advance(double seconds) { time_ += seconds; }

    IBattleModel* Run() const override { return run_; }
    // The run the fight belongs to, given by the battle model that takes the manager.
    void JoinRun(IBattleModel* run) { run_ = run; }
    IBattleManager& Life() override { return manager_; }
    IBattleUnits& Units() override { return manager_; }
    IBattlePlacement& Placement() override { return manager_; }
    IBattleModifiers& Modifiers() override { return manager_; }
    IBattleGrid& Grid() override { return manager_; }
    IBattleWaves& Waves() override { return manager_; }
    IBattleMapView& MapView() override { return manager_; }
    IBattleLoot& Loot() override { return manager_; }

private:
    IBattleManager& manager_;
    IBattleModel* run_;
    RandomStream random_;
    std::uint64_t lastId_ = FirstUniqueId - 1;
    double time_ = 0.0;
    // The fights begun so far, and per world and node.
    std::uint64_t fights_ = 0;
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> fightsOfNode_;
};

} // namespace KV
