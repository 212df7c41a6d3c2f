/*
 * Saves the drawn screen as a picture file and loads it back so tests can compare single pixels;
 * the checks are non-fatal, so a failed save marks the test and loading is still tried.
 */
#include "support/ScreenshotFile.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/sdl/Screenshot.h"

namespace testing_support {

SDL_Surface* ScreenshotFile(const std::filesystem::path& dir, const std::string& name) {
    const auto png = dir / name;
    EXPECT_TRUE(engine::SaveScreenshot(png.string(), 750, 1334));
    if (const char* keep = std::getenv("BASTION_SCREENSHOT_DIR"); keep && *keep)
        std::filesystem::copy_file(png, std::filesystem::path(keep) / name,
                                   std::filesystem::copy_options::overwrite_existing);
    SDL_Surface* img = IMG_Load(png.string().c_str());
    EXPECT_NE(img, nullptr);
    return img;
}

Rgb PixelAt(SDL_Surface* surface, int x, int y) {
    // Converting first fixes four bytes a pixel in R, G, B, A order, whatever format the picture
    // loaded as.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    const Uint8* p = static_cast<const Uint8*>(c->pixels) + y * c->pitch + x * 4;
    Rgb out{p[0], p[1], p[2]};
    SDL_FreeSurface(c);
    return out;
}

} // namespace testing_support
