/*
 * Gives each environment piece its behaviour on top of AEvaPlus. Ice opens the water tile beneath
 * it when placed and blocks it again on hand-back, and it can be hit and destroyed. Grass and
 * stone vary their skins at random, and stone also puts an obstacle box into the path graphs.
 * Water corner only passes its settings to the base.
 */
#include <glm/common.hpp>

#include "battle/combat/CombatBattle.h"
#include "battle/units/buildings/AEvaPlus.h"
#include "battle/units/base/HudNumber.h"
#include "battle/units/buildings/BuildingHud.h"
#include "battle/units/buildings/BuildingParts.h"
#include "core/helpers/RandomHelper.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {
constexpr auto RealTimeSimple =
    static_cast<std::int32_t>(ShadowCasterMode::RealTime) | static_cast<std::int32_t>(ShadowCasterMode::Simple);
} // namespace

// --- ice ---

Ice::Ice() : AEvaPlus(KV::EvaPlusType::Ice, static_cast<std::int32_t>(ShadowCasterMode::Simple), true, "Ice") {}

void Ice::Init(UnitVO vo) {
    setWaterObstrue_ = false;
    AEvaPlus::Init(std::move(vo));
}

// Looks the collider up afresh on each call, from the ice's cell to the map tile and down to the
// descendant named by WaterObstacle. Null means no battle, no transform, no tile there or no such
// collider, and the callers then leave the water alone.
engine::BoxCollider* Ice::WaterBox() const {
    IBattleBody* fight = Fight();
    if (!fight || !TF()) return nullptr;
    std::int32_t x = 0, y = 0;
    fight->Grid().LocationIndex(Position(), x, y);
    std::shared_ptr<Pair<std::int32_t, engine::GameObject*>> tile;
    if (!fight->MapView().Massifs().TryGetByTKey(x, y, tile) || !tile || !tile->Value) return nullptr;
    engine::Transform* mask = BuildingParts::FindDescendant(&tile->Value->transform(), WaterObstacle);
    return mask ? mask->gameObject().GetComponent<engine::BoxCollider>() : nullptr;
}

void Ice::SwitchWater(bool blocking) {
    engine::BoxCollider* box = WaterBox();
    if (!box) return;
    box->SetEnabled(blocking);
    // Switching the collider does not touch the path graphs by itself, so an update is requested
    // for a fixed-size area around its centre.
    ObstacleBox::UpdateGraphsNextTick(engine::Bounds(box->bounds().center, WaterUpdateSize));
}

void Ice::OnInited() {
    AEvaPlus::OnInited();
    if (!WaterBox()) return;
    SwitchWater(false);
    // Remembers that this ice opened the water, so OnDormancy blocks it again only in that case;
    // ice placed where there is no water collider changes nothing.
    setWaterObstrue_ = true;
}

void Ice::Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) {
    // Whoever hits it, ice shows the number of the player's side.
    const engine::Vector3 at = PivotPosition() + HUDTextOffset_;
    if (!BuildingHud::Hit(*this, inHit_, damage, attach, skill, at, HudNumber::MasterDamage)) return;
    SetState(UnitState::Die);
}

void Ice::Dead() {
    AUnit::Dead();
    if (IBattleBody* fight = Fight()) fight->MapView().DestroyEvaPlusUnit(this);
}

void Ice::OnDormancy() {
    // Has to run before the base hand-back, since WaterBox still needs the battle, the transform
    // and the position to find the same tile.
    if (setWaterObstrue_) SwitchWater(true);
    setWaterObstrue_ = false;
    BuildingParts::MarkFootprint(*this, MapCellEffectType::Ice, -10.f, -1, static_cast<std::int32_t>(CombatIdentify()),
                                 VO().Camp);
    AEvaPlus::OnDormancy();
}

// --- grass ---

Grass::Grass() : AEvaPlus(KV::EvaPlusType::Grass, RealTimeSimple, false, "Grass") {}

void Grass::OnInited() {
    AEvaPlus::OnInited();
    engine::Transform* skin = Skin();
    if (!skin) return;
    static constexpr engine::Vector3 looks[4] = {{1.2f, 1.f, 1.5f}, {-1.2f, 1.f, 1.5f}, {1.2f, 1.f, -1.5f},
                                                 {-1.2f, 1.f, -1.5f}};
    // The table has four entries, so this relies on RandomNumber leaving out its upper bound. The
    // signs mirror the skin in x, in z, in both or not at all.
    const engine::Vector3 look = looks[RandomHelper::RandomNumber(0, 4)];
    // The factor scales all three axes alike, so a width of 1.2 ends between 0.96 and 1.32. The
    // result replaces the old scale, and nothing builds up over reuse.
    skin->SetLocalScale(look * RandomHelper::RandomFloat(0.8f, 1.1f));
}

// --- stone ---

Stone::Stone() : AEvaPlus(KV::EvaPlusType::Stone, RealTimeSimple, true, "Stone") {}

void Stone::OnInited() {
    AEvaPlus::OnInited();
    if (engine::Transform* skin = Skin()) {
        // From the plain look, so a stone taken again from the pool starts afresh.
        engine::Vector3 scale = glm::abs(skin->localScale());
        if (RandomHelper::RandomNumber(0, 2) == 1) {
            scale.z = -scale.z;
            // Nested in the z flip, so a skin is plain, mirrored in z or mirrored in both, but
            // never in x alone.
            if (RandomHelper::RandomNumber(0, 2) == 1) scale.x = -scale.x;
        }
        skin->SetLocalScale(scale);
    }
    if (!TF()) return;
    RefreshPositions();
    // Reached even when the stone has no skin, because blocking the path does not depend on its
    // look.
    obstacle_.Place(BuildingParts::FootprintBounds(*this));
}

void Stone::OnDormancy() {
    // Without this the box would go on blocking paths where the pooled stone used to stand.
    obstacle_.Remove();
    AEvaPlus::OnDormancy();
}

// --- water corner ---

WaterCorner::WaterCorner() : AEvaPlus(KV::EvaPlusType::WaterCorner, RealTimeSimple, false, "WaterCorner") {}

} // namespace KV
