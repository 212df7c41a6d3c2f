#pragma once
#include <optional>
#include <string>

namespace engine {

// The image formats a screenshot is written in, chosen by the file's extension:
// .png, .jpg or .jpeg, .bmp (any case). None for any other name.
enum class ImageFormat { Png, Jpeg, Bmp };
std::optional<ImageFormat> ImageFormatOf(const std::string& path);

// Draws one frame of the render pipeline with SDL's software renderer on an
// off-screen surface of the given size and writes it in the format of the file's
// extension. Needs no display. False (with a log line) when the file cannot be
// written or its extension names no format.
bool SaveScreenshot(const std::string& path, int width, int height);

} // namespace engine
