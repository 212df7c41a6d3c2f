#pragma once
#include "contracts/IAssignPanel.h"

namespace KV {

// The battle page's (UIBattle) assign panel as the battle input controller reaches it.
class AssignPanel final : public IAssignPanel {
public:
    WQUIPage* FindBattleHud() override;
    void MoveOutAssignPanel() override;
    void MoveInAssignPanel() override;
    std::int32_t CurAssignState() override;
};

} // namespace KV
