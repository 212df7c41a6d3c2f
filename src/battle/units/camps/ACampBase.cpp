/*
 * Runs a camp base from its set-up on the map to its removal, and holds a timed sequence of shots.
 * OnInited blocks the cells and the path graph, and OnDormancy undoes both and drops timers and
 * view pointers. Each update steps the state machine; a fatal hit sets Die, a timer then sets
 * Dead, and the next update has the fight remove the base. Attack starts a chain of turning,
 * aiming and firing that repeats through timers until shootIdx_ passes the attack count or is set
 * to -1. FindGoal returns null here, so this class's own updates do not enter Attack.
 */
#include "battle/units/camps/ACampBase.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "battle/combat/bullets/ABullet.h"
#include "battle/combat/bullets/BulletFactory.h"
#include "battle/combat/CombatBattle.h"
#include "battle/combat/effects/EffectFactory.h"
#include "battle/map/UnitTileMapManager.h"
#include "battle/units/base/HudNumber.h"
#include "contracts/IBattlePresentation.h"
#include "contracts/Services.h"
#include "battle/units/base/UnitSaveText.h"
#include "battle/units/buildings/BuildingParts.h"
#include "contracts/UnitInterActiveObject.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace KV {

namespace {

constexpr const char* HealthBarTag = "HudHp";
constexpr float TurnHomeTime = 0.5f;

engine::Transform* Descendant(engine::Transform* root, const char* name) {
    return root ? root->FindDeep(name) : nullptr;
}

} // namespace

ACampBase::ACampBase(CampType campType, std::string objType)
    : AUnit(UnitType::Camp, std::move(objType)), campType_(campType) {}

void ACampBase::Init(UnitVO vo) {
    AUnit::Init(std::move(vo));
    TurnBodyHome();
    // A death timer left from an earlier use must not kill the base that is being set up.
    dieHandle_.Cancel();
    HudShow_ = false;
    // Emptied before the load, so skills of an earlier use do not carry over.
    gun_.AddSkill.clear();
    gun_.Load(*this, true, Side());
    shootIdx_ = 1;
    attackHandle_ = turnHandle_ = animationHandle_ = {};
}

const engine::GameObject* ACampBase::ViewTemplate() const {
    // Null both when the prefab table is not there and when it has no entry for the record's
    // Appearance.
    if (!Source::Battle::UnitCampPrefabs) return nullptr;
    auto it = Source::Battle::UnitCampPrefabs->find(vo_.Appearance);
    return it == Source::Battle::UnitCampPrefabs->end() ? nullptr : it->second.get();
}

void ACampBase::InitView() {
    AUnit::InitView();
    BodyLR_ = Descendant(TF(), "LR");
    if (!BodyLR_ && TF()) BodyLR_ = TF()->Find("Body");
    const char* names[3] = {"FirePos", "FirePos1", "FirePos2"};
    for (int i = 0; i < 3; ++i) {
        fireTF_[i] = Descendant(TF(), names[i]);
        // A missing muzzle falls back to the view's root, so shots still have a point to start
        // from.
        if (!fireTF_[i]) fireTF_[i] = TF();
    }
    InitPathFindingPoints();
    navObstacle_.Find(GO());
}

engine::Transform* ACampBase::FireTF(std::int32_t index) const {
    return index >= 0 && index < 3 ? fireTF_[index] : nullptr;
}

void ACampBase::OnInited() {
    AUnit::OnInited();
    MarkCells(-1.f, 0, 2, 7);
    PlaceObstacle();
}

void ACampBase::MarkCells(float time, std::int32_t value, std::int32_t identity, std::int32_t targetCamp) const {
    IBattleBody* fight = Fight();
    UnitTileMapManager* map = fight ? fight->Grid().UnitEffectMapManager() : nullptr;
    if (!map || !TF()) return;
    std::int32_t ox = 0, oz = 0;
    // The point is shifted by 0.1 in x and z, so a position that rounding leaves just short of a
    // cell border still counts for the cell beyond it.
    fight->Grid().LocationIndex(Position() + glm::vec3(0.1f, 0.f, 0.1f), ox, oz);
    const Shape& shape = UnitShape();
    // Shape entries are offsets from the origin cell: with the origin at (4, 6), a 1 at
    // shape[1][0] marks cell (5, 6). Other entries leave their cells alone.
    for (std::size_t i = 0; i < shape.size(); ++i)
        for (std::size_t j = 0; j < shape[i].size(); ++j)
            if (shape[i][j] == 1)
                map->SetCellState(ox + static_cast<int>(i), oz + static_cast<int>(j), MapCellEffectType::Obstacle,
                                  time, value, identity, targetCamp);
}

void ACampBase::PlaceObstacle() { obstacle_.Place(BuildingParts::FootprintBounds(*this)); }

void ACampBase::RemoveObstacle() { obstacle_.Remove(); }

void ACampBase::OnDormancy() {
    dieHandle_.Cancel();
    // Every kind of base clears the obstacle marks of its cells, so the cells of a
    // removed base are free again for the path search and for building.
    MarkCells(-10.f, 0, 0, 0);
    RemoveObstacle();
    CachedState_.reset();
    // With -1 ProceedAttackProcess returns at once, so the shot sequence cannot go on.
    shootIdx_ = -1;
    AttackLock = false;
    attackHandle_.Cancel();
    turnHandle_.Cancel();
    animationHandle_.Cancel();
    HandBackHealthBar();
    navObstacle_.Forget();
    BodyLR_ = nullptr;
    gun_.Clear();
    for (engine::Transform*& fire : fireTF_) fire = nullptr;
    // Comes last, because the steps above still use the fight, the view and the unit's ID.
    AUnit::OnDormancy();
}

void ACampBase::SetObstacleEnable() { navObstacle_.Switch(true); }

void ACampBase::SetObstacleFalse() { navObstacle_.Switch(false); }

void ACampBase::SetState(UnitState unitState) {
    // Setting the same state again does nothing, so the steps of entering a state run once.
    if (unitState == state_) return;
    AUnit::SetState(unitState);
    // A base that dies in the middle of a shot sequence never reaches EndAttack, so the lock is
    // released here.
    if (unitState == UnitState::Die) ReleaseAttackLock();
}

void ACampBase::OnUpdate() {
    AUnit::OnUpdate();
    UpdateState();
}

void ACampBase::UpdateState() {
    IBattleBody* fight = Fight();
    const BattleManagerMode mode = fight ? fight->Life().State() : BattleManagerMode{};
    switch (state_) {
        case UnitState::Idle:
            if (mode == BattleManagerMode::Playing) {
                SetState(UnitState::Searching);
                // Takes the Searching step in the same update; the state has changed, so the call
                // does not repeat itself.
                UpdateState();
            }
            break;
        case UnitState::Searching:
            if (mode == BattleManagerMode::Settlement) {
                SetState(UnitState::Idle);
            } else if (ICombatUnit* goal = FindGoal()) {
                SetGoal(goal);
                SetState(UnitState::Attack);
            }
            break;
        case UnitState::Disarm:
            // Holds the target while it is set, still wanted and alive; once one of these fails,
            // the base searches again.
            if (!(Target() && TargetCompare() && Target()->IsAlive())) {
                ReleaseTarget();
                SetState(UnitState::Searching);
            }
            break;
        case UnitState::Dead: Dead(); break;
        default: break;
    }
}

void ACampBase::Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) {
    if (!HasAttributes()) return;
    // Used for the floating number only; ApplyHit is given the unscaled damage.
    const std::int32_t scaled = ScaleDamage(damage, attach);
    const bool died = ApplyHit(damage, attach, skill);
    HUDTextOffset_ = {0.f, 1.1f, 0.f};
    HudNumber::Show(*this, -scaled, HUDTextOffset_, engine::Ease::Linear, engine::Ease::OutElastic,
                    HudNumber::DamageTag(attach, skill));
    if (!died) return;
    SetState(UnitState::Die);
    // The handle lets Init and OnDormancy cancel the step, which matters because the callback
    // holds a bare pointer to this base.
    qo_Timer::In(DieDelay, qo_Timer::Callback([this] { SetState(UnitState::Dead); }, "ACampBase.Dead"), &dieHandle_);
}

void ACampBase::RecoverHP(std::int32_t value) {
    if (!HasAttributes()) return;
    const std::int32_t before = CurHP();
    AUnit::RecoverHP(value);
    // The number shows what was really gained: if a value of 50 lifts the base from 80 to 100, it
    // reads 20.
    const std::int32_t gained = CurHP() - before;
    OnHpChanged(CurHP());
    HudNumber::Show(*this, gained, HUDTextOffset_, engine::Ease::Linear, engine::Ease::Linear,
                    HudNumber::TowerRecovery);
}

void ACampBase::Dead() {
    AUnit::Dead();
    // Effect and sound are started while the base still exists, as the effect needs its position.
    EffectFactory::BuildEffect(EffectType::Tower_DeathEffect, PivotPosition(), 5.f);
    Singleton<AudioSystem>::Dock().PlayAudio("SE_TowerDeath");
    // The fight removes and recycles the base; nothing of it is touched after this.
    if (IBattleBody* fight = Fight()) fight->Units().DestroyBuilding(this);
}

void ACampBase::LevelUP() {
    AUnit::LevelUP();
    // The maximum is read after the base class's step, so it is that of the new level; the bar is
    // then redrawn from the current hit points.
    ChangeAttr().ViewHPValue.SetProperty(CurAttr().HP());
    OnHpChanged(CurHP());
}

void ACampBase::Reset() {
    AUnit::Reset();
    TurnBodyHome();
    HandBackHealthBar();
}

void ACampBase::TurnBodyHome() {
    if (BodyLR_) engine::Tweens::LocalRotate(*BodyLR_, glm::vec3(0.f), TurnHomeTime);
}

std::string ACampBase::ToSaveValue() const {
    std::int32_t x = 0, z = 0;
    if (IBattleBody* fight = Fight()) {
        // The view's position is preferred; Position() stands in when there is no view.
        fight->Grid().LocationIndex(TF() ? TF()->position() : Position(), x, z);
    } else {
        // Without a fight there is no grid to ask, so both fields carry NoCell.x.
        x = z = NoCell.x;
    }
    std::string text = UnitSaveText::WithHp(*this);
    text += ",ix:" + std::to_string(x) + ",iz:" + std::to_string(z);
    return text;
}

void ACampBase::FromSaveValue(const std::string& value) {
    std::vector<std::int32_t> ids;
    std::vector<std::string_view> tail;
    if (!UnitSaveText::Read(value, 3, "camp base", ids, tail)) return;
    // Components are mounted before the cell is checked, so a text with a bad cell still restores
    // them.
    MountSavedComponents(ids, false);
    std::int32_t x = 0, z = 0;
    // The tail follows the order written by ToSaveValue: hit points at 0, then ix at 1 and iz at
    // 2.
    if (!UnitSaveText::ReadField(tail[1], "ix", x) || !UnitSaveText::ReadField(tail[2], "iz", z)) {
        engine::log::Warning("Save text camp base: \"{}\" holds no cell; the base stays where it is", value);
        return;
    }
    if (x < 0 || x >= UnitTileMapManager::Columns || z < 0 || z >= UnitTileMapManager::Rows) {
        engine::log::Warning("Save text camp base: cell ({}, {}) of \"{}\" lies off the field; the base stays at its map cell",
                             x, z, value);
        return;
    }
    if (IBattleBody* fight = Fight()) {
        // Reached only with a cell on the field; without a fight the base is not moved.
        SetActorPosition(fight->Grid().LocationPosition(x, z));
        RefreshPositions();
    }
}

// --- health bar ---

void ACampBase::ShowHealthBar() {
    // Set before the bar is requested, so a failed request is not repeated at each change of hit
    // points.
    HudShow_ = true;
    // Without a bar to give, the base shows none.
    IBattlePresentation& hud = Services::Get<IBattlePresentation>();
    if (!hud.AttachBar(UniqueID(), HealthBarTag, IBattlePresentation::WholeBar, false)) return;
    if (HudPoint()) hud.PlaceBar(UniqueID(), HealthBarTag, HudPoint()->position());
    // Starts full; OnHpChanged then fills it to the real ratio, so the first loss is seen as a
    // drop.
    hud.SetBarFill(UniqueID(), HealthBarTag, 1.f);
}

void ACampBase::HandBackHealthBar() {
    // The flag makes a second call harmless, as when Reset is followed by OnDormancy.
    if (HudShow_) Services::Get<IBattlePresentation>().RecycleBar(UniqueID(), HealthBarTag);
    HudShow_ = false;
}

void ACampBase::OnHpChanged(std::int32_t hp) {
    if (!HasAttributes()) return;
    const std::int32_t maximum = CurAttr().HP();
    // The bar first appears when hit points are below the maximum; an undamaged base shows none.
    if (!HudShow_ && hp < maximum) ShowHealthBar();
    if (!HudShow_) return;
    // 30 of 120 gives 0.25; a maximum of zero gives an empty bar instead of a division by zero.
    const float ratio = maximum > 0 ? static_cast<float>(hp) / static_cast<float>(maximum) : 0.f;
    Services::Get<IBattlePresentation>().FillBar(UniqueID(), HealthBarTag, ratio);
}

// --- attack sequence ---

void ACampBase::SetGoal(ICombatUnit* unit) {
    // The old target is let go first, so passing null simply leaves the base without one.
    ReleaseTarget();
    if (unit) SetTarget(unit);
}

void ACampBase::Attack() {
    if (!Target() || !Target()->IsAlive()) return;
    SetAttackLock();
    // The cooldown is set as the sequence starts, so the time the shots take counts towards it.
    CD(CurAttr().AtkCD());
    shootIdx_ = 1;
    ++attackCount_;
    ProceedAttackProcess();
}

void ACampBase::ProceedAttackProcess() {
    if (!IsAlive() || shootIdx_ == -1) return;
    // Shots are numbered from 1: with an attack count of 3, indices 1, 2 and 3 fire and 4 ends the
    // sequence. Losing the target ends it early.
    if (CurAttr().AtkCount() >= shootIdx_ && Target()) {
        TurnToTarget(qo_Timer::Callback([this] { AttackMovement(); }, "ACampBase.AttackMovement"));
        return;
    }
    EndAttack();
    shootIdx_ = -1;
}

void ACampBase::TurnToTarget(const qo_Timer::Callback& then) {
    // Turning and the wait before firing together fill one attack interval: 0.5 with an attack
    // point of 0.1 leaves 0.4 for the turn. An interval shorter than the attack point gives a turn
    // of 0, not a negative time.
    turnTime_ = shootIdx_ == -1 ? std::clamp(CD(), 0.15f, 0.3f)
                                : std::max(CurAttr().AttackInterval() - animationAttackPoint_, 0.f);
    // Remembered so that AttackMovement can tell whether the target changed during the turn.
    aimID_ = Target() ? Target()->UniqueID() : 0;
    if (BodyLR_ && Target() && Target()->TF()) {
        glm::vec3 at = Target()->TF()->position();
        // Aiming at the body's own height keeps it level, so it turns without tilting up or down.
        at.y = BodyLR_->position().y;
        BodyLR_->LookAt(at);
    }
    qo_Timer::In(turnTime_, then, &turnHandle_);
}

void ACampBase::AttackMovement() {
    if (!Target()) {
        EndAttack();
        return;
    }
    if (Target()->UniqueID() != aimID_) {
        // Another target has taken the place of the one aimed at, so the same shot starts over
        // with a new turn.
        ProceedAttackProcess();
        return;
    }
    qo_Timer::In(animationAttackPoint_, qo_Timer::Callback([this] { Fire(); }, "ACampBase.Fire"),
                 &animationHandle_);
}

void ACampBase::Fire() {
    ICombatUnit* target = Target();
    if (target && target->IsAlive()) {
        std::unique_ptr<UnitInterActiveObject> hit = MakeHitRecord(target);
        // Added skills travel with the first shot only, so an attack of several shots applies them
        // once.
        if (shootIdx_ == 1) hit->AddSkills = gun_.AddSkill;
        // The hit record's ownership passes to the bullet factory; hit must not be used
        // afterwards.
        if (ABullet* bullet = BulletFactory::BuildBullet(Fight(), gun_.bulletVO, std::move(hit))) bullet->Shoot(shootIdx_);
    }
    // Counts even when the target was dead or no bullet was built, so the sequence always moves
    // towards its end.
    ++shootIdx_;
    ProceedAttackProcess();
}

void ACampBase::EndAttack() {
    ReleaseAttackLock();
    // Marks that no sequence is running; Attack sets the index back to 1.
    shootIdx_ = -1;
}

} // namespace KV
