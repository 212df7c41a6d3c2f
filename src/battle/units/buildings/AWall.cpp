/*
 * Runs a wall's life from pooled start to hand-back. Init binds the hit-point listener, and
 * OnInited blocks the cells and path graphs, but only inside the battle flow. Damage goes through
 * the shared building hit; a fatal one sets Die, a timer turns that into Dead, and the next
 * playing update calls Dead, which asks the battle to destroy the wall. OnDormancy undoes what the
 * earlier steps set up.
 */
#include "battle/units/buildings/AWall.h"

#include <glm/common.hpp>

#include "battle/combat/CombatBattle.h"
#include "battle/combat/effects/EffectFactory.h"
#include "battle/units/base/HudNumber.h"
#include "battle/units/base/UnitSaveText.h"
#include "battle/units/buildings/BuildingParts.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/Source.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

AWall::AWall(KV::WallType type, std::int32_t width, std::int32_t height, std::string objType)
    : AUnit(UnitType::Wall, std::move(objType)), wallType_(type), width_(width), height_(height) {}

const engine::GameObject* AWall::ViewTemplate() const {
    if (!Source::Battle::UnitWallPrefabs) return nullptr;
    auto it = Source::Battle::UnitWallPrefabs->find(VO().Appearance);
    return it == Source::Battle::UnitWallPrefabs->end() ? nullptr : it->second.get();
}

// A wall may come here with leftovers of an earlier life, so the death timer and the bar state are
// reset before the listener is bound. Dead and OnDormancy both unbind it, since a wall can go back
// without dying.
void AWall::Init(UnitVO vo) {
    AUnit::Init(std::move(vo));
    dieHandle_.Cancel();
    dieHandle_ = {};
    hpBar_ = {};
    ChangeAttr().ViewHPValue.Bind(Delegate<std::int32_t>(this, &AWall::HpListener));
}

void AWall::InitView() {
    AUnit::InitView();
    body_ = TF() ? TF()->Find("Body") : nullptr;
    navObstacle_.Find(GO());
}

void AWall::OnInited() {
    AUnit::OnInited();
    if (!FlowProcess::IsIn(GameState::BattleFlow) || !TF()) return;
    // Runs first because the footprint marks and the box are both computed from Position().
    RefreshPositions();
    BuildingParts::MarkFootprint(*this, MapCellEffectType::Obstacle, -1.f, 0, 2, 7);
    obstacle_.Place(BuildingParts::FootprintBounds(*this));
}

void WallSquare::OnInited() {
    AWall::OnInited();
    IBattleBody* fight = Fight();
    engine::Transform* skin = TF() ? TF()->Find("skin") : nullptr;
    if (!fight || !skin) return;
    std::int32_t x = 0, y = 0;
    fight->Grid().LocationIndex(Position(), x, y);
    // Set from the plain look either way, so a wall taken again from the pool does not
    // keep the look of its last cell.
    const engine::Vector3 scale = glm::abs(skin->localScale());
    // At cell (1, 1) the rule gives 2 / 2 = 1, odd, so the skin is mirrored; at (1, 0) it gives 1
    // / 2 = 0 and the skin stays plain.
    const float m = Mirrored(x, y) ? -1.f : 1.f;
    skin->SetLocalScale({m * scale.x, scale.y, m * scale.z});
}

void AWall::OnUpdate() {
    AUnit::OnUpdate();
    IBattleBody* fight = Fight();
    // Outside Playing the state is not acted on, so a wall that has become Dead waits here until
    // the battle plays again.
    if (!fight || fight->Life().State() != BattleManagerMode::Playing) return;
    if (State() == UnitState::Idle)
        SetState(UnitState::Searching);
    else if (State() == UnitState::Dead)
        Dead();
}

void AWall::Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) {
    const char* tag = HudNumber::DamageTag(attach, skill);
    if (!BuildingHud::Hit(*this, inHit_, damage, attach, skill, PivotPosition() + HUDTextOffset_, tag)) return;
    SetState(UnitState::Die);
    // The callback holds a bare this, so the handle is kept and OnDormancy cancels it; otherwise a
    // wall handed back within the 0.2 delay would be set to Dead afterwards.
    qo_Timer::In(DieDelay, qo_Timer::Callback([this] { SetState(UnitState::Dead); }, "AWall.Dead"), &dieHandle_);
}

void AWall::RecoverHP(std::int32_t value) { BuildingHud::Recover(*this, value, Position() + HUDTextOffset_); }

void AWall::Dead() {
    AUnit::Dead();
    ChangeAttr().ViewHPValue.DeBind(Delegate<std::int32_t>(this, &AWall::HpListener));
    EffectFactory::BuildEffect(EffectType::SmokeExplosionWhite, PivotPosition(), 5.f);
    if (IBattleBody* fight = Fight()) fight->Units().DestroyBuilding(this);
}

void AWall::OnHpChanged(std::int32_t /*hp*/) { hpBar_.OnHpChanged(*this, false); }

std::string AWall::ToSaveValue() const { return UnitSaveText::WithHp(*this); }

void AWall::FromSaveValue(const std::string& value) { UnitSaveText::MountComponents(*this, value); }

// The footprint and the bar are cleared while the unit still has its transform, position and id,
// so the base hand-back comes last.
void AWall::OnDormancy() {
    BuildingParts::MarkFootprint(*this, MapCellEffectType::Obstacle, -10.f, 0, 0, 0);
    dieHandle_.Cancel();
    obstacle_.Remove();
    body_ = nullptr;
    hpBar_.Recycle(*this);
    ChangeAttr().ViewHPValue.DeBind(Delegate<std::int32_t>(this, &AWall::HpListener));
    navObstacle_.Forget();
    AUnit::OnDormancy();
}

} // namespace KV
