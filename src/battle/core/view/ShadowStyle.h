#pragma once
#include <cstdint>

#include "contracts/ShadowCasterMode.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"


namespace KV {

class IBattleManager;

// The shadow style a player's quality level picks.
enum class ShowShadowType : std::int32_t { NoShadow = 0, Simple = 1, RealShadow = 2, ProjectorShadow = 3 };

// Applies a shadow style to the battle: the projector shadow object on or off, every
// unit (on the field, in the run bag, terrain pieces, the player's camp) put into the
// style's caster mode, and the terrain tiles, units, terrain pieces and water corners
// raised above the ground (projector) or sunk below it (every other style) by the
// size of their height. New units start in the mode last applied.
class ShadowStyle {
public:
    // The projector shadow object (scene object "Projector"), may be none.
    void SetProjector(engine::GameObject* projector) { shadowProjector_ = projector; }
    engine::GameObject* Projector() const { return shadowProjector_.get(); }

    // False, changing nothing, for a type outside ShowShadowType.
    bool ConvertShadow(std::int32_t type, IBattleManager& manager);
    ShadowCasterMode CurUnitShadowCasterMode() const { return mode_; }
    void CurUnitShadowCasterMode(ShadowCasterMode mode) { mode_ = mode; }

private:
    engine::Ref<engine::GameObject> shadowProjector_;
    ShadowCasterMode mode_ = ShadowCasterMode::RealTime;
};

} // namespace KV
