#include "engine/sdl/SdlFont.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SdlFont::SdlFont(std::string path) : path_(std::move(path)) {
    if (TTF_Init() == 0) {
        ttfStarted_ = true;
    } else {
        log::Error("text: SDL_ttf could not start: {}", TTF_GetError());
        failed_ = true;
    }
}

SdlFont::~SdlFont() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

_TTF_Font* SdlFont::At(int size) {
    if (failed_) return nullptr;
    size = std::clamp(size, 4, 256);
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(path_.c_str(), size, 0);
    if (!font) {
        log::Error("text: cannot open the font {}: {}", path_, TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    fonts_[size] = font;
    return font;
}

bool SdlFont::Available() { return At(16) != nullptr; }

} // namespace engine
