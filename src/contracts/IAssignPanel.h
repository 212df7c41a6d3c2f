#pragma once
#include <cstdint>

namespace KV {

class WQUIPage;

// What the battle input controller asks of the battle page's assign panel (UIBattle).
// A service of the start (KV::Services).
class IAssignPanel {
public:
    virtual ~IAssignPanel() = default;

    // The battle page when shown, else none.
    virtual WQUIPage* FindBattleHud() = 0;
    // The assign panel moved out of the way of a drag, and back in.
    virtual void MoveOutAssignPanel() = 0;
    virtual void MoveInAssignPanel() = 0;
    // The page's assign state (1: the panel is open), -1 without the page.
    virtual std::int32_t CurAssignState() = 0;
};

} // namespace KV
