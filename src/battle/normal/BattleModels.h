#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "contracts/IBattleModels.h"

namespace KV {

// The battle models of this build: the normal campaign's, and those of the other
// battle types the app adds (each battle type comes with a library of its own).
class BattleModels final : public IBattleModels {
public:
    using Maker = std::function<std::unique_ptr<IBattleModel>()>;

    // `runSeed`: the run's seed, handed to every model made (the fights' streams); a
    // test's models play seed 0.
    explicit BattleModels(std::uint64_t runSeed = 0) : runSeed_(runSeed) {}

    // Makes the models of `type` with `maker` (the normal battle's cannot be replaced).
    void Add(BattleType type, Maker maker);
    std::unique_ptr<IBattleModel> MakeBattle(BattleType type) override;
    void ResetBattleMap() override;

private:
    std::map<BattleType, Maker> makers_;
    std::uint64_t runSeed_;
};

} // namespace KV
