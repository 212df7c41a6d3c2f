#pragma once
#include <functional>

#include "core/hub/ASingleton.h"

namespace KV {

struct RechargeVO;

// The chest page (UITreasure) lives in a library above the lobby's: it fills this in
// at start. While it is empty the mall shows the page by name, which says once that
// the page is not there yet.
class TreasureLinks : public TSingleton<TreasureLinks> {
public:
    // Shows the chest page with the mall record to open (UITreasure.SetProfiyValue
    // with no close callback, then ReadyOpenTreasure).
    std::function<void(const RechargeVO& record)> OpenTreasure;
};

} // namespace KV
