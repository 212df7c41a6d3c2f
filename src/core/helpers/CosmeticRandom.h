#pragma once
#include <cstdint>
#include <random>

namespace KV {

// The random stream of what only shows the game: the spread of a floating number, an
// idle script's wander, a particle's start, a look's variant. Apart from the battle's
// stream (RandomHelper), so that nothing shown changes a later draw of the battle; it
// is no hub service either, as a service would take a unique id from the battle's
// counter when first used. Starts from a fixed seed, so that the same run shows the
// same. Main thread only.
class CosmeticRandom {
public:
    static constexpr std::uint64_t FirstSeed = 0x5eedc05e7a11ull;

    explicit CosmeticRandom(std::uint64_t seed = FirstSeed) : generator_(seed) {}

    void Seed(std::uint64_t seed) { generator_.seed(seed); }
    // An integer from a up to but excluding b (a when the range is empty).
    int Range(int a, int b);
    // A float from a to b, both ends possible (ends in either order).
    float Range(float a, float b);

    // The one stream every view draws from.
    static CosmeticRandom& Stream();

private:
    std::mt19937_64 generator_;
};

} // namespace KV
