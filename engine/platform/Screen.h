#pragma once

namespace engine {

// The size of the device's screen in pixels. Headless runs have no screen; they use
// a portrait phone size unless told otherwise (a window backend sets the real size).
class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void Reset();

    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
    static constexpr float DefaultDpi = 160.f;
};

} // namespace engine
