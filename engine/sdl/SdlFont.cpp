/*
 * Keeps one font face open and resizes it on request. A failed start or open is final and makes
 * later requests return null, while a refused size leaves the face usable.
 */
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
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

_TTF_Font* SdlFont::At(int size) {
    if (failed_) return nullptr;
    // A request for 300 is served as 256.
    size = std::clamp(size, 4, 256);
    if (!font_) {
        font_ = TTF_OpenFontIndex(path_.c_str(), size, 0);
        if (!font_) {
            log::Error("text: cannot open the font {}: {}", path_, TTF_GetError());
            failed_ = true;
            return nullptr;
        }
        size_ = size;
    }
    if (size != size_) {
        if (TTF_SetFontSize(font_, size) != 0) {
            log::Error("text: the font {} cannot take the size {}: {}", path_, size, TTF_GetError());
            return nullptr;
        }
        size_ = size;
    }
    return font_;
}

// Leaves the shared face at size 16, so a pointer obtained earlier for another size must be
// requested again.
bool SdlFont::Available() { return At(16) != nullptr; }

} // namespace engine
