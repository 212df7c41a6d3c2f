/*
 * Maps a game state to a jump to its flow class. A value outside the three cases matches nothing,
 * so no jump is made.
 */
#include "app/flows/FlowJumps.h"

#include "app/flows/BattleProcess.h"
#include "app/flows/InitProcess.h"
#include "app/flows/LobbyProcess.h"
#include "core/hub/FlowProcess.h"

namespace KV {

void FlowJumps::JumpTo(GameState state) {
    switch (state) {
    case GameState::InitFlow: FlowProcess::Jump<InitProcess>(); return;
    case GameState::LobbyFlow: FlowProcess::Jump<LobbyProcess>(); return;
    case GameState::BattleFlow: FlowProcess::Jump<BattleProcess>(); return;
    }
}

} // namespace KV
