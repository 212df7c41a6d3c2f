/*
 * Turns a terrain theme number into bloom, vignette and ambient light values and writes them to
 * the given effects or the global render settings. Both theme setters pass through InRange first,
 * which keeps the table columns and the map lookups within bounds.
 */
#include "battle/core/view/ThemeLook.h"

#include "core/define/Define.h"
#include "engine/core/Log.h"
#include "engine/render/PostEffects.h"
#include "engine/render/RenderSettings.h"

namespace KV {
namespace {

// Themes 0 to 6 pass. A negative number fails before the cast to an unsigned type, and 7 fails the
// second test.
bool InRange(std::int32_t theme, const char* what) {
    if (theme >= 0 && static_cast<std::size_t>(theme) < ThemeLook::ThemeCount) return true;
    engine::log::Warning("ThemeLook: no {} for terrain theme {}; the look is kept", what, theme);
    return false;
}

} // namespace

const std::map<AmbientColorMode, glm::vec4>& ThemeLook::skyAmbientColors() {
    using S = Define::Setting;
    // Built on the first call and shared afterwards, so the returned reference stays valid. Each
    // theme that InRange accepts needs an entry here, since at() throws for a missing key.
    static const std::map<AmbientColorMode, glm::vec4> colors{
        {AmbientColorMode::Grass, S::GrassSkyAmbientColor},     {AmbientColorMode::Snow, S::SnowSkyAmbientColor},
        {AmbientColorMode::Desert, S::DesertSkyAmbientColor},   {AmbientColorMode::Room, S::RoomSkyAmbientColor},
        {AmbientColorMode::Night, S::NightSkyAmbientColor},     {AmbientColorMode::Desert2, S::DesertSkyAmbientColor2},
        {AmbientColorMode::Christmas, S::ChristmasSkyAmbientColor}};
    return colors;
}

const std::map<AmbientColorMode, glm::vec4>& ThemeLook::equatorAmbientColors() {
    using S = Define::Setting;
    static const std::map<AmbientColorMode, glm::vec4> colors{
        {AmbientColorMode::Grass, S::GrassGroundAmbientColor},
        {AmbientColorMode::Snow, S::SnowGroundAmbientColor},
        {AmbientColorMode::Desert, S::DesertGroundAmbientColor},
        {AmbientColorMode::Room, S::RoomGroundAmbientColor},
        {AmbientColorMode::Night, S::NightGroundAmbientColor},
        {AmbientColorMode::Desert2, S::DesertGroundAmbientColor2},
        {AmbientColorMode::Christmas, S::ChristmasGroundAmbientColor}};
    return colors;
}

void ThemeLook::SetCameraBlurAndBloom(std::int32_t theme, engine::BloomEffect* bloom, engine::VignetteEffect* vignette,
                                      const Table& table) {
    if (!InRange(theme, "camera look")) return;
    // The theme is the column in each row: with the Normal table, theme 4 gives threshold 0.8,
    // intensity 1.2 and blur size 2.
    const auto i = static_cast<std::size_t>(theme);
    if (bloom) {
        bloom->threshold = table.bloomSetting[i];
        bloom->intensity = table.bloomIntensity[i];
        bloom->blurSize = table.bloomSize[i];
    }
    if (vignette) {
        vignette->blur = table.blurCorners[i];
        vignette->intensity = table.blurVignettins[i];
    }
}

void ThemeLook::SetRenderSittingLight(std::int32_t theme) {
    if (!InRange(theme, "ambient light")) return;
    // The cast relies on the enum values running from 0 to 6 like the theme numbers.
    const auto mode = static_cast<AmbientColorMode>(theme);
    engine::RenderSettings::SetAmbientSkyColor(skyAmbientColors().at(mode));
    engine::RenderSettings::SetAmbientEquatorColor(equatorAmbientColors().at(mode));
}

void ThemeLook::SetRenderSittingLight(float skyR, float skyG, float skyB, float skyA, float equatorR, float equatorG,
                                      float equatorB, float equatorA) {
    engine::RenderSettings::SetAmbientSkyColor({skyR, skyG, skyB, skyA});
    engine::RenderSettings::SetAmbientEquatorColor({equatorR, equatorG, equatorB, equatorA});
}

// Returns to the Grass colours, not to those set before the battle's theme.
void ThemeLook::UnSettingRenderLight() { SetRenderSittingLight(static_cast<std::int32_t>(AmbientColorMode::Grass)); }

} // namespace KV
