#pragma once
#include "contracts/IBattleModels.h"

namespace KV {

// The battle models of this build: the normal campaign's (the challenge battle comes
// with a library of its own).
class BattleModels final : public IBattleModels {
public:
    std::unique_ptr<IBattleModel> MakeBattle(BattleType type) override;
    void ResetBattleMap() override;
};

} // namespace KV
