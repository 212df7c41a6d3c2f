#pragma once
#include <memory>
#include <string>

#include "core/hub/AFlow.h"
#include "engine/scene/AsyncOperation.h"

namespace KV {

class IBattleModel;

// One battle of the current battle model: loads the battle set for the save's
// battlefield theme and scene "Battle", then starts the battle; on exit ends it,
// saves the records and releases the scene objects and the set.
class BattleProcess : public AFlow {
public:
    static inline const std::string SceneName = "Battle";
    static constexpr std::int32_t LoadingTextID = 940001;

    BattleProcess() : AFlow(GameState::BattleFlow) {}

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    bool IsLoadingScene() const { return loadingOperate != nullptr; }

private:
    void OnSetLoaded();
    void OnSceneLoaded();
    static IBattleModel* CurrentBattle();

    std::shared_ptr<engine::AsyncOperation> loadingOperate;
    // The theme and music of the battle when no battle model holds them.
    std::int32_t massifType_ = 0;
    std::string music_;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

} // namespace KV
