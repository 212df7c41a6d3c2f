#include "Boot.h"

#include <filesystem>

#include "Registrations.h"
#include "app/boot/Bootstrap.h"
#include "core/helpers/RandomHelper.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace app {

void PrepareProcess(const AppOptions& options) {
    if (!options.logFile.empty()) engine::log::AddFileSink(options.logFile);
    if (options.seed) KV::RandomHelper::Seed(*options.seed);
    if (!options.dataDir.empty()) engine::Paths::SetPersistentFolder(options.dataDir);
    if (!options.contentDir.empty()) engine::Paths::SetPackagedFolder(options.contentDir);
    engine::Resources::SetRoot(std::filesystem::path(engine::Paths::PackagedFolder()) / "Resources");
    RegisterLibraries();
}

void StartGame() {
    LinkUpperSubsystems();
    engine::GameObject* boot = engine::GameObject::Create("Bootstrap");
    boot->AddComponent<KV::Bootstrap>();
}

} // namespace app
