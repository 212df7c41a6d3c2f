#pragma once
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlPainter;

// While it lives, the UI measures its texts with the window's font on a software
// renderer of its own, as a player's screen draws them, also in a run without a
// window (where texts are otherwise measured by their length).
class SdlTextMeasurer {
public:
    SdlTextMeasurer();
    ~SdlTextMeasurer();
    SdlTextMeasurer(const SdlTextMeasurer&) = delete;
    SdlTextMeasurer& operator=(const SdlTextMeasurer&) = delete;

    // False when no software renderer could be made (logged); texts then keep their
    // measure by length.
    bool Installed() const { return painter_ != nullptr; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
};

} // namespace engine
