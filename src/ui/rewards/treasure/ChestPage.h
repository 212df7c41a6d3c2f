#pragma once
#include "contracts/IChestPage.h"

namespace KV {

// The chest page (UITreasure) as the mall, the settlement and the shortcut popup reach it.
class ChestPage final : public IChestPage {
public:
    void OpenTreasure(const RechargeVO& record) override;
    void OpenStageTreasure(const RechargeVO& chest, Action onClose) override;
    void ShowChestLight(bool show) override;
};

} // namespace KV
