#pragma once
#include <array>
#include <cstdint>
#include <map>

#include <glm/vec4.hpp>

namespace engine {
class BloomEffect;
class VignetteEffect;
} // namespace engine

namespace KV {

// The terrain theme of a battle (the battle model's massif type).
enum class AmbientColorMode : std::int32_t {
    Grass = 0,
    Snow = 1,
    Desert = 2,
    Room = 3,
    Night = 4,
    Desert2 = 5,
    Christmas = 6,
};

// The look of a battle per terrain theme: the camera's bloom and vignette and the
// scene's ambient light.
struct ThemeLook {
    static constexpr std::size_t ThemeCount = 7;
    using Row = std::array<float, ThemeCount>;
    // The camera's image-effect values of each theme, one row per value.
    struct Table {
        Row bloomSetting;    // bloom threshold
        Row bloomIntensity;  // bloom intensity
        Row bloomSize;       // bloom blur size
        Row blurVignettins;  // vignette intensity
        Row blurCorners;     // vignette blur
    };
    // A normal battle's values.
    static constexpr Table Normal{{0.8f, 1.1f, 0.95f, 0.45f, 0.8f, 0.95f, 1.1f},
                                  {1.2f, 0.87f, 1.65f, 0.9f, 1.2f, 1.65f, 0.87f},
                                  {2.f, 2.5f, 1.8f, 1.5f, 2.f, 2.5f, 2.25f},
                                  {2.2f, 0.8f, 1.3f, 2.f, 3.5f, 1.3f, 0.8f},
                                  {0.2f, 0.3f, 0.3f, 0.2f, 0.5f, 0.3f, 0.3f}};

    // The ambient colours of each theme (from the tuning values).
    static const std::map<AmbientColorMode, glm::vec4>& skyAmbientColors();
    static const std::map<AmbientColorMode, glm::vec4>& equatorAmbientColors();

    // The camera's bloom threshold, intensity and blur size and its vignette intensity
    // and blur from the theme's column of the table; a missing effect is skipped. A
    // theme out of range changes nothing (logged).
    static void SetCameraBlurAndBloom(std::int32_t theme, engine::BloomEffect* bloom, engine::VignetteEffect* vignette,
                                      const Table& table = Normal);
    // The scene's ambient sky and equator colours of the theme; nothing for a theme
    // out of range (logged).
    static void SetRenderSittingLight(std::int32_t theme);
    static void SetRenderSittingLight(float skyR, float skyG, float skyB, float skyA, float equatorR, float equatorG,
                                      float equatorB, float equatorA);
    // The Grass colours.
    static void UnSettingRenderLight();
};

} // namespace KV
