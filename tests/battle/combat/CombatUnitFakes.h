#pragma once
// Fake units and battle manager for combat, free of the test framework so that
// benchmarks can use them as well.
#include <algorithm>
#include <array>
#include <functional>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../contracts/NullBattleManager.h"
#include "battle/combat/attributes/AttributeCurVO.h"
#include "battle/combat/buffs/BuffFactory.h"
#include "battle/combat/buffs/BuffHolder.h"
#include "battle/combat/CombatBattle.h"
#include "battle/combat/bullets/ABullet.h"
#include "battle/combat/bullets/BulletFactory.h"
#include "battle/combat/CombatSystems.h"
#include "contracts/IBattleModel.h"
#include "contracts/ICombatUnit.h"
#include "contracts/IUnit.h"
#include "core/ecs/MonoMap.h"
#include "core/hub/AObject.h"
#include "engine/physics/Colliders.h"
#include "data/tables/combat/SkillVO.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "data/model/Model.h"
#include "data/tables/combat/BuffTriggerVODictionary.h"
#include "data/tables/combat/BuffVODictionary.h"
#include "data/tables/item/ComponentObj.h"
#include "data/tables/item/ConditionVODictionary.h"
#include "data/tables/combat/SkillVODictionary.h"
#include "data/tables/effect/EffectVODictionary.h"
#include "data/tables/effect/SoundEffectVODictionary.h"
#include "core/hub/Source.h"
#include <glm/geometric.hpp>
#include "../../data/model/ModelFakes.h"

namespace KV::doubles {

// A unit as combat sees it: real attributes and buff holder, recorded hits.
class FakeCombatUnit : public ICombatUnit, public IUnit {
public:
    // An id of 0 asks for the next automatic one, so no unit ends up with 0, which a hit record
    // can then use for "no target". The attributes are built from the unit's own copy of the
    // record, not from the caller's.
    explicit FakeCombatUnit(UnitVO vo, Combater side = Combater::Player, std::uint64_t id = 0)
        : vo_(std::move(vo)), side_(side), id_(id ? id : ++nextId()), cur_(vo_, change_), holder_(*this) {
        // Life has to be filled in here because IsAlive reads this value, not the record; the
        // attributes in cur_ are already built when the body runs.
        change_.ViewHPValue.SetProperty(cur_.HP());
    }
    // The destructor body runs before any member is destroyed, so the holder can still reach the
    // unit's attributes and lists while it shuts its buffs down.
    ~FakeCombatUnit() override { holder_.OnDormancy(); }

    // One counter for the whole program, handed out by reference so that the constructor can raise
    // it. The first automatic id is 1001; an id passed by hand above 1000 can therefore collide
    // with an automatic one.
    static std::uint64_t& nextId() {
        static std::uint64_t n = 1000;
        return n;
    }

    // ICombatUnit
    std::uint64_t UniqueID() const override { return id_; }
    IBattleBody* Fight() const override { return fight; }
    Combater CombatIdentify() const override { return side_; }
    UnitType UType() const override { return type; }
    const UnitVO& VO() const override { return vo_; }
    // Exactly 0 counts as dead, and so does a value below it.
    bool IsAlive() const override { return change_.ViewHPValue.Value() > 0; }
    bool IsDisposed() const override { return disposed; }
    AttributeCurVO& CurAttr() override { return cur_; }
    AttributeChangeVO& ChangeAttr() override { return change_; }
    const Shape& UnitShape() const override { return shape; }
    std::optional<EvaPlusType> EvaPlusKind() const override { return evaKind; }
    ICombatHero* AsHero() override { return hero; }
    // Sums what was applied per attribute id, with removal as a negative amount, so a matching add
    // and remove bring the entry back to about 0. Only ids 3 and 13 also reach the real
    // attributes; others are just recorded.
    void ChangeAttribute(const ComponentObj& c, bool isAdd) override {
        const float v = isAdd ? c.Value : -c.Value;
        applied[c.AttributeID] += v;
        // The cast cuts toward zero in both directions: adding 2.5 gives +2 and removing it gives
        // -2, so attack returns to where it began.
        if (c.AttributeID == 3) change_.Atk(change_.Atk() + static_cast<std::int32_t>(v));
        if (c.AttributeID == 13) change_.AtkP(change_.AtkP() + v);
    }
    std::int32_t& actionLimit() override { return actionLimit_; }
    std::int32_t& PreState() override { return preState_; }
    const std::vector<ABuff*>& Buffs() const override { return holder_.Buffs(); }
    bool HaveActiveBuff(const ABuff* b) const override { return holder_.HaveActiveBuff(b); }
    void AddBuff(std::int32_t buffId, ICombatUnit* atker) override { holder_.AddBuff(buffId, atker); }
    void RemoveBuff(std::int32_t buffId) override { holder_.RemoveBuff(buffId); }
    void RemoveBuff(ABuff* b) override { holder_.RemoveBuff(b); }
    // Records the amount as given, then takes it off the life without a lower bound here: 130
    // damage on 100 life passes on -30. The hit record and the skill are ignored.
    void Damage(std::int32_t damage, const UnitInterActiveObject*, const ASkill*) override {
        damages.push_back(damage);
        change_.ViewHPValue.SetProperty(change_.ViewHPValue.Value() - damage);
    }
    // Only noted: the life value stays as it was, so a test checks the list and not the unit's
    // health.
    void RecoverHP(std::int32_t value) override { heals.push_back(value); }
    float CD() const override { return cd_; }
    void CD(float value) override { cd_ = value <= 0.f ? 0.f : value; }
    // Adds to the remaining time and stops at zero: 0.3 with a change of -0.5 becomes 0. Nothing
    // in this class counts the time down.
    void ChangeAttackCD(float time) override { cd_ = std::max(cd_ + time, 0.f); }
    // Only records the shot; no bullet is built. The four-argument overload below is the one that
    // reaches the buffs.
    void TriggerAttack(std::int32_t bulletId, ICombatUnit* target, bool) override {
        shots.emplace_back(bulletId, target);
    }
    // Notes the occasion first and then lets the real holder react, so the entry is already there
    // if a buff's reaction triggers a further occasion.
    void TriggerAttack(std::int32_t triggerType, ICombatUnit* target, bool ignoreAlive, std::int32_t tag) override {
        occasions.push_back({triggerType, tag});
        holder_.TriggerAttack(static_cast<TriggerType>(triggerType), target, ignoreAlive, tag);
    }
    // The hook is optional. Calling an empty std::function throws, hence the test before this call
    // and the two like it.
    void EffectEditSkillVO(SkillVO& vo) override {
        if (editSkill) editSkill(vo);
    }
    void EffectEditBuffVO(BuffVO& vo) override {
        if (editBuff) editBuff(vo);
    }
    void EffectEditBuffTriggerVO(BuffTriggerVO& vo) override {
        if (editBuffTrigger) editBuffTrigger(vo);
    }
    UnitState State() const override { return state; }
    // Null until Place has made the body; the pivot, hit, HUD and fire points are null until then
    // as well.
    engine::Transform* TF() const override { return body ? &body->transform() : nullptr; }
    engine::Transform* Pivot() const override { return Point(pivot_); }
    engine::Transform* HitPoint() const override { return Point(hit_); }
    engine::Transform* HudPoint() const override { return Point(hud_); }
    engine::Transform* FireTF(std::int32_t index) const override {
        // The sign is tested before the cast, since a negative index would turn into a huge
        // unsigned one. Valid indexes are 0 to 2.
        return index >= 0 && index < 3 ? Point(fire_[static_cast<std::size_t>(index)]) : nullptr;
    }
    // A watcher is listed once however often it is added, so Leave releases it a single time.
    void AddWatcher(IWatchTarget* w) override {
        if (std::find(watchers.begin(), watchers.end(), w) == watchers.end()) watchers.push_back(w);
    }
    void RemoveWatcher(IWatchTarget* w) override {
        watchers.erase(std::remove(watchers.begin(), watchers.end(), w), watchers.end());
    }
    void SetDefaultColor(const glm::vec4& c) override { tints.push_back(c); }
    void SetDefaultFresnelColor(const glm::vec4&) override {}
    // Drops every entry equal to the colour, so a tint set twice is gone after one reset. The
    // comparison is exact, so the caller must pass the same values it set.
    void ResetDefaultColorToRemoveColor(const glm::vec4& c) override {
        tints.erase(std::remove(tints.begin(), tints.end(), c), tints.end());
    }
    void ResetDefaultFresnelColorToRemoveColor(const glm::vec4&) override {}

    // IUnit
    Combater Side() const override { return side_; }
    void Hook() override {}
    std::string ToSaveValue() const override { return {}; }
    void FromSaveValue(const std::string&) override {}
    void AttachMagic(const MagicVO&) override {}
    void DetachMagic(const MagicVO&) override {}
    void AddBuff(std::int32_t buffId, IUnit* atker) override { holder_.AddBuff(buffId, CombatBattle::AsCombatUnit(atker)); }
    void LevelUP() override {}
    // Test calls pick these over the two interface overloads.
    void AddBuff(std::int32_t buffId, FakeCombatUnit* atker) { holder_.AddBuff(buffId, atker); }
    // A bare nullptr converts equally well to each of the three pointer types, so without this
    // exact match the call would be ambiguous.
    void AddBuff(std::int32_t buffId, std::nullptr_t) { holder_.AddBuff(buffId, nullptr); }

    // A scene body at `at`: pivot 0.5 up, hit point 0.8 up, HUD point 2 up and three fire
    // points 1 up (the second and third 0.2 to either side).
    void Place(const glm::vec3& at) {
        // The body and its points are built on the first call only; later calls just move it, so
        // pointers to the transforms taken earlier stay in use.
        if (!body) {
            body = engine::GameObject::Create("unit");
            auto child = [&](const char* name, const glm::vec3& local) {
                engine::GameObject* g = engine::GameObject::Create(name, &body->transform());
                g->transform().SetLocalPosition(local);
                return engine::Ref<engine::GameObject>(g);
            };
            pivot_ = child("CenterTF", {0.f, 0.5f, 0.f});
            hit_ = child("HitPoint", {0.f, 0.8f, 0.f});
            hud_ = child("HudPoint", {0.f, 2.f, 0.f});
            fire_ = {child("FireTF1", {0.f, 1.f, 0.f}), child("FireTF2", {-0.2f, 1.f, 0.f}),
                     child("FireTF3", {0.2f, 1.f, 0.f})};
        }
        // The points are children with local offsets, so moving the body carries them along: at
        // (2, 0, 3), unrotated, the hit point is at (2, 0.8, 3).
        body->transform().SetPosition(at);
    }
    // Leaves the field the way a unit goes back to its pool: its watchers drop it.
    void Leave() {
        // Works on a copy because a watcher may call RemoveWatcher from ReleaseTarget, which would
        // change the list during the loop. The unit stays in the manager's map until Remove is
        // called.
        std::vector<IWatchTarget*> copy = watchers;
        for (IWatchTarget* w : copy) w->ReleaseTarget();
        watchers.clear();
    }
    BuffHolder& Holder() { return holder_; }
    void SetHP(std::int32_t hp) { change_.ViewHPValue.SetProperty(hp); }

    // The fight the unit belongs to: what its combat objects reach; none for a page's.
    IBattleBody* fight = nullptr;
    UnitType type = UnitType::Tower;
    UnitState state = UnitState::Idle;
    bool disposed = false;
    engine::GameObject* body = nullptr;
    std::vector<IWatchTarget*> watchers;
    // Pairs of trigger type and tag, in the order they were raised.
    std::vector<std::pair<std::int32_t, std::int32_t>> occasions;
    std::function<void(SkillVO&)> editSkill;
    std::function<void(BuffVO&)> editBuff;
    std::function<void(BuffTriggerVO&)> editBuffTrigger;
    Shape shape;
    std::optional<EvaPlusType> evaKind;
    ICombatHero* hero = nullptr;
    std::map<std::int32_t, float> applied;
    std::vector<std::int32_t> damages;
    std::vector<std::int32_t> heals;
    std::vector<std::pair<std::int32_t, ICombatUnit*>> shots;
    std::vector<glm::vec4> tints;

private:
    static engine::Transform* Point(const engine::Ref<engine::GameObject>& g) {
        engine::GameObject* o = g.get();
        return o ? &o->transform() : nullptr;
    }
    engine::Ref<engine::GameObject> pivot_, hit_, hud_;
    std::array<engine::Ref<engine::GameObject>, 3> fire_;
    // The order from here to holder_ matters: members are built in declaration order, and cur_
    // takes both vo_ and change_, so those two must stay above it. Being last, holder_ is also
    // destroyed first.
    UnitVO vo_;
    Combater side_;
    std::uint64_t id_;
    AttributeChangeVO change_;
    AttributeCurVO cur_;
    BuffHolder holder_;
    std::int32_t actionLimit_ = 0;
    std::int32_t preState_ = 0;
    float cd_ = 0.f;
};

// A fake unit that is also a framework object, so that a collider of its body leads
// back to it.
class FakeBodyUnit : public AObject, public FakeCombatUnit {
public:
    using FakeCombatUnit::FakeCombatUnit;
    using FakeCombatUnit::IsDisposed;
    // Gives the same id that the manager files the unit under, so a bullet's target id finds this
    // unit.
    std::uint64_t UniqueID() const override { return FakeCombatUnit::UniqueID(); }
    // A box collider on the body, linked to the unit.
    void AddBox(const glm::vec3& size = glm::vec3(0.6f)) {
        // Place must have run before, since the body is used without a check.
        auto* box = body->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        Singleton<MonoMap>::Dock().Register<engine::BoxCollider>(*this, body, false);
    }
};

// A manager that knows its units, its terrain pieces and whether the fight runs, and
// records the view calls of bullets.
class FakeCombatManager : public NullBattleManager {
public:
    void SetScreenFlush(float v) override { flushes.push_back(v); }
    // The end goes into the same list as -1, which keeps its order among the flashes: a flash of
    // 0.3 and then the end read as 0.3, -1.
    void EndScreenFlush() override { flushes.push_back(-1.f); }
    // The callback is dropped, so code waiting for the slow motion to finish is not called back.
    void SetTimeFlix(float v, const Delegate<>&) override { flicks.push_back(v); }
    void ModifySkillVO(std::int32_t, Combater, SkillVO& vo) override {
        if (modifySkill) modifySkill(vo);
    }
    // Each call is kept, repeats included, and the effect itself is left untouched.
    void AttachUnitEffectPos(IUnit* unit, AEffect* effect) override { posFiled.emplace_back(unit, effect); }
    void AttachUnitEffectRotate(IUnit* unit, AEffect* effect) override { rotateFiled.emplace_back(unit, effect); }
    std::vector<float> flushes, flicks;
    std::function<void(SkillVO&)> modifySkill;
    std::vector<std::pair<IUnit*, AEffect*>> posFiled, rotateFiled;
    bool IsStartFight() const override { return fighting; }
    IUnit* GetActiveUnitByUniqueID(std::uint64_t id) const override {
        auto it = ActiveUnits_.find(id);
        // An unknown id, such as the 0 of a hit without a target, gives null.
        return it == ActiveUnits_.end() ? nullptr : it->second;
    }
    IUnit* GetEvaPlusUnitByXY(std::int32_t x, std::int32_t y) const override {
        auto it = pieces.find({x, y});
        return it == pieces.end() ? nullptr : it->second;
    }
    // A unit on the field of this manager's fight.
    void Add(FakeCombatUnit& u) {
        // Set before the unit is filed, so combat objects built from it can reach the fight. The
        // unit must be removed, or the manager no longer asked, before it is destroyed.
        u.fight = &Body();
        ActiveUnits_[u.UniqueID()] = &u;
    }
    void Remove(FakeCombatUnit& u) { ActiveUnits_.erase(u.UniqueID()); }
    // A piece whose footprint starts at (x, y); every covered cell finds it.
    void AddPiece(FakeCombatUnit& u, std::int32_t x, std::int32_t y) {
        u.fight = &Body();
        // Needs the shape set beforehand. The first index runs along x and the second along y: a 2
        // by 3 shape at (4, 1) takes x 4 to 5 and y 1 to 3. Cell values are not read, and a later
        // piece takes over any cell it shares.
        for (std::size_t i = 0; i < u.shape.size(); ++i)
            for (std::size_t j = 0; j < u.shape[i].size(); ++j)
                pieces[{x + static_cast<int>(i), y + static_cast<int>(j)}] = &u;
        // The piece is listed once under its start cell, even when its shape is empty and no cell
        // leads to it.
        EvaPlugUnits_.Add(std::make_shared<EvaPair>(glm::ivec2{x, y}, 0), &u);
    }
    // Set by hand; no method of this class changes it.
    bool fighting = false;
    std::map<std::pair<int, int>, IUnit*> pieces;
};

} // namespace KV::doubles
