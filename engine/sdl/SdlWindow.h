#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/sdl/SdlFont.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SdlPainter;

// The desktop window: draws the render pipeline once per presented frame and feeds
// the input layer with the mouse (finger 0, with the left button) and touch fingers
// (ids from 1). The window's size is the screen size the game sees.
class SdlWindow {
public:
    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False (with a log line) when there is no display.
    bool Open(const std::string& title, int width, int height);
    bool IsOpen() const { return window_ != nullptr; }
    // Handles pending window events; false once the window was asked to close.
    bool PumpEvents();
    void Present();
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    void Handle(const SDL_Event& e);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // The vertical sync count last handed to the renderer (-1: none yet).
    int appliedVSync_ = -1;
    std::unique_ptr<SdlPainter> painter_;
    std::shared_ptr<SdlFont> font_;
    int width_ = 0;
    int height_ = 0;
    bool videoStarted_ = false;
    bool closeRequested_ = false;
    std::map<long long, int> fingers_;
    int nextFinger_ = 1;
};

} // namespace engine
