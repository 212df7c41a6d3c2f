#pragma once
#include "battle/combat/skills/AssistantFactory.h"
#include "battle/units/camps/CampKinds.h"
#include "core/hub/Source.h"
#include "support/battle/UnitsTest.h"

namespace testing_support {

// Units on a field with the real camp bases, deliver units and assistants filed with
// their factories, and a unit template "FixtureBody" among the camp and deliverer
// templates too.
class CampsTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        KV::CampKinds::Register();
        KV::doubles::AddUnitTemplate("FixtureBody", glm::vec3(0.8f), KV::Source::Battle::UnitCampPrefabs);
        KV::doubles::AddUnitTemplate("FixtureBody", glm::vec3(0.8f), KV::Source::Battle::UnitDeliverPrefabs);
    }
    void TearDown() override {
        KV::AssistantFactory::Release();
        UnitsTest::TearDown();
        KV::Source::Battle::UnitCampPrefabs.reset();
        KV::Source::Battle::UnitDeliverPrefabs.reset();
    }
};

} // namespace testing_support
