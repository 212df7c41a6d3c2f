#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/ui/UiSystem.h"

namespace engine {

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
    if (painter_) UiSystem::Instance().SetTextMeasurer(nullptr);
    painter_.reset();
    font_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::Open(const std::string& title, int width, int height) {
    // The picture is flat (sprites, rectangles, text in a 540x960 window): it is drawn on
    // the processor into the window's own framebuffer. A graphics context would cost its
    // driver's memory, on a machine without a graphics processor (Mesa's software
    // rasterizer) about 90 MB, more than the whole game. SDL_RENDER_DRIVER and
    // SDL_FRAMEBUFFER_ACCELERATION in the environment still choose otherwise.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::Warning("window: no display ({})", SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    // Without a display SDL falls back to drivers that show nothing; unless one was
    // asked for, that counts as no display.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        log::Warning("window: no display (only the {} video driver)", driver);
        return false;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        log::Warning("window: cannot open ({})", SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        log::Warning("window: no renderer ({})", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) Platform::SetGraphicsDeviceName(info.name);
    font_ = std::make_shared<SdlFont>();
    painter_ = std::make_unique<SdlPainter>(renderer_, font_);
    // The UI lays texts out with the window's own font metrics.
    UiSystem::Instance().SetTextMeasurer(painter_.get());
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    Screen::SetSize(width_, height_);
    log::Info("window open: {}x{}", width_, height_);
    return true;
}

void SdlWindow::Handle(const SDL_Event& e) {
    auto flipY = [this](float y) { return static_cast<float>(height_) - y; };
    switch (e.type) {
    case SDL_QUIT:
        closeRequested_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && renderer_) {
            SDL_GetRendererOutputSize(renderer_, &width_, &height_);
            Screen::SetSize(width_, height_);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        Input::Push(PointerEvent{e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, 0,
                                 Vector2(static_cast<float>(e.button.x), flipY(static_cast<float>(e.button.y)))});
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Input::Push(PointerEvent{(e.motion.state & SDL_BUTTON_LMASK) ? PointerEvent::Kind::Move : PointerEvent::Kind::Hover,
                                 0, Vector2(static_cast<float>(e.motion.x), flipY(static_cast<float>(e.motion.y)))});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        long long key = static_cast<long long>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN && !fingers_.count(key)) fingers_[key] = nextFinger_++;
        auto it = fingers_.find(key);
        if (it == fingers_.end()) break;
        Vector2 pos(e.tfinger.x * static_cast<float>(width_), flipY(e.tfinger.y * static_cast<float>(height_)));
        PointerEvent::Kind kind = e.type == SDL_FINGERDOWN   ? PointerEvent::Kind::Down
                                  : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                           : PointerEvent::Kind::Move;
        Input::Push(PointerEvent{kind, it->second, pos});
        if (e.type == SDL_FINGERUP) fingers_.erase(it);
        if (fingers_.empty()) nextFinger_ = 1;
        break;
    }
    default:
        break;
    }
}

bool SdlWindow::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    return !closeRequested_;
}

void SdlWindow::Present() {
    if (!painter_) return;
    // The renderer syncs every refresh or not at all; any count above 0 turns it on.
    if (int vSync = QualitySettings::vSyncCount(); vSync != appliedVSync_) {
        appliedVSync_ = vSync;
        SDL_RenderSetVSync(renderer_, vSync > 0 ? 1 : 0);
    }
    painter_->Clear({0.f, 0.f, 0.f, 1.f});
    RenderPipeline::Instance().Draw(*painter_);
    SDL_RenderPresent(renderer_);
}

} // namespace engine
