/*
 * Checks the on-screen readouts and two camera helpers. The readouts are read back as text: the
 * overlay is drawn into a recording painter and the tests search its calls. Time is supplied by
 * the tests, as frame lengths for the frame rate and as a manual clock for the memory figures, so
 * results don't depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/helpers/CamFilter.h"
#include "core/helpers/CameraFit.h"
#include "core/helpers/Fps_Display.h"
#include "core/helpers/Ram_Display.h"
#include "engine/core/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/render/RecordingPainter.h"
#include "engine/scene/GameObject.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {

struct DiagnosticsTest : testing_support::FrameworkTest {
    engine::RecordingPainter painter;
    // Clearing first keeps the text to a single pass. Drawing also has an effect: the memory
    // readout takes its samples during this pass, so each call may raise SampleCount().
    std::string Overlay() {
        painter.Clear();
        engine::Gui::DrawOverlay(painter);
        std::string all;
        for (const auto& c : painter.Calls()) all += c + "\n";
        return all;
    }
};

TEST_F(DiagnosticsTest, FrameRateOverRealTimeAndFrozenWhenOff) {
    auto* fps = engine::GameObject::Create("fps")->AddComponent<Fps_Display>();
    Frames(31, 1.f / 60.f);  // the first frame only starts the clock: 30 frames in 0.5 s
    EXPECT_NEAR(fps->m_FPS, 60.f, 0.01f);
    EXPECT_NE(Overlay().find(fps->Label()), std::string::npos);
    // A search backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(fps->Label().rfind("FPS：", 0), 0u);
    fps->bOpenFPSDisplay = false;
    // If these slower frames were measured, the value would drop to 20; it stays at 60 and the
    // label is still drawn.
    Frames(30, 1.f / 20.f);
    EXPECT_NEAR(fps->m_FPS, 60.f, 0.01f);
    EXPECT_NE(Overlay().find("FPS："), std::string::npos);
    fps->bOpenFPSDisplay = true;
    // Ten frames of 1/20 s fill half a second: 10 / 0.5 = 20.
    Frames(10, 1.f / 20.f);
    EXPECT_NEAR(fps->m_FPS, 20.f, 0.01f);
    EXPECT_EQ(DecimalText(59.5f), "59.5");
}

TEST_F(DiagnosticsTest, MemoryIsSampledAtMostOncePerSecond) {
    auto clock = std::make_shared<engine::ManualWallClock>(1'000'000'000);
    engine::WallClock::Set(clock);
    auto* ram = engine::GameObject::Create("ram")->AddComponent<Ram_Display>();
    std::string first = Overlay();
    EXPECT_EQ(ram->SampleCount(), 1);  // the first pass samples at once
    EXPECT_NE(first.find("总内存："), std::string::npos);
    EXPECT_NE(first.find("已占用内存："), std::string::npos);
    EXPECT_NE(first.find("空闲中内存："), std::string::npos);
    for (int i = 0; i < 5; ++i) {
        // Five steps of 0.2 s come to one second, which is not yet enough for a new sample; the
        // further 0.05 s is what triggers it.
        clock->AdvanceSeconds(0.2);
        Overlay();
    }
    EXPECT_EQ(ram->SampleCount(), 1);
    clock->AdvanceSeconds(0.05);
    Overlay();
    EXPECT_EQ(ram->SampleCount(), 2);
    EXPECT_GT(ram->TotalReservedMemory, 0.f);
}

TEST_F(DiagnosticsTest, CamFilterCopiesTheMainViewportAndCameraFitActsOnce) {
    auto* mainGo = engine::GameObject::Create("Main Camera");
    mainGo->SetTag("MainCamera");
    mainGo->AddComponent<engine::Camera>()->rect = {0.1f, 0.2f, 0.5f, 0.6f};
    auto* second = engine::GameObject::Create("Second");
    auto* cam = second->AddComponent<engine::Camera>();
    second->AddComponent<CamFilter>();
    auto* fit = second->AddComponent<CameraFit>();
    Frames(1);
    EXPECT_EQ(cam->rect, engine::Rect(0.1f, 0.2f, 0.5f, 0.6f));

    // The format is static, so it is set to another value first; otherwise a leftover ARGB32 could
    // satisfy the check.
    CameraFit::CurRenderTextureFormat = engine::RenderTextureFormat::Default;
    cam->Rendered(engine::RenderTextureFormat::ARGB32);
    EXPECT_EQ(CameraFit::CurRenderTextureFormat, engine::RenderTextureFormat::ARGB32);
    EXPECT_FALSE(fit->enabled());
    // The helper switched itself off after the first image, so this second format is not taken
    // over.
    cam->Rendered(engine::RenderTextureFormat::RGB565);
    EXPECT_EQ(CameraFit::CurRenderTextureFormat, engine::RenderTextureFormat::ARGB32);
}

} // namespace
