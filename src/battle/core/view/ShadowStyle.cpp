/*
 * Translates a quality number into a caster mode and a height sign, then applies them across the
 * battle's tiles and units. ConvertShadow does the walk, with Turn handling a unit and Lift an
 * object's height. The mode is recorded at the end.
 */
#include "battle/core/view/ShadowStyle.h"

#include <cmath>

#include "battle/units/base/AUnit.h"
#include "contracts/IBattleManager.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {

// The object's height made |y| (raise) or -|y|; x and z kept.
void Lift(engine::GameObject* go, bool raise) {
    if (!go) return;
    glm::vec3 p = go->transform().position();
    // Taking the absolute value first makes repeated calls harmless: -0.2 becomes 0.2 for the
    // projector style, stays 0.2 when applied again, and returns to -0.2 for the others.
    p.y = raise ? std::abs(p.y) : -std::abs(p.y);
    go->transform().SetPosition(p);
}

void Turn(IUnit* unit, ShadowCasterMode mode, bool lift, bool raise) {
    // The cast also filters out null units, such as an absent camp.
    auto* u = dynamic_cast<AUnit*>(unit);
    if (!u) return;
    u->TurnShadowMode(mode);
    if (lift) Lift(u->GO(), raise);
}

} // namespace

bool ShadowStyle::ConvertShadow(std::int32_t type, IBattleManager& manager) {
    ShadowCasterMode mode;
    bool raise = false;
    switch (static_cast<ShowShadowType>(type)) {
        case ShowShadowType::NoShadow: mode = ShadowCasterMode::NoShadow; break;
        case ShowShadowType::Simple: mode = ShadowCasterMode::Simple; break;
        case ShowShadowType::RealShadow: mode = ShadowCasterMode::RealTime; break;
        case ShowShadowType::ProjectorShadow:
            mode = ShadowCasterMode::Projector;
            raise = true;
            break;
        // Leaves before the projector, a tile or a unit has been touched.
        default: return false;
    }
    if (engine::GameObject* projector = shadowProjector_.get())
        projector->SetActive(static_cast<ShowShadowType>(type) == ShowShadowType::ProjectorShadow);

    auto& massifs = manager.Massifs();
    for (std::int32_t x : massifs.Keys()) {
        for (auto& [z, tile] : massifs[x]) {
            // Tiles with Key 2 keep their height in every style.
            if (tile && tile->Key != 2) Lift(tile->Value, raise);
        }
    }
    for (const auto& [id, unit] : manager.ActiveUnits()) Turn(unit, mode, true, raise);
    // Bag units, like the camp below, change only their caster mode; their height stays.
    for (IUnit* unit : Model::BagObj().OwnUnits()) Turn(unit, mode, false, raise);
    for (IUnit* unit : manager.EvaPlugUnits().Values()) Turn(unit, mode, true, raise);
    // Water corners are the reverse: only their height changes.
    for (IUnit* corner : manager.WaterCorners())
        if (auto* u = dynamic_cast<AUnit*>(corner)) Lift(u->GO(), raise);
    Turn(manager.Camp(), mode, false, raise);
    mode_ = mode;
    return true;
}

} // namespace KV
