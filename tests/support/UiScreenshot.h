#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/sdl/Screenshot.h"

namespace testing_support {

struct Rgb {
    int r, g, b;
};

// Draws the screen into `dir`/`name` and loads the picture back (null when either
// fails); with BASTION_SCREENSHOT_DIR set the picture is also kept there.
inline SDL_Surface* ShotScreen(const std::filesystem::path& dir, const std::string& name, int width = 750,
                               int height = 1334) {
    const auto png = dir / name;
    if (!engine::SaveScreenshot(png.string(), width, height)) return nullptr;
    if (const char* keep = std::getenv("BASTION_SCREENSHOT_DIR"); keep && *keep)
        std::filesystem::copy_file(png, std::filesystem::path(keep) / name,
                                   std::filesystem::copy_options::overwrite_existing);
    return IMG_Load(png.string().c_str());
}

inline Rgb PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const Uint8* p = static_cast<const Uint8*>(c->pixels) + y * c->pitch + x * 4;
    Rgb out{p[0], p[1], p[2]};
    SDL_FreeSurface(c);
    return out;
}

} // namespace testing_support
