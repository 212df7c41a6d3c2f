#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/hub/AFlow.h"
#include "core/hub/qo_Timer.h"
#include "engine/scene/AsyncOperation.h"

namespace KV {

// The first flow: loads scene "Main", ramps the overlay, then decides where the
// start leads: the lobby once the first-entry counter is set, otherwise a first
// battle (a new run with the default line-up, or the saved one).
class InitProcess : public AFlow {
public:
    static inline const std::string SceneName = "Main";
    static inline const std::string FirstEnterKey = "FirstEnter";
    static constexpr float SceneProgressTime = 10.f;
    static constexpr float RampTime = 1.5f;

    InitProcess() : AFlow(GameState::InitFlow) {}

    void OnEnter() override;
    void OnExit() override {}

    // The default line-up text: each default unit id and "_", then the hero id (the
    // last default id whose record is a hero creature, or -1).
    static std::string DefaultLineUp();

private:
    void OnSceneLoaded();
    void Decide();
    bool ReadyToDecide();
    // The configuration tables that failed to load: the start stops, as the game
    // cannot run without them.
    void StopForTables(const std::vector<std::string>& failed);

    std::shared_ptr<engine::AsyncOperation> load_;
    qo_Timer::Handle progress_;
    float rampStart_ = 0.f;
    float rampFrom_ = 0.f;
    float sceneProgress_ = 0.f;
    bool waitReported_ = false;
    bool stopped_ = false;
    bool sceneLineWritten_ = false;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

} // namespace KV
