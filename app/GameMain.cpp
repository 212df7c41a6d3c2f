#include "GameMain.h"

#include <cmath>
#include <filesystem>

#include "Registrations.h"
#include "core/helpers/RandomHelper.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/SingetonHub.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"

namespace app {

int RunGame(const AppOptions& options) {
    if (!options.logFile.empty()) engine::log::AddFileSink(options.logFile);
    if (options.seed) KV::RandomHelper::Seed(*options.seed);
    if (!options.dataDir.empty()) engine::Paths::SetPersistentFolder(options.dataDir);
    if (!options.contentDir.empty()) engine::Paths::SetPackagedFolder(options.contentDir);
    engine::Resources::SetRoot(std::filesystem::path(engine::Paths::PackagedFolder()) / "Resources");
    RegisterLibraries();

    auto& application = engine::Application::Instance();
    KV::SingetonHub& hub = KV::SingetonHub::Instance();
    KV::Singeton<KV::FlowProcess>::Dock().Active();

    const float step = 1.f / 60.f;
    int frames = -1;
    if (options.frames) frames = *options.frames;
    if (options.seconds) frames = static_cast<int>(std::ceil(*options.seconds / step - 1e-4f));
    if (!options.headless) engine::log::Info("no window backend in this build: running headless");
    if (frames < 0) frames = 60 * 60 * 60;  // an hour of game time without a bound

    engine::log::Info("Bastion starting (headless, {} frames of {:.4f} s)", frames, step);
    for (int i = 0; i < frames && !application.QuitRequested(); ++i) {
        application.Frame(step);
        if (i < 3) {
            engine::log::Info("frame {}: before-update pass {} services, update pass {} services",
                              engine::Time::frameCount(), hub.LastBeforeUpdateCount(), hub.LastUpdateCount());
        }
    }
    application.Quit();
    engine::log::Info("Bastion stopped after {} frames", engine::Time::frameCount());
    KV::SingetonHub::DestroyInstance();
    return 0;
}

} // namespace app
