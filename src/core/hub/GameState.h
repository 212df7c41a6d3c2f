#pragma once

namespace KV {

// The top-level flows.
enum class GameState { InitFlow = 0, LobbyFlow = 1, BattleFlow = 2 };

} // namespace KV
