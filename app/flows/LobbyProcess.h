#pragma once
#include <memory>
#include <string>

#include "core/hub/AFlow.h"

namespace KV {

// The lobby: loads the lobby set and scene "Lobby", shows the lobby pages and the
// home music; on exit saves the gifts, levels and records and releases the set.
class LobbyProcess : public AFlow {
public:
    static inline const std::string SceneName = "Lobby";

    LobbyProcess() : AFlow(GameState::LobbyFlow) {}

    void OnEnter() override;
    void OnContinue() override;
    void OnExit() override;

private:
    void OnSceneLoaded();

    std::shared_ptr<char> life_ = std::make_shared<char>();
};

} // namespace KV
