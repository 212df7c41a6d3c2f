#pragma once
#include "contracts/ISettlementPage.h"

namespace KV {

// The settlement page (UISettlement). It settles the current battle's type; it is
// shown and filled at once, so it reads the run before the battle ends it.
class SettlementPage final : public ISettlementPage {
public:
    bool ShowSettlement(bool won) override;
};

} // namespace KV
