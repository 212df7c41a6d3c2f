#include "support/FrameworkTest.h"

#include <cstdlib>
#include <random>

#include "core/hub/IdGenerator.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlasManager.h"
#include "engine/routine/FixedStep.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "support/NullServices.h"

namespace testing_support {

void ResetProcessState() {
    KV::SingletonHub::DestroyInstance();
    KV::qo_Timer::Reset();
    engine::TweenManager::Reset();
    engine::SceneManager::Reset();
    engine::UiSystem::Reset();
    engine::RoutineScheduler::Reset();
    engine::Physics::Reset();
    engine::FixedStep::Reset();
    engine::Resources::Reset();
    engine::SpriteAtlasManager::Reset();
    engine::LayerMask::ResetNames();
    engine::Input::Reset();
    engine::Application::Instance().Reset();
    engine::Time::Reset();
    engine::WallClock::Set(nullptr);
    KV::IdGenerator::Reset();
    engine::Paths::Reset();
    engine::Screen::Reset();
    engine::QualitySettings::Reset();
    engine::RenderSettings::Reset();
    engine::Platform::SetGraphicsDeviceName("Headless");
}

void FrameworkTest::SetUp() {
    ResetProcessState();
    InstallNullServices();
}

void FrameworkTest::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine::Application::Instance().Frame(dt);
}

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("bastion-test-" + std::to_string(rd()));
        if (std::filesystem::create_directories(path_)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path SourceDir() {
    if (const char* env = std::getenv("BASTION_SOURCE_DIR"); env && *env) return env;
    return BASTION_SOURCE_DIR;
}

} // namespace testing_support
