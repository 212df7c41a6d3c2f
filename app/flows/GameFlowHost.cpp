/*
 * Forwards the flows' requests to the game's services and records how the start ended. StopStart
 * only asks for the quit and returns, so its caller must itself stop going on.
 */
#include "app/flows/GameFlowHost.h"

#include <utility>

#include "battle/units/base/UnitFactory.h"
#include "core/hub/ASingleton.h"
#include "core/hub/SingletonHub.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelSystem.h"
#include "progression/lobby/Gift.h"

namespace KV {

GameFlowHost::GameFlowHost(std::function<void()> runOptions, std::uint64_t runSeed)
    : runOptions_(std::move(runOptions)), runSeed_(runSeed) {}

void GameFlowHost::ActivateEquipSystem() { Singleton<EquipSystem>::Dock().Active(); }

void GameFlowHost::SaveGiftsAndLevels() {
    Singleton<Gift>::Dock().Save();
    Singleton<LevelSystem>::Dock().Save();
}

// Leaving a flow disposes the units still out before the scene objects go.
void GameFlowHost::ReleaseUnitFactories() { UnitFactory::Release(); }

void GameFlowHost::ApplyRunOptions() {
    // Calling an empty std::function throws, so a run without options must be tested for here.
    if (runOptions_) runOptions_();
}

void GameFlowHost::StopStart(const std::string& reason) {
    engine::log::Error("Bastion cannot start: {} (content folder {})", reason, engine::Paths::PackagedFolder());
    // This flag is how the run can tell a failed start from an ordinary quit.
    stopped_ = true;
    engine::Application::Instance().RequestQuit();
}

} // namespace KV
