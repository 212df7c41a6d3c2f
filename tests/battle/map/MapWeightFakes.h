#pragma once
#include <string>

#include "contracts/IMapWeightUnit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/battle/map/CellEffectFakes.h"

namespace testing_support {

// Adds a border child to `owner` whose children are the corners of the axis-aligned
// rectangle [x0, x1] x [z0, z1] (world units).
inline engine::GameObject* AddBorder(engine::GameObject& owner, const std::string& name, float x0, float z0, float x1,
                                     float z1) {
    engine::GameObject* border = engine::GameObject::Create(name, &owner.transform());
    const glm::vec3 corners[] = {{x0, 0.f, z0}, {x1, 0.f, z0}, {x1, 0.f, z1}, {x0, 0.f, z1}};
    for (const glm::vec3& c : corners) engine::GameObject::Create("Point", &border->transform())->transform().SetPosition(c);
    return border;
}

// A unit with a scene object for its border outlines.
class FakeWeightUnit : public FakeMapUnit, public KV::IMapWeightUnit {
public:
    explicit FakeWeightUnit(KV::UnitType type = KV::UnitType::Tower) : FakeMapUnit(type), go(engine::GameObject::Create("Unit")) {}
    engine::Transform* WeightTF() const override { return &go->transform(); }
    engine::GameObject* go;
};

class FakeWeightPlusUnit : public FakeEvaPlusUnit, public KV::IMapWeightUnit {
public:
    explicit FakeWeightPlusUnit(KV::EvaPlusType kind) : FakeEvaPlusUnit(kind), go(engine::GameObject::Create("Plus")) {}
    engine::Transform* WeightTF() const override { return &go->transform(); }
    engine::GameObject* go;
};

// A battle that counts the rescan requests it gets.
class FakeWeightBattle : public FakeGridBattle {
public:
    void ReScanMapSetMapAndRePath(std::function<void()>) override { ++rescans; }
    const std::map<EvaPairPtr, std::int32_t>& EvaPlusList() const override { return plusList; }
    std::map<EvaPairPtr, std::int32_t> plusList;
    int rescans = 0;
};

} // namespace testing_support
