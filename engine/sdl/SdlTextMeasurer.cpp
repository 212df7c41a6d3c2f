/*
 * Gives the UI a painter on an 8x8 off-screen software renderer to measure texts with, and
 * withdraws it on destruction.
 */
#include "engine/sdl/SdlTextMeasurer.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/ui/UiSystem.h"

namespace engine {

SdlTextMeasurer::SdlTextMeasurer() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
        log::Warning("text measure: no software renderer ({}); texts are measured by their length", SDL_GetError());
        return;
    }
    painter_ = std::make_unique<SdlPainter>(renderer_, std::make_shared<SdlFont>());
    UiSystem::Instance().SetTextMeasurer(painter_.get());
}

SdlTextMeasurer::~SdlTextMeasurer() {
    // The UI was handed a raw pointer, so it is withdrawn before the painter dies; the painter
    // goes before its renderer, the renderer before its surface.
    if (painter_) UiSystem::Instance().SetTextMeasurer(nullptr);
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

} // namespace engine
