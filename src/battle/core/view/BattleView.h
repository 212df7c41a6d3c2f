#pragma once
#include <cstdint>

#include "battle/core/view/EffectAttachments.h"
#include "battle/core/view/FootPrints.h"
#include "battle/core/view/GrassPress.h"
#include "battle/core/view/PlacementMarkers.h"
#include "battle/core/view/ScreenFlash.h"
#include "battle/core/view/ShadowStyle.h"
#include "battle/core/view/TerrainCombiner.h"
#include "battle/core/view/ThemeLook.h"
#include "battle/core/view/TimeFlick.h"

namespace KV {

class IBattleManager;

// The look of a normal battle's scene, owned by its manager: the theme's camera and
// light, shadows, the time flick and the screen flash, footprints, placement markers,
// bending grass, the effects that follow units and the merged terrain meshes.
class BattleView {
public:
    explicit BattleView(IBattleManager& manager) : terrain(manager, grass), manager_(manager) {}
    BattleView(const BattleView&) = delete;
    BattleView& operator=(const BattleView&) = delete;

    // Set-up: the main camera's bloom and vignette with their resting values, the
    // projector shadow "Projector" and the scene roots.
    void SetUp();
    // The theme's camera look and ambient light.
    void ApplyTheme(std::int32_t theme);
    // Only the theme's camera look.
    void SetCameraBlurAndBloom(std::int32_t theme);
    // The table the theme's camera look is read from (a normal battle's by default).
    void UseLook(const ThemeLook::Table& table) { look_ = &table; }
    const ThemeLook::Table& Look() const { return *look_; }
    // One frame of `dt` scaled seconds: footprints, the time flick, then (state not
    // None) placement markers and grass.
    void Update(float dt, bool fightPaused);
    // The field laid out: the quality level's shadow style, the terrain units merged,
    // the ground merged.
    void CombineField(std::int32_t qualityLevel);
    // Disposal: the flash off, the flick released, footprints and markers removed, all
    // merging undone.
    void Dispose();

    TimeFlick flick;
    ScreenFlash flash;
    ShadowStyle shadows;
    FootPrints footPrints;
    PlacementMarkers markers;
    GrassPress grass;
    EffectAttachments attachments;
    TerrainCombiner terrain;

private:
    IBattleManager& manager_;
    const ThemeLook::Table* look_ = &ThemeLook::Normal;
};

} // namespace KV
