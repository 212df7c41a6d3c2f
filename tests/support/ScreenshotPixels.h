#pragma once
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

// One pixel of a picture read back from a screenshot.
struct Rgb {
    int r, g, b;
};

inline Rgb PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const Uint8* p = static_cast<const Uint8*>(c->pixels) + y * c->pitch + x * 4;
    Rgb out{p[0], p[1], p[2]};
    SDL_FreeSurface(c);
    return out;
}

// Copies the picture into the folder named by BASTION_SCREENSHOT_DIR, when it is set.
inline void KeepScreenshot(const std::filesystem::path& png) {
    if (const char* keep = std::getenv("BASTION_SCREENSHOT_DIR"); keep && *keep)
        std::filesystem::copy_file(png, std::filesystem::path(keep) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

} // namespace testing_support
