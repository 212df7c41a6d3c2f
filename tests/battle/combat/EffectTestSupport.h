/*
 * Builds the world effect tests run in: render components and combat systems registered, the real
 * content folder as resource root, and a fake battle published through Model. Its manager stores
 * the pointers of effects it is told to detach, so tests can compare them with the effects they
 * made.
 */
#pragma once
#include <algorithm>
#include <vector>

#include "../../data/model/ModelFakes.h"
#include "../../contracts/NullBattleManager.h"
#include "battle/combat/effects/AEffect.h"
#include "battle/combat/CombatSystems.h"
#include "battle/combat/effects/EffectFactory.h"
#include "core/ecs/Hub.h"
#include "data/model/Model.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "support/FrameworkTest.h"

namespace KV::doubles {

// A manager that records which effects it was told to forget.
class EffectRecordingManager : public NullBattleManager {
public:
    void DetachUnitEffectPosByEffect(AEffect* effect) override { posDetached.push_back(effect); }
    void DetachUnitEffectRotateByEffect(AEffect* effect) override { rotateDetached.push_back(effect); }
    std::vector<AEffect*> posDetached;
    std::vector<AEffect*> rotateDetached;
};

// The effect systems and scripts, the game's effect templates and a running battle.
class EffectTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::RegisterRenderComponents();
        CombatSystems::Register();
        engine::Resources::SetRoot(testing_support::SourceDir() / "content/Resources");
        battle.manager = &manager;
        manager.JoinRun(&battle);
        Model::Battle(&battle);
    }
    // The published battle is a member of this fixture, so the pointer is cleared first and
    // nothing reached during the base teardown can find it through Model.
    void TearDown() override {
        Model::Battle(nullptr);
        FrameworkTest::TearDown();
    }
    static int Live() { return Singleton<Hub<AEffect>>::Dock().GetAllHubCount(); }
    template <typename Kind>
    static int Parked() {
        // A Kind that has no pool yet counts as 0 parked, the same as an empty pool.
        auto* pool = Singleton<ObjectPool>::Dock().FindPool<Kind>();
        return pool ? pool->ParkedCount() : 0;
    }

    EffectRecordingManager manager;
    FakeBattleModel battle{BattleType::NormalBattle};
};

} // namespace KV::doubles
