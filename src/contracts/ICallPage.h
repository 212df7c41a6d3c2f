#pragma once
#include "contracts/IBattleController.h"

namespace KV {

// What the battle input controller asks of the call-troop page (UIBattleSetter_Call).
// A service of the start (KV::Services).
class ICallPage {
public:
    virtual ~ICallPage() = default;

    virtual bool CallPageShown() = 0;
    // The shown page's offer redrawn (`reset`: from its first entry).
    virtual void RefreshCallPage(const IBattleController::CallUnitList& offer, bool reset) = 0;
    virtual void CloseCallPage() = 0;
};

} // namespace KV
