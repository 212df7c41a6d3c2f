/*
 * Renders a frame into memory and saves it as an image. The file name's extension picks the
 * encoder, a surface holds the pixels, and a short-lived painter on a software renderer carries
 * the pipeline's drawing into it. Name and size are checked before anything is allocated, and the
 * later exits free what was made by then.
 */
#include "engine/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/sdl/SdlPainter.h"

namespace engine {

namespace {

constexpr int JpegQuality = 90;

bool Write(SDL_Surface* surface, const std::string& path, ImageFormat format) {
    switch (format) {
        case ImageFormat::Png: return IMG_SavePNG(surface, path.c_str()) == 0;
        case ImageFormat::Jpeg: return IMG_SaveJPG(surface, path.c_str(), JpegQuality) == 0;
        case ImageFormat::Bmp: return SDL_SaveBMP(surface, path.c_str()) == 0;
    }
    return false;
}

} // namespace

std::optional<ImageFormat> ImageFormatOf(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // The parameter is an unsigned char because tolower is undefined for negative values.
    // "shot.PNG" gives ".png" here, while a file named just ".png" counts as having no extension
    // and yields none.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".png") return ImageFormat::Png;
    if (ext == ".jpg" || ext == ".jpeg") return ImageFormat::Jpeg;
    if (ext == ".bmp") return ImageFormat::Bmp;
    return std::nullopt;
}

bool SaveScreenshot(const std::string& path, int width, int height) {
    const std::optional<ImageFormat> format = ImageFormatOf(path);
    if (!format) {
        log::Error("screenshot: {} has no image extension (.png, .jpg, .bmp)", path);
        return false;
    }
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
        // The block ends the painter before the renderer, since its destructor destroys textures
        // that belong to that renderer.
        SdlPainter painter(renderer, std::make_shared<SdlFont>());
        painter.Clear({0.f, 0.f, 0.f, 1.f});
        RenderPipeline::Instance().Draw(painter);
        // Carries out the drawing still queued in the renderer, so that the surface is complete
        // when it is written.
        SDL_RenderPresent(renderer);
    }
    bool ok = Write(surface, path, *format);
    if (ok) {
        log::Info("screenshot written to {} ({}x{})", path, width, height);
    } else {
        log::Error("screenshot: cannot write {}: {}", path, SDL_GetError());
    }
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace engine
