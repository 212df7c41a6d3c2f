#pragma once
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlTextMeasurer.h"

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

// Copies the picture into the folder named by BASTION_SCREENSHOT_DIR, when it is set;
// "-CN" ends its name when BASTION_SCREENSHOT_LANGUAGE=CN drew the pages in Chinese.
inline void KeepScreenshot(const std::filesystem::path& png) {
    if (const char* keep = std::getenv("BASTION_SCREENSHOT_DIR"); keep && *keep) {
        const char* language = std::getenv("BASTION_SCREENSHOT_LANGUAGE");
        std::filesystem::path name = png.filename();
        if (language && std::string(language) == "CN") name = png.stem().string() + "-CN" + png.extension().string();
        std::filesystem::copy_file(png, std::filesystem::path(keep) / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

// Draws the screen into `dir`/`name` (kept as above) and loads the picture back: free
// it with SDL_FreeSurface; null, with a failure, when either step fails.
inline SDL_Surface* ShotScreen(const std::filesystem::path& dir, const std::string& name, int width = 750,
                               int height = 1334) {
    const auto png = dir / name;
    const bool saved = engine::SaveScreenshot(png.string(), width, height);
    EXPECT_TRUE(saved) << png;
    if (!saved) return nullptr;
    KeepScreenshot(png);
    SDL_Surface* img = IMG_Load(png.string().c_str());
    EXPECT_NE(img, nullptr) << png;
    return img;
}

// While it lives, the pages measure their texts with the window's font (a player's
// screen), not by their length: a text that fits by its length may not fit as drawn.
using WindowFont = engine::SdlTextMeasurer;

} // namespace testing_support
