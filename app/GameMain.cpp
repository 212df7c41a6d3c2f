#include "GameMain.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <memory>
#include <thread>
#include <utility>

#include "Boot.h"
#include "FrameWallClock.h"
#include "StartChecks.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/checks/PageCheck.h"
#include "app/flows/GameFlowHost.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/AudioSystem.h"
#include "data/store/DataBase.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/Gui.h"
#include "engine/render/RenderPipeline.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIRenderer.h"
#include "engine/scene/SceneManager.h"
#if BASTION_HAS_SDL
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/WorldView.h"
#endif

namespace app {
namespace {

[[maybe_unused]] constexpr int WindowWidth = 540;
[[maybe_unused]] constexpr int WindowHeight = 960;

// The passes every presented frame is drawn with: the world, then the overlay.
void AddRenderPasses() {
    auto& pipeline = engine::RenderPipeline::Instance();
#if BASTION_HAS_SDL
    pipeline.AddPass(engine::RenderPipeline::WorldOrder, [](engine::IPainter& p) { engine::WorldView::Draw(p); });
#endif
    engine::UIRenderer::AddToPipeline();
    pipeline.AddPass(engine::RenderPipeline::OverlayOrder, [](engine::IPainter& p) { engine::Gui::DrawOverlay(p); });
}

} // namespace

// A start refused before anything runs: the message and the status.
int Refuse(const std::string& message, int status) {
    std::fprintf(stderr, "bastion: %s\n", message.c_str());
    return status;
}

int RunGame(const AppOptions& given) {
    // Before the window: a signal then ends the loop below like a closed window.
    engine::Application::QuitOnSignals();
    if (std::optional<std::string> error = CheckOptions(given)) return Refuse(*error, 2);
    const ContentChoice content = FindContentFolder(given.contentDir);
    if (content.folder.empty()) return Refuse(content.error, given.contentDir.empty() ? 1 : 2);
    AppOptions options = given;
    options.contentDir = content.folder.string();
    options.seed = RunSeed(given);
    if (!options.logFile.empty()) {
        std::string why;
        if (!engine::log::AddFileSink(options.logFile, &why)) return Refuse("--log: cannot write \"" + options.logFile + "\": " + why, 2);
    }
    const KV::GameFlowHost& host = PrepareProcess(options);
    AddRenderPasses();
    int exitCode = 0;

#if BASTION_HAS_SDL
    std::unique_ptr<engine::SdlWindow> window;
    std::shared_ptr<engine::SdlAudioBackend> audio;
    if (!options.headless) {
        window = std::make_unique<engine::SdlWindow>();
        if (window->Open("Bastion", WindowWidth, WindowHeight)) {
            audio = std::make_shared<engine::SdlAudioBackend>();
            if (audio->IsOpen()) engine::AudioBackend::Set(audio);
        } else {
            // The window has said why; the start line says the run is headless.
            window.reset();
        }
    }
    const bool windowed = window != nullptr;
#else
    const bool windowed = false;
    if (!options.headless) engine::log::Info("no window backend in this build: running headless");
#endif

    auto& application = engine::Application::Instance();
    KV::SingletonHub& hub = KV::SingletonHub::Instance();
    const float step = 1.f / 60.f;
    int frames = -1;
    if (options.frames) frames = *options.frames;
    if (options.seconds) frames = static_cast<int>(std::ceil(*options.seconds / step - 1e-4f));
    // Headless runs without a bound stop after two hours of game time (a world, and the
    // farm's first hour the automatic player may stay in the lobby for); a window runs
    // until closed.
    if (frames < 0 && !windowed) frames = 2 * 60 * 60 * 60;

    // Without a window the frames go as fast as the machine allows, so the calendar
    // clock follows the game's frames: the pages that measure time between taps (a
    // double click) or until a countdown ends then see the same time as the game, and
    // a run depends on its seed only, not on the load. The frames run ahead of the
    // real clock, so the stepped clock starts the run's whole length before the real
    // start: its last frame is no later than the moment the run began, and no time
    // point the run stores lies ahead of the real clock. Nor does it start before the
    // latest time point the save holds: a run soon after another one goes on from where
    // that one's clock stood.
    std::optional<FrameWallClock> steppedClock;
    // How long the automatic player may stay in the lobby after its world: until the
    // stepped clock reaches the real moment the run began, and within the run's frames.
    std::optional<std::int64_t> idleUntil;
    if (!windowed) {
        const std::int64_t realStart = engine::SystemWallClock().UtcMilliseconds();
        const std::int64_t start = FrameWallClock::NotBeforeStored(
            FrameWallClock::StartBefore(frames, step), engine::Paths::PersistentFolder() + "/" + KV::DataBase::dbName + ".db");
        steppedClock.emplace(start, step);
        if (frames >= 0)
            idleUntil = std::min<std::int64_t>(realStart, start + std::llround(static_cast<double>(frames) * step * 1000.0)) / 1000;
    }
    if (!StartGame()) {
        exitCode = 1;
        application.RequestQuit();
    }
    // --autoplay: the game plays the current world by itself, then the run ends.
    std::unique_ptr<KV::AutoPlayer> autoPlayer;
    if (options.autoplay)
        autoPlayer = std::make_unique<KV::AutoPlayer>(
            [](const std::string& line) {
                std::printf("%s\n", line.c_str());
                std::fflush(stdout);
            },
            options.checkPages, idleUntil);

    // --check-pages: every page and popup that opens is checked as it stands.
    std::unique_ptr<PageCheck> pageCheck;
    PageCheck::OnFirstLook shot;
#if BASTION_HAS_SDL
    if (!options.pageShots.empty())
        shot = [folder = options.pageShots](const std::string& page, const std::string& language) {
            std::string view = page;
            std::replace(view.begin(), view.end(), '/', '-');
            const std::string file = folder + "/" + view + "-" + language + ".png";
            if (engine::SaveScreenshot(file, engine::Screen::Width(), engine::Screen::Height()))
                engine::log::Info("page shot: {}", file);
        };
#endif
    if (options.checkPages) pageCheck = std::make_unique<PageCheck>(std::move(shot));

    engine::log::Info("Bastion starting ({}, {} frames of {:.4f} s, seed {})", windowed ? "window" : "headless",
                      frames < 0 ? std::string("unbounded") : std::to_string(frames), step, *options.seed);
    using Clock = std::chrono::steady_clock;
    // A bounded run ends only once the start has checked its tables, so that a short run
    // on content without them fails as a long one does (they load over the first couple
    // of seconds); it waits at most TableWaitFrames more.
    constexpr int TableWaitFrames = 60 * 60;
    auto running = [&](int i) {
        if (frames < 0 || i < frames) return true;
        return !host.TablesWereChecked() && exitCode == 0 && !host.Stopped() && i < frames + TableWaitFrames;
    };
    for (int i = 0; running(i) && !application.QuitRequested(); ++i) {
        auto start = Clock::now();
#if BASTION_HAS_SDL
        if (window && !window->PumpEvents()) application.RequestQuit();
#endif
        application.Frame(step);
        if (steppedClock) steppedClock->Advance();
        if (autoPlayer) {
            autoPlayer->Step();
            if (autoPlayer->Done()) application.RequestQuit();
        }
        if (pageCheck) pageCheck->Step();
        if (i < 3) {
            engine::log::Debug("frame {}: before-update pass {} services, update pass {} services",
                              engine::Time::frameCount(), hub.LastBeforeUpdateCount(), hub.LastUpdateCount());
        }
#if BASTION_HAS_SDL
        if (window) {
            window->Present();
            // Keep a window run near real time; headless runs go as fast as they can.
            std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
        }
#endif
        (void)start;
    }
    // A start that cannot go on has said why and asked to quit.
    if (host.Stopped()) exitCode = 1;
    if (frames >= 0 && !host.TablesWereChecked() && exitCode == 0 && !application.QuitRequested()) {
        engine::log::Error("Bastion cannot start: the tables were not checked within {} frames", frames + TableWaitFrames);
        exitCode = 1;
    }
    // A battle the run stopped in the middle of still gets its picture: that is how a
    // moment of the deployment or the fight is looked at.
    const bool healthy = exitCode == 0;
    if (autoPlayer && !autoPlayer->Done() && exitCode == 0) {
        autoPlayer->ReportUnfinished();
        exitCode = 1;
    }
    if (pageCheck && !pageCheck->Report([](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        }))
        exitCode = 1;
    if (!options.screenshot.empty() && healthy) {
#if BASTION_HAS_SDL
        if (!engine::SaveScreenshot(options.screenshot, engine::Screen::Width(), engine::Screen::Height())) exitCode = 1;
#else
        engine::log::Error("--screenshot needs the SDL backend, which this build leaves out");
        exitCode = 1;
#endif
    }
    application.Quit();
    engine::log::Info("Bastion stopped after {} frames", engine::Time::frameCount());
    autoPlayer.reset();
    pageCheck.reset();
    // The battle's unit templates hold path agents hooked into the application loop:
    // they go while the loop still stands (a battle left running at quit keeps them).
    KV::Source::Battle::Release(KV::Source::Battle::curMassifType);
    KV::SingletonHub::DestroyInstance();
    // The scene graph goes while the application loop it is hooked into still stands.
    engine::SceneManager::Reset();
    engine::Resources::Reset();
#if BASTION_HAS_SDL
    engine::AudioBackend::Set(nullptr);
#endif
    steppedClock.reset();
    return exitCode;
}

} // namespace app
