/*
 * Turns pointer positions into a drawn aiming line and a release into a timed volley of bullets.
 * Aim stores the start point, goal and direction in members, and Attack copies them with the
 * current attributes into one record that all shots of the volley share, so Aim has to run before
 * Attack. OnUpdate counts the cooldown down, drives its clock and moves a fallen base through Die
 * and Dead to the end of the battle. InitWall combines base and wall into one set of attributes
 * and runs again on a level-up. OnDormancy cancels pending shots and drops what Init and InitView
 * gathered.
 */
#include "battle/units/camps/Camp.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "battle/combat/bullets/ABullet.h"
#include "battle/combat/bullets/BulletFactory.h"
#include "battle/combat/attributes/CampAttributeCurVO.h"
#include "battle/combat/CombatBattle.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/HudNumber.h"
#include "contracts/IBattlePresentation.h"
#include "contracts/Services.h"
#include "battle/units/base/UnitFactory.h"
#include "contracts/IBattleModel.h"
#include "contracts/SaveText.h"
#include "contracts/UnitInterActiveObject.h"
#include "core/helpers/ParabolaPath.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/GOPool.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace KV {

namespace {

// The current node's end reason when the main camp falls.
constexpr std::int32_t MainCampDestroyed = 2;
// Together with the unit's id this tag names the clock's bar, so attaching, placing, filling and
// recycling must all use the same pair.
constexpr const char* ClockTag = "CampClock";
constexpr const char* ClockFace = "Face";

// Answers null both when the map is not loaded and when the name is missing, so callers need a
// single check.
const engine::GameObject* Template(const std::optional<Source::TemplateMap>& map, const std::string& name) {
    if (!map) return nullptr;
    auto it = map->find(name);
    return it == map->end() ? nullptr : it->second.get();
}

// A camp without a fight counts as not playing; Attack relies on this when it uses the fight
// without a null check.
bool Playing(const AUnit& camp) {
    IBattleBody* fight = camp.Fight();
    return fight && fight->Life().State() == BattleManagerMode::Playing;
}

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.f;
    return v;
}

// Keeps a zero vector at zero, since normalising it would divide by zero.
glm::vec3 Normalised(const glm::vec3& v) { return glm::length(v) > 0.f ? glm::normalize(v) : glm::vec3(0.f); }

} // namespace

Camp::Camp() : AUnit(UnitType::Camp, "Camp") {}

const engine::GameObject* Camp::ViewTemplate() const { return Template(Source::Battle::UnitCampPrefabs, vo_.Appearance); }

// A pivot set from outside wins over the base unit's own.
engine::Transform* Camp::Pivot() const { return atkT_ ? atkT_ : AUnit::Pivot(); }

void Camp::Init(UnitVO vo) {
    AUnit::Init(std::move(vo));
    gun_.AddSkill.clear();
    dots_.clear();
    dotRenders_.clear();
    dotsParent_ = engine::GameObject::Find("Dots");
    if (dotsParent_) {
        engine::Transform& parent = dotsParent_->transform();
        for (int i = 0; i < parent.childCount(); ++i) {
            engine::Transform* dot = parent.GetChild(i);
            dots_.push_back(dot);
            // Stored even when null, so that dots_ and dotRenders_ keep the same indices; PlaceDot
            // checks for it.
            dotRenders_.push_back(dot->gameObject().GetComponent<engine::Renderer>());
        }
        // Hidden only after the lookup by name, which needs the object active.
        dotsParent_->SetActive(false);
    }
    if (const engine::GameObject* circle = Template(Source::Battle::AssignPrefabs, "InnerCircle")) {
        rangeCircle_ = GOPool::Create(circle);
        if (rangeCircle_) rangeCircle_->SetActive(false);
    }
}

void Camp::InitView() {
    AUnit::InitView();
    SetActorPosition(StandAt);
    RefreshPositions();
    Model::SaveObject().CampCannon = vo_.ID;
    BodyTF_ = TF() ? TF()->FindDeep("LR") : nullptr;
    if (!BodyTF_ && TF()) BodyTF_ = TF()->Find("Body");
    const char* names[3] = {"FirePos", "FirePos1", "FirePos2"};
    for (int i = 0; i < 3; ++i) {
        fireTF_[i] = TF() ? TF()->FindDeep(names[i]) : nullptr;
        if (!fireTF_[i]) fireTF_[i] = TF();
    }
    engine::GameObject* plane = engine::GameObject::Find("AimPlane");
    aimPlane_ = plane ? &plane->transform() : nullptr;
    // The gun must be loaded before the plane height is chosen, because the height depends on the
    // bullet type.
    gun_.Load(*this, false, Combater::Player);
    // The aiming plane and the firing point share one height: 0.5 for a target-position bullet, 1
    // for a direction bullet, otherwise the plane's own height, or 0 without a plane.
    float planeHeight = aimPlane_ ? aimPlane_->position().y : 0.f;
    if (gun_.bulletVO.Type == TargetPositionBullet) planeHeight = 0.5f;
    if (gun_.bulletVO.Type == DirectionBullet) planeHeight = 1.f;
    if (aimPlane_) {
        glm::vec3 at = aimPlane_->position();
        at.y = planeHeight;
        aimPlane_->SetPosition(at);
    }
    engine::Transform* pivot = Pivot();
    FireFromPoint_ = pivot ? pivot->position() : Position();
    FireFromPoint_.y = planeHeight;
    InitWall();
    HideLine();
}

void Camp::InitWall() {
    if (nextLvWallVO_) {
        WallVO_ = *nextLvWallVO_;
        Model::SaveObject().CampWallID = WallVO_.ID;
    } else {
        WallVO_ = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(Model::SaveObject().CampWallID);
    }
    // The new attributes are built from the old ones, which are still in place while the argument
    // is evaluated.
    ReplaceCurAttr(std::make_unique<CampAttributeCurVO>(vo_, WallVO_, ChangeAttr()));
    // A level-up runs this method again, so the earlier wall and its attack points go first;
    // otherwise they would pile up.
    if (WallGO_) engine::Object::DestroyImmediate(WallGO_);
    WallGO_ = nullptr;
    WallAtkPos_.clear();
    if (const engine::GameObject* wall = Template(Source::Battle::UnitCampPrefabs, "CampWall")) {
        WallGO_ = GOPool::Create(wall);
        if (WallGO_) {
            // The wall keeps the height its template gives it; only x and z are set.
            const float height = WallGO_->transform().position().y;
            WallGO_->transform().SetPosition({0.f, height, WallZ});
        }
    }
    // Twelve attack points are taken from the grid, each moved half a unit towards the player's
    // end. Without a fight the list stays empty.
    if (IBattleBody* fight = Fight())
        for (std::int32_t i = 1; i <= 12; ++i)
            WallAtkPos_.push_back(fight->Grid().LocationPositionGridCenter(i, 0, 1) - glm::vec3(0.f, 0.f, 0.5f));
}

void Camp::Aim(const glm::vec3& point) {
    if (engine::Transform* fire = fireTF_[0]) {
        // Only x and z follow the fire point; the height stays the one InitView chose.
        const glm::vec3 at = fire->position();
        FireFromPoint_.x = at.x;
        FireFromPoint_.z = at.z;
    }
    currentGoal_ = point;
    if (BodyTF_) {
        dir_ = Flat(point - BodyTF_->position());
        // The flattened direction turns the gun without tilting it. When the point lies exactly
        // above or below the body there is no direction, and the gun keeps its heading.
        if (glm::length(dir_) > 0.f) BodyTF_->LookAt(BodyTF_->position() + dir_);
    }
    tempFirePos_ = FireFromPoint_;
    engine::Transform* pivot = Pivot();
    tempPivotPos_ = pivot ? pivot->position() : Position();
    tempFireFromPoint_ = FireFromPoint_;
    // The z part of the unit vector from pivot to fire point: 1 when it points straight up the
    // field, 0 when it points sideways. It scales how far the line's start is lowered and pushed
    // forward. With an offset of (3, 0, 4) it is 0.8, so k is 0.64 and the start moves by -0.64 in
    // y and +0.64 in z.
    Proportion_ = glm::dot(Normalised(tempFirePos_ - tempPivotPos_), glm::vec3(0.f, 0.f, 1.f));
    const float k = 0.8f * Proportion_;
    tempFireFromPoint_.y -= k;
    tempFireFromPoint_.z += k;
    if (gun_.bulletVO.Type == TargetPositionBullet) {
        DrawCurveLine(tempFireFromPoint_, currentGoal_, CDCheck());
    } else if (gun_.bulletVO.Type == DirectionBullet) {
        currentGoal_.y = tempFireFromPoint_.y;
        currentGoal_.z += k;
        // Only this branch writes tempDir_, which Attack sends as the bullet's direction; for
        // other bullet types it keeps its last value.
        tempDir_ = Flat(currentGoal_ - FireFromPoint_);
        DrawStraightLine(tempFireFromPoint_, Normalised(tempDir_), CDCheck());
    }
}

void Camp::PlaceDot(std::size_t index, const glm::vec3& at, bool ready) {
    dots_[index]->SetPosition(at);
    if (engine::Renderer* renderer = dotRenders_[index])
        renderer->SetSharedMaterial(ready ? Source::Battle::AimDotMaterialDefault : Source::Battle::AimDotMaterialRed);
}

// Sets a dot every 2 units along a unit direction, the first one 2 units from the start. A dot
// past a border is mirrored back: with the left border at -6, an x of -7 becomes -5 and the rest
// of the line runs to the right. After that one bounce the borders are no longer checked.
void Camp::DrawStraightLine(const glm::vec3& start, const glm::vec3& direction, bool ready) {
    glm::vec3 p = start;
    glm::vec3 d = direction;
    bool bounced = false;
    const float left = Model::LeftBattleBorder();
    const float right = Model::RightBattleBorder();
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        p += 2.f * d;
        if (!bounced) {
            // Testing the direction as well means a start outside the border that already heads
            // inwards is not mirrored.
            if (d.x < 0.f && p.x < left) {
                p.x = 2.f * left - p.x;
                d.x = -d.x;
                bounced = true;
            } else if (d.x > 0.f && p.x > right) {
                p.x = 2.f * right - p.x;
                d.x = -d.x;
                bounced = true;
            }
        }
        PlaceDot(i, p, ready);
    }
    if (dotsParent_) dotsParent_->SetActive(true);
}

void Camp::DrawCurveLine(const glm::vec3& start, const glm::vec3& end, bool ready) {
    engine::log::Debug("show line");
    if (dotsParent_) dotsParent_->SetActive(true);
    Path_ = ParabolaPath(start, end, 10.f, -9.8f).GetPathPoint(static_cast<int>(dots_.size()));
    // Bounded by both sizes, so a path with fewer points than dots is not read past its end.
    for (std::size_t i = 0; i < dots_.size() && i < Path_.size(); ++i) PlaceDot(i, Path_[i], ready);
    ShowCollectRange(end, gun_.bulletVO.RangeValue);
}

void Camp::ShowCollectRange(const glm::vec3& position, float radius) {
    if (!rangeCircle_) return;
    if (radius < 0.01f) {
        rangeCircle_->SetActive(false);
        return;
    }
    rangeCircle_->transform().SetPosition(position);
    // The scale is a diameter: a radius of 1.5 gives a scale of 3.
    rangeCircle_->transform().SetLocalScale(glm::vec3(2.f * radius));
    rangeCircle_->SetActive(true);
}

void Camp::HideLine() {
    if (dotsParent_) dotsParent_->SetActive(false);
    if (rangeCircle_) rangeCircle_->SetActive(false);
}

// The small tolerance is the same one OnUpdate uses to decide whether a clock is needed. Aim also
// uses this answer to colour the dots.
bool Camp::CDCheck() const { return CD() <= 0.001f && Playing(*this); }

bool Camp::BulletCheck() {
    // The limits are bit flags, so other limits may be set alongside this one. A disarmed camp
    // refuses without a tip.
    if ((ActionLimit() & static_cast<std::int32_t>(ActionLimitType::Disarm)) != 0) return false;
    IBattleBody* fight = Fight();
    if (fight && fight->Life().RemainAmmo() > 0) return true;
    Services::Get<IBattlePresentation>().ShowTips(NoAmmoText);
    return false;
}

void Camp::Attack() {
    // The cooldown is tested first, so a release during it does not bring up the ammunition tip.
    if (!CDCheck() || !BulletCheck()) return;
    IBattleBody* fight = Fight();
    // A volley costs one ammunition, however many shots it has.
    fight->Life().RemainAmmo(fight->Life().RemainAmmo() - 1);
    CD(CurAttr().AtkCD());
    // A snapshot shared by the timer callbacks: later shots keep the aim and attributes of the
    // release, even if the player has moved the pointer since.
    auto values = std::make_shared<UnitInterActiveObject>();
    values->HP = CurAttr().HP();
    values->Atk = CurAttr().Atk();
    values->AttackerUniqueId = UniqueID();
    values->TargetUniqueId = Target() ? Target()->UniqueID() : 0;
    values->AttackCorrect = CurAttr().AttackCorrect();
    values->AttackCorrect2 = CurAttr().AttackCorrect2();
    values->IsHeroSkill = false;
    values->ExecuteStartPos = tempFireFromPoint_;
    values->ExecuteTargetPos = currentGoal_;
    values->ExecuteDir = Normalised(tempDir_);
    values->AddSkills = gun_.AddSkill;

    // Finished handles are dropped here, so the list does not grow with every volley.
    std::erase_if(volleyHandles_, [](const auto& handle) { return !handle->Active(); });
    const std::int32_t count = CurAttr().AtkCount();
    const float interval = CurAttr().AttackInterval();
    // Each handle lives on the heap because the timer is given its address, which must stay valid
    // when the vector grows.
    auto first = std::make_unique<qo_Timer::Handle>();
    // With a count of 3, shot 1 comes on the next frame, and a repeating timer then fires shots 2
    // and 3 one interval apart. The shared counter starts at 2 and gives each run its shot number.
    qo_Timer::NextFrameExecute(
        qo_Timer::Callback(
            [this, values, count, interval] {
                FireShot(*values, 1);
                if (count < 2) return;
                auto next = std::make_shared<std::int32_t>(2);
                auto rest = std::make_unique<qo_Timer::Handle>();
                qo_Timer::In(interval,
                             qo_Timer::Callback([this, values, next] { FireShot(*values, (*next)++); }, "Camp.Shot"),
                             count - 1, rest.get());
                volleyHandles_.push_back(std::move(rest));
            },
            "Camp.Shot"),
        first.get());
    volleyHandles_.push_back(std::move(first));
    HideLine();
}

void Camp::FireShot(const UnitInterActiveObject& values, std::int32_t shot) {
    // Shots still pending when the base falls are dropped.
    if (!IsAlive()) return;
    // Each shot gets its own copy, because Launch hands the record over to the bullet.
    std::unique_ptr<UnitInterActiveObject> hit = UnitInterActiveObject::Get();
    *hit = values;
    // Only the volley's first bullet carries the skills the components add.
    if (shot != 1) hit->AddSkills.clear();
    Launch(std::move(hit), shot);
}

void Camp::Launch(std::unique_ptr<UnitInterActiveObject> hit, std::int32_t shot) {
    if (ABullet* bullet = BulletFactory::BuildBullet(Fight(), gun_.bulletVO, std::move(hit))) bullet->Shoot(shot);
}

void Camp::OnUpdate() {
    AUnit::OnUpdate();
    // Outside the playing state the cooldown stands still and a fallen base is not processed
    // further.
    if (!Playing(*this)) return;
    if (!hudClockBool_ && CD() > 0.001f) {
        // Set before asking for the clock, so a refused one is not requested again every frame.
        hudClockBool_ = true;
        hudClockDelayCloseTimeJudgeTime_ = 0.f;
        // Without a clock to give, the camp shows none.
        if (IBattlePresentation& hud = Services::Get<IBattlePresentation>();
            hud.AttachBar(UniqueID(), ClockTag, ClockFace, true) && HudPoint())
            hud.PlaceBar(UniqueID(), ClockTag, HudPoint()->position());
    }
    if (CD() > 0.f) {
        CD(CD() - engine::Time::deltaTime());
        const float atkCD = CurAttr().AtkCD();
        // The clock fills as the cooldown runs out: with a cooldown of 2 and 0.5 left it stands at
        // 0.75. A cooldown of 0 counts as full, which avoids dividing by zero.
        const float fill = atkCD > 0.f ? (atkCD - CD()) / atkCD : 1.f;
        Services::Get<IBattlePresentation>().SetBarFill(UniqueID(), ClockTag, fill);
    } else if (hudClockBool_) {
        hudClockDelayCloseTimeJudgeTime_ += engine::Time::deltaTime();
        // The full clock stays visible for ClockCloseDelay seconds before it is recycled.
        if (hudClockDelayCloseTimeJudgeTime_ > ClockCloseDelay) {
            hudClockDelayCloseTimeJudgeTime_ = 0.f;
            HideClock();
        }
    }
    // Dead is tested before Die, so a fallen base spends one update between the two states.
    if (state_ == UnitState::Dead)
        Dead();
    else if (state_ == UnitState::Die)
        SetState(UnitState::Dead);
}

void Camp::HideClock() {
    if (hudClockBool_) Services::Get<IBattlePresentation>().RecycleBar(UniqueID(), ClockTag);
    hudClockBool_ = false;
}

void Camp::Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) {
    if (!IsAlive()) return;
    // Worked out before the hit lands and used only for the floating number; ApplyHit receives the
    // unscaled damage.
    const std::int32_t scaled = ScaleDamage(damage, attach);
    const bool died = ApplyHit(damage, attach, skill);
    HudNumber::Show(*this, -scaled, HUDTextOffset_, engine::Ease::OutBack, engine::Ease::OutElastic,
                    HudNumber::MasterDamage);
    engine::log::Debug("Camp Is Underattack");
    if (died) SetState(UnitState::Die);
}

void Camp::Dead() {
    engine::log::Info("Camp has been destroyed, You lose!!");
    // Once: the fight takes the cannon away, but the next frame must not end the battle again.
    state_ = UnitState::None;
    // The end reason is recorded before End runs, so it is already in place when the battle
    // closes.
    if (IBattleModel* battle = FightRun()) battle->SetCurNodeFinish(MainCampDestroyed);
    if (IBattleBody* fight = Fight()) {
        fight->Life().End(false);
        // Out of the battle's slot and registries before it goes back to its pool.
        fight->Units().DestroyBuilding(this);
    } else {
        UnitFactory::Recycle(this);
    }
}

void Camp::PrepareLevelUP() {
    // A level that is already prepared is kept, so LevelUP can call this whether or not it was
    // prepared beforehand.
    if (NextLvVO()) return;
    AUnit::PrepareLevelUP();
    // Wall levels have consecutive ids: wall 5 prepares wall 6.
    nextLvWallVO_ = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(WallVO_.ID + 1);
}

void Camp::LevelUP() {
    // Both values are read before the base step and InitWall replace the attributes. With 60 of
    // 100 hit points and a new maximum of 130, the base ends at 90.
    const std::int32_t current = CurHP();
    const std::int32_t before = CurAttr().HP();
    PrepareLevelUP();
    AUnit::LevelUP();
    // The base step rebuilds the view (and so the wall) only in the battle flow; the
    // prepared wall is taken either way.
    if (!dynamic_cast<CampAttributeCurVO*>(&CurAttr())) InitWall();
    ChangeAttr().ViewHPValue.SetProperty(current + CurAttr().HP() - before);
    // Cleared once used, so a later InitWall goes by the saved wall id.
    nextLvWallVO_.reset();
}

void Camp::Reset() {
    if (BodyTF_) engine::Tweens::LocalRotate(*BodyTF_, glm::vec3(0.f), 0.5f);
}

// A base with id 7 and components 3 and 9 gives "7,3,9".
std::string Camp::ToSaveValue() const {
    std::string text = std::to_string(vo_.ID);
    for (const AUnitComponent* component : PickedUnitComponents()) text += "," + std::to_string(component->ID());
    return text;
}

void Camp::FromSaveValue(const std::string& value) {
    if (value.empty()) return;
    const std::vector<std::string_view> items = SaveText::Split(value, ',');
    std::vector<std::int32_t> ids;
    // Item 0 is the unit's own id, so components start at 1. An unreadable item is logged and left
    // out while the others are still mounted.
    for (std::size_t i = 1; i < items.size(); ++i) {
        std::int32_t id = 0;
        if (SaveText::ReadInt(items[i], id))
            ids.push_back(id);
        else
            SaveText::LogSkipped("camp", items[i]);
    }
    MountSavedComponents(ids, false);
}

void Camp::OnDormancy() {
    // Cancelled first, because the callbacks hold this pointer and would otherwise fire from a
    // base already put away.
    for (auto& handle : volleyHandles_) handle->Cancel();
    volleyHandles_.clear();
    for (engine::Transform*& fire : fireTF_) fire = nullptr;
    AUnit::OnDormancy();
    WallVO_ = UnitVO{};
    // The wall and the range circle were created by the camp and are destroyed here; the dots were
    // found in the scene, so only the pointers to them are dropped.
    if (WallGO_) engine::Object::DestroyImmediate(WallGO_);
    WallGO_ = nullptr;
    if (rangeCircle_) engine::Object::DestroyImmediate(rangeCircle_);
    rangeCircle_ = nullptr;
    HideClock();
    gun_.Clear();
    dots_.clear();
    dotRenders_.clear();
    WallAtkPos_.clear();
    Path_.clear();
    // The dots stay active, so that a later Init finds them by name.
    if (dotsParent_) dotsParent_->SetActive(true);
    dotsParent_ = nullptr;
    nextLvWallVO_.reset();
    atkT_ = nullptr;
    BodyTF_ = nullptr;
    aimPlane_ = nullptr;
}

} // namespace KV
