#pragma once
#include <gtest/gtest.h>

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

// Draws the 750 x 1334 screen into `dir`/`name` and loads the picture back (free it
// with SDL_FreeSurface). With BASTION_SCREENSHOT_DIR set the picture is kept there too.
inline SDL_Surface* ShotOfScreen(const std::filesystem::path& dir, const std::string& name) {
    const auto png = dir / name;
    EXPECT_TRUE(engine::SaveScreenshot(png.string(), 750, 1334));
    if (const char* keep = std::getenv("BASTION_SCREENSHOT_DIR"); keep && *keep)
        std::filesystem::copy_file(png, std::filesystem::path(keep) / name,
                                   std::filesystem::copy_options::overwrite_existing);
    SDL_Surface* img = IMG_Load(png.string().c_str());
    EXPECT_NE(img, nullptr);
    return img;
}

inline Rgb PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const Uint8* p = static_cast<const Uint8*>(c->pixels) + y * c->pitch + x * 4;
    Rgb out{p[0], p[1], p[2]};
    SDL_FreeSurface(c);
    return out;
}

} // namespace testing_support
