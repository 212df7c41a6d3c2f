#pragma once
#include <SDL.h>

#include <filesystem>
#include <string>

namespace testing_support {

struct Rgb {
    int r, g, b;
};

// Draws the screen (750 x 1334) into `dir`/`name` and loads the picture back (null
// when it cannot be read; the caller frees it). With BASTION_SCREENSHOT_DIR set the
// picture is also copied there.
SDL_Surface* ScreenshotFile(const std::filesystem::path& dir, const std::string& name);
// The colour of a pixel of a loaded picture.
Rgb PixelAt(SDL_Surface* surface, int x, int y);

} // namespace testing_support
