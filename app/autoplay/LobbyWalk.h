#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "app/autoplay/PageTurn.h"

namespace KV {

class UILobby;

// A person's look round the lobby, once a start, before the run: each tab in turn
// (the mall, the level-up lists of troops and of heroes, the challenge tab, locked or
// not, the settings), a troop's detail panel, the hero's sheet and the equipment bag,
// the challenge's tips, the language list, the farm's barn, the daily gifts (each one
// ready is taken), the stage chest of the world tab, the boards of the wealth bar
// (stamina, coins, diamonds); then back on the world tab. Every step is a tap on the control a person
// would use; a step whose control does not show (a locked mall, a list without cards)
// is left out. The pages it opens are left by their own handlers.
class LobbyWalk {
public:
    LobbyWalk();
    // Its steps hold the walk itself.
    LobbyWalk(const LobbyWalk&) = delete;
    LobbyWalk& operator=(const LobbyWalk&) = delete;
    // The next tap of the walk; Pass once it is over.
    PageTurn Next(UILobby& lobby);
    bool Done() const { return next_ >= steps_.size(); }

private:
    // A step's move: Pass when it is done (or cannot be made), a turn while it goes on.
    using Step = std::function<PageTurn(UILobby&)>;
    // A tap that ends its step when the finger goes down.
    PageTurn Once(PageTurn turn);
    // The lobby's bottom tab `index`: done once it shows.
    static PageTurn ToTab(UILobby& lobby, int index);

    // What each step is for (the log's words) and the step.
    std::vector<std::pair<const char*, Step>> steps_;
    std::size_t next_ = 0;
    // The step whose turn was last handed out.
    std::size_t tried_ = static_cast<std::size_t>(-1);
};

} // namespace KV
