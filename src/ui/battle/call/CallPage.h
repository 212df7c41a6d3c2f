#pragma once
#include "contracts/ICallPage.h"

namespace KV {

// The call-troop popup (UIBattleSetter_Call) as the battle input controller reaches it.
class CallPage final : public ICallPage {
public:
    bool CallPageShown() override;
    void RefreshCallPage(const IBattleController::CallUnitList& offer, bool reset) override;
    void CloseCallPage() override;
};

} // namespace KV
