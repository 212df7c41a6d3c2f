#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/base/UnitKindFactory.h"
#include "core/hub/Source.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/GameObject.h"

namespace KV::doubles {

// A unit of one kind with the kinds' common hit handling: scaled damage, the base
// step, lower hit points, and at 0 hit points state Die, the base death step and Dead.
// Its scene object comes from the tower templates by the record's Appearance.
template <UnitType Type, std::int32_t Creature = 0>
class FixtureUnit : public AUnit {
public:
    KV_FRAMEWORK_PARENT(FixtureUnit, AUnit)
    FixtureUnit() : AUnit(Type, "FixtureUnit") {}

    std::int32_t CreatureKind() const override { return Creature; }
    void Damage(std::int32_t damage, const UnitInterActiveObject* attach, const ASkill* skill) override {
        if (!inHit_) {
            inHit_ = true;
            const bool died = ApplyHit(damage, attach, skill);
            inHit_ = false;
            hits.push_back(damage);
            if (died) {
                SetState(UnitState::Die);
                Dead();
                SetState(UnitState::Dead);
            }
            return;
        }
        AUnit::Damage(damage, attach, skill);
    }
    // Records every attack-trigger shot before it is fired.
    void TriggerAttack(std::int32_t bulletId, ICombatUnit* target, bool ignoreAlive) override {
        shots.emplace_back(bulletId, target);
        AUnit::TriggerAttack(bulletId, target, ignoreAlive);
    }
    using AUnit::TriggerAttack;
    void OnDormancy() override {
        AUnit::OnDormancy();
        hits.clear();
        shots.clear();
    }

    std::vector<std::int32_t> hits;
    std::vector<std::pair<std::int32_t, ICombatUnit*>> shots;

protected:
    const engine::GameObject* ViewTemplate() const override {
        if (!Source::Battle::UnitTowerPrefabs) return nullptr;
        auto it = Source::Battle::UnitTowerPrefabs->find(VO().Appearance);
        return it == Source::Battle::UnitTowerPrefabs->end() ? nullptr : it->second.get();
    }

private:
    bool inHit_ = false;
};

using FixtureCamp = FixtureUnit<UnitType::Camp>;
using FixtureTower = FixtureUnit<UnitType::Tower>;
using FixtureWall = FixtureUnit<UnitType::Wall>;
using FixtureMonster = FixtureUnit<UnitType::Creature, 1>;
using FixtureEvaPlus = FixtureUnit<UnitType::EvaPlus>;
using FixtureWarrior = FixtureUnit<UnitType::Creature, 2>;
using FixtureDeliver = FixtureUnit<UnitType::Deliver>;

// The kind factory of one fixture class; records whose Subclass is refused build none.
template <typename T>
class FixtureKindFactory : public UnitKindFactory {
public:
    explicit FixtureKindFactory(std::set<std::int32_t> refused = {}) : refused_(std::move(refused)) {}
    AUnit* Build(const UnitVO& vo, const BeforeInit& beforeInit) override {
        if (refused_.contains(vo.Subclass)) return nullptr;
        return Make<T>(vo, beforeInit);
    }
    void ReleaseCache() override { ReleaseCacheOf<T>(); }
    void Release() override { ReleaseOf<T>(); }

private:
    std::set<std::int32_t> refused_;
};

// Files a fixture factory for every kind.
inline void RegisterFixtureKinds() {
    UnitFactory::RegisterKind(UnitKind::Camp, std::make_unique<FixtureKindFactory<FixtureCamp>>());
    UnitFactory::RegisterKind(UnitKind::Tower, std::make_unique<FixtureKindFactory<FixtureTower>>());
    UnitFactory::RegisterKind(UnitKind::Wall, std::make_unique<FixtureKindFactory<FixtureWall>>(std::set{3}));
    UnitFactory::RegisterKind(UnitKind::Monster, std::make_unique<FixtureKindFactory<FixtureMonster>>());
    UnitFactory::RegisterKind(UnitKind::EvaPlus, std::make_unique<FixtureKindFactory<FixtureEvaPlus>>());
    UnitFactory::RegisterKind(UnitKind::Warrior, std::make_unique<FixtureKindFactory<FixtureWarrior>>());
    UnitFactory::RegisterKind(UnitKind::Deliver, std::make_unique<FixtureKindFactory<FixtureDeliver>>());
}

// A unit template: "Pivot" 0.5 up, "HitPos" 0.8 up, "Hud" 2 up, "FireTF1" 1 up, a
// "skin" mesh whose material has a white tint ("_ColorMultiply") and a black rim light
// ("_EmminsionColor"), and a box collider, filed under `name` among the tower templates
// (or those of `into`).
inline void AddUnitTemplate(const std::string& name, const glm::vec3& box = glm::vec3(0.8f),
                            std::optional<Source::TemplateMap>& into = Source::Battle::UnitTowerPrefabs) {
    std::shared_ptr<engine::GameObject> t = engine::GameObject::CreateTemplate(name);
    t->AddComponent<engine::BoxCollider>()->SetSize(box);
    auto child = [&](const char* childName, const glm::vec3& at) {
        std::unique_ptr<engine::GameObject> c = engine::GameObject::CreateTemplate(childName);
        c->transform().SetLocalPosition(at);
        engine::GameObject* made = c.get();
        t->AddTemplateChild(std::move(c));
        return made;
    };
    child("Pivot", {0.f, 0.5f, 0.f});
    child("HitPos", {0.f, 0.8f, 0.f});
    child("Hud", {0.f, 2.f, 0.f});
    child("FireTF1", {0.f, 1.f, 0.f});
    auto skin = std::make_shared<engine::Material>(name + "Skin");
    skin->SetColor("_ColorMultiply", glm::vec4(1.f));
    skin->SetColor("_EmminsionColor", glm::vec4(0.f, 0.f, 0.f, 1.f));
    child("skin", {0.f, 0.5f, 0.f})->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(skin));
    if (!into) into.emplace();
    (*into)[name] = std::move(t);
}

} // namespace KV::doubles
