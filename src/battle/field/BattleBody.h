#pragma once
#include <cstdint>

#include "contracts/IBattleBody.h"
#include "contracts/IBattleManager.h"

namespace KV {

// The body of one fight, made by its manager: the fight's random stream, its id
// counter and its game time, and the manager's roles.
class BattleBody final : public IBattleBody {
public:
    BattleBody(IBattleManager& manager, IBattleModel* run, std::uint64_t seed);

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
    std::uint64_t lastId_ = 0;
    double time_ = 0.0;
};

} // namespace KV
