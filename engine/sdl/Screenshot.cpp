#include "engine/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/sdl/SdlPainter.h"

namespace engine {

bool SaveScreenshot(const std::string& pngPath, int width, int height) {
    if (width <= 0 || height <= 0) {
        log::Error("screenshot: bad size {}x{}", width, height);
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        log::Error("screenshot: no surface: {}", SDL_GetError());
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log::Error("screenshot: no software renderer: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    {
        SdlPainter painter(renderer, std::make_shared<SdlFont>());
        painter.Clear({0.f, 0.f, 0.f, 1.f});
        RenderPipeline::Instance().Draw(painter);
        SDL_RenderPresent(renderer);
    }
    bool ok = IMG_SavePNG(surface, pngPath.c_str()) == 0;
    if (ok) {
        log::Info("screenshot written to {} ({}x{})", pngPath, width, height);
    } else {
        log::Error("screenshot: cannot write {}: {}", pngPath, IMG_GetError());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace engine
