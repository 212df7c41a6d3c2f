#pragma once
#include <functional>

namespace KV {

// What the battle asks of its result page (UIBattle) at the fight's start and end. A
// service of the start (KV::Services).
class IBattleResultPage {
public:
    using Action = std::function<void()>;

    virtual ~IBattleResultPage() = default;
    // The fight: the page shown and reset.
    virtual void OnBattleUI() = 0;
    // The win and fail panels, each with the callback of its closing (the fail panel
    // reads its cause from the node).
    virtual void OnWin(Action callback) = 0;
    virtual void OnFail(Action callback) = 0;
    // After the win panel: the deploy page and the result page closed.
    virtual void CloseResultPages() = 0;
};

} // namespace KV
