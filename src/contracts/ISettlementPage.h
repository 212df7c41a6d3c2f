#pragma once

namespace KV {

// What the battle and its result page ask of the settlement page (UISettlement) at a
// run's end. A service of the start (KV::Services).
class ISettlementPage {
public:
    virtual ~ISettlementPage() = default;
    // Shows the page, settling the current battle as won or lost; false when no page
    // could be shown.
    virtual bool ShowSettlement(bool won) = 0;
};

} // namespace KV
