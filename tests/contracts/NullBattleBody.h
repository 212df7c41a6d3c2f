#pragma once
#include "NullBattleGrid.h"
#include "NullBattleLoot.h"
#include "NullBattleMapView.h"
#include "NullBattleModifiers.h"
#include "NullBattlePlacement.h"
#include "NullBattleUnits.h"
#include "NullBattleWaves.h"
#include "contracts/IBattleBody.h"

namespace KV::doubles {

// The body of a fake fight: a fixed-seed stream, its own ids, no time, the run it joined, the
// given life cycle, and one object per role. Each role is a null double of its own
// until a test points it at its fake (`body.grid = &grid`).
class NullBattleBody final : public IBattleBody {
public:
    explicit NullBattleBody(IBattleManager& life) : life_(life) {}
    NullBattleBody(const NullBattleBody&) = delete;
    NullBattleBody& operator=(const NullBattleBody&) = delete;

    RandomStream& Random() override { return random_; }
    std::uint64_t NextUniqueId() override { return ++lastId_; }
    double Time() const override { return 0.0; }
    IBattleModel* Run() const override { return run_; }
    // The run whose battle model holds the fake fight.
    void JoinRun(IBattleModel* run) { run_ = run; }
    IBattleManager& Life() override { return life_; }
    IBattleUnits& Units() override { return *units; }
    IBattlePlacement& Placement() override { return *placement; }
    IBattleModifiers& Modifiers() override { return *modifiers; }
    IBattleGrid& Grid() override { return *grid; }
    IBattleWaves& Waves() override { return *waves; }
    IBattleMapView& MapView() override { return *mapView; }
    IBattleLoot& Loot() override { return *loot; }

private:
    IBattleManager& life_;
    IBattleModel* run_ = nullptr;
    RandomStream random_{1};
    // A fight's ids, as the game's, start far above the process's.
    std::uint64_t lastId_ = 1'000'000'000'000ull - 1;
    NullBattleUnits nullUnits_;
    NullBattlePlacement nullPlacement_;
    NullBattleModifiers nullModifiers_;
    NullBattleGrid nullGrid_;
    NullBattleWaves nullWaves_;
    NullBattleMapView nullMapView_;
    NullBattleLoot nullLoot_;

public:
    IBattleUnits* units = &nullUnits_;
    IBattlePlacement* placement = &nullPlacement_;
    IBattleModifiers* modifiers = &nullModifiers_;
    IBattleGrid* grid = &nullGrid_;
    IBattleWaves* waves = &nullWaves_;
    IBattleMapView* mapView = &nullMapView_;
    IBattleLoot* loot = &nullLoot_;
};

} // namespace KV::doubles
