#pragma once
#include <memory>

#include "contracts/IDeployHeroSheet.h"

namespace KV {

// The deploy page's hero sheet: a HeroSheet bound to the page's widgets on first use
// and again when the page was built anew, filled for the chosen hero.
class DeployHeroSheet final : public IDeployHeroSheet {
public:
    DeployHeroSheet();
    ~DeployHeroSheet() override;

    void FillHeroSheet(engine::GameObject& sheet, const UnitVO& hero) override;

    // The sheet and the widgets it is bound to.
    struct Bound;

private:
    // Shared with the sheet's callbacks, which hold it weakly.
    std::shared_ptr<Bound> bound_;
};

} // namespace KV
