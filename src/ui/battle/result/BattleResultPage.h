#pragma once
#include "contracts/IBattleResultPage.h"

namespace KV {

// The battle's result page (UIBattle), shown (and built on its first showing) when it
// is not up yet.
class BattleResultPage final : public IBattleResultPage {
public:
    void OnBattleUI() override;
    void OnWin(Action callback) override;
    void OnFail(Action callback) override;
    void CloseResultPages() override;
};

} // namespace KV
