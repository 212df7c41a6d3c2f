#pragma once

namespace KV {

// Draws of the idle scripts from the shared generator.
struct ScriptRandom {
    // An integer from a up to but excluding b (a when the range is empty).
    static int Range(int a, int b);
    // A float from a to b, both ends possible (ends in either order).
    static float Range(float a, float b);
};

} // namespace KV
