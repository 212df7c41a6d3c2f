#pragma once
#include <memory>

#include "contracts/IUnitProgression.h"
#include "core/hub/ASingleton.h"

namespace KV {

// Where battle units find the player's progression: the start-up registers the
// progression library's implementation here.
class UnitProgression : public TSingleton<UnitProgression> {
public:
    void Register(std::unique_ptr<IUnitProgression> progression) { registered = std::move(progression); }
    // The registered progression, or one that changes nothing (looking does not
    // register the service).
    static const IUnitProgression& Get();

private:
    std::unique_ptr<IUnitProgression> registered;
};

} // namespace KV
