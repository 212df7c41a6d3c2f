/*
 * Brings a run up in two steps that must come in this order. PrepareProcess settles the seed,
 * folders, resources and registries and installs the flow host; StartGame then reads the seed back
 * from that host, installs and checks the services, and puts the camera and the start-up object in
 * the scene. The seed thus reaches the random helper, the printed line and the services as one
 * value.
 */
#include "Boot.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <utility>

#include "Registrations.h"
#include "app/boot/BattlefieldCamera.h"
#include "app/boot/Bootstrap.h"
#include "app/flows/FlowHost.h"
#include "app/flows/GameFlowHost.h"
#include "data/tables/language/LanguageArea.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "core/helpers/RandomHelper.h"
#include "core/hub/SingletonHub.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace app {

// Without a given seed each call draws a new one, so a caller that needs the value again has to
// store it in options.seed first, as RunGame does. Two draws fill the upper and lower 32 bits.
std::uint64_t RunSeed(const AppOptions& options) {
    if (options.seed) return *options.seed;
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

namespace {

void AddBuiltAtlases() {
    // The sprite atlases' pages: next to the executable in a packaged game, else in the
    // build folder that made them. Without them the sprites show as their colours.
    std::error_code ec;
    for (const std::filesystem::path& folder :
         {std::filesystem::path(engine::Platform::ExecutableFolder()) / "atlas", std::filesystem::path(BASTION_ATLAS_DIR)}) {
        // Looks for the Atlas subfolder but adds its parent as the overlay; the first match wins.
        // With ec passed, a folder that can't be read counts as absent instead of throwing.
        if (std::filesystem::exists(folder / "Atlas", ec)) {
            engine::Resources::AddOverlay(folder);
            return;
        }
    }
    engine::log::Warning("no built sprite atlases in {} (build the \"atlases\" target): the sprites show as colours",
                         BASTION_ATLAS_DIR);
}

} // namespace

KV::GameFlowHost& PrepareProcess(const AppOptions& options) {
    const std::uint64_t seed = RunSeed(options);
    KV::RandomHelper::Seed(seed);
    std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    if (!options.dataDir.empty()) engine::Paths::SetPersistentFolder(options.dataDir);
    if (!options.contentDir.empty()) engine::Paths::SetPackagedFolder(options.contentDir);
    // Reads the packaged folder, so it has to follow the --content-dir override above.
    engine::Resources::SetRoot(std::filesystem::path(engine::Paths::PackagedFolder()) / "Resources");
    AddBuiltAtlases();
    RegisterLibraries();
    // --language holds for this run only: the stored choice is left as it is.
    std::function<void()> applyLanguage;
    if (std::optional<KV::LanguageArea> area = KV::LanguageAreaFromCode(options.language)) {
        // Captures copies, because the flow host keeps this function after the caller's options
        // may be gone. Without a recognised code the host gets an empty function.
        applyLanguage = [area = *area, code = options.language] {
            KV::LanguageVODictionary::Area = area;
            KV::Singleton<KV::LanguageVODictionary>::Dock().UpdateAllText();
            engine::log::Info("Language: {} for this run", code);
        };
    }
    return KV::FlowHost::Install(std::make_unique<KV::GameFlowHost>(std::move(applyLanguage), seed));
}

bool StartGame(const std::function<void()>& replaceServices) {
    LinkUpperSubsystems();
    InstallServices(KV::FlowHost::Get().RunSeed());
    if (replaceServices) replaceServices();
    if (!CheckServices()) return false;
    // The first scene's camera: the start-up fits the screen to it.
    if (!engine::Camera::main()) KV::BattlefieldCamera::Create();
    engine::GameObject* boot = engine::GameObject::Create("Bootstrap");
    boot->AddComponent<KV::Bootstrap>();
    return true;
}

} // namespace app
