/*
 * Stores the screen size and density for the whole process, starting from the defaults; setters
 * ignore values that are not positive.
 */
#include "engine/platform/Screen.h"

namespace engine {
namespace {
int g_width = Screen::DefaultWidth;
int g_height = Screen::DefaultHeight;
float g_dpi = Screen::DefaultDpi;
} // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
float Screen::Dpi() { return g_dpi; }

void Screen::SetSize(int width, int height) {
    // Each side is checked alone: SetSize(0, 800) changes only the height.
    if (width > 0) g_width = width;
    if (height > 0) g_height = height;
}

void Screen::SetDpi(float dpi) {
    if (dpi > 0.f) g_dpi = dpi;
}

void Screen::Reset() {
    g_width = DefaultWidth;
    g_height = DefaultHeight;
    g_dpi = DefaultDpi;
}

} // namespace engine
