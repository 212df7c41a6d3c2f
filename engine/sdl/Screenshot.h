#pragma once
#include <string>

namespace engine {

// Draws one frame of the render pipeline with SDL's software renderer on an
// off-screen surface of the given size and writes it as a PNG. Needs no display.
// False (with a log line) when the file cannot be written.
bool SaveScreenshot(const std::string& pngPath, int width, int height);

} // namespace engine
