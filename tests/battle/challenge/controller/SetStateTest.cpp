#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/challenge/controller/BattleController.h"
#include "battle/core/BattleMapHost.h"
#include "battle/map/MapData.h"
#include "battle/units/base/AUnit.h"
#include "core/ecs/ObjectPool.h"
#include "data/store/RecordCentre.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "progression/run/Node.h"
#include "support/battle/ControllerTest.h"
#include "support/battle/TerrainOffer.h"

namespace {

constexpr std::int32_t kTower = 3001;

// The challenge controller in the Set state of a started battle with its real manager
// over an open 14 x 24 field, touched through the scripted pointer; the battle's own
// controller is put aside so that only the challenge's hears the pointer.
class SetStateTest : public testing_support::ControllerTest {
protected:
    struct ChallengeController : KV::BattleController {
        KV_FRAMEWORK_PARENT(ChallengeController, BattleController)
    };

    void SetUp() override {
        ControllerTest::SetUp();
        KV::doubles::FixtureTables::Unit(kTower, KV::UnitVO::FunctionTower);
        StartOnOpenField();
        Controller().SetActive(false);
        controller = &KV::Singleton<KV::ObjectPool>::Dock().Create<ChallengeController>();
        controller->SetFight(&Manager().Body());
        Manager().SetState(KV::BattleManagerMode::Set);
    }
    void TearDown() override {
        KV::Singleton<KV::ObjectPool>::Dock().RecycleObj<ChallengeController>(*controller);
        Controller().SetActive(true);
        ControllerTest::TearDown();
    }
    glm::vec3 At(std::int32_t x, std::int32_t z) { return Manager().LocationPosition(x, z); }
    glm::ivec2 CellOf(const glm::vec3& p) {
        glm::ivec2 c;
        Manager().LocationIndex(p, c.x, c.y);
        return c;
    }
    KV::AUnit* BuildTower(std::int32_t x, std::int32_t z) {
        auto* unit = dynamic_cast<KV::AUnit*>(Manager().BuildStaticBuilding(kTower, At(x, z), 2, ""));
        clock.Step();
        if (unit && unit->GO()) unit->GO()->SetLayer(engine::LayerMask::NameToLayer("Unit"));
        return unit;
    }
    std::vector<glm::ivec2> TowerCells() {
        std::vector<glm::ivec2> cells;
        for (std::uint64_t id : Manager().staticBuildings())
            if (auto* unit = dynamic_cast<KV::AUnit*>(Manager().GetActiveUnitByUniqueID(id)))
                cells.push_back(CellOf(unit->Position()));
        return cells;
    }
    std::int32_t Stars() const { return KV::RecordCentre::CheckRecord(KV::RecordType::BattleStar, 1); }

    ChallengeController* controller = nullptr;
};

TEST_F(SetStateTest, ABuildingMovesAndARefusedDropGoesBackWithATip) {
    KV::AUnit* tower = BuildTower(4, 6);
    ASSERT_NE(tower, nullptr);
    const glm::vec3 centre(0.5f, 0.f, 0.75f);
    Touch({At(4, 6), At(6, 8) + centre, At(8, 10) + centre});
    EXPECT_EQ(TowerCells(), (std::vector<glm::ivec2>{{8, 10}}));
    EXPECT_TRUE(Tips().empty());

    ASSERT_NE(BuildTower(8, 14), nullptr);
    for (std::uint64_t id : Manager().staticBuildings())
        if (auto* unit = dynamic_cast<KV::AUnit*>(Manager().GetActiveUnitByUniqueID(id)); unit && unit->GO())
            unit->GO()->SetLayer(engine::LayerMask::NameToLayer("Unit"));
    Touch({At(8, 10), At(8, 12) + centre, At(8, 14) + centre});
    EXPECT_EQ(Tips(), std::vector<std::int32_t>{910007});
    EXPECT_EQ(controller->PickUnit(), nullptr);
    EXPECT_EQ(TowerCells(), (std::vector<glm::ivec2>{{8, 14}, {8, 10}}));
}

// A terrain piece made anew at another cell costs its price once, only when the
// battle stars cover it; a drop the map refuses puts the piece back and refunds it.
TEST_F(SetStateTest, ATerrainPieceIsPaidOnlyWhenCoveredAndRefundedWhenItGoesBack) {
    KV::MapData& map = KV::Singleton<KV::MapData>::Dock();
    const glm::vec3 centre(0.5f, 0.f, 0.75f);
    auto piece = testing_support::OfferTerrainPiece(Tree(), {4, 6}, At(4, 6) + centre);
    ASSERT_NE(piece, nullptr);
    const std::vector<glm::vec3> path = {At(4, 6) + centre, At(5, 7) + centre, At(8, 10) + centre, At(8, 11) + centre};

    // Short of stars: nothing made anew, nothing paid, the piece back where it was.
    KV::RecordCentre::SetRecord(KV::RecordType::BattleStar, 3, 1);
    Touch(path);
    EXPECT_EQ(Stars(), 3);
    EXPECT_EQ(piece->Key, glm::ivec2(4, 6));
    EXPECT_FALSE(Tips().empty());
    EXPECT_FALSE(controller->IsSelectEvaObj());
    EXPECT_EQ(controller->EvaObjPrice(), 0);

    // With the stars: with no host linking the map to the battle, this field's edit
    // refuses every drop, so the piece goes back and no star is kept for it.
    Tips().clear();
    map.Edit().EvaModifyList = {std::make_shared<KV::IBattleManager::EvaPair>(glm::ivec2(4, 6), 2)};
    map.Edit().HoldEvaPair = nullptr;
    KV::RecordCentre::SetRecord(KV::RecordType::BattleStar, 20, 1);
    Touch(path);
    EXPECT_EQ(Stars(), 20);
    EXPECT_FALSE(Tips().empty());
    EXPECT_FALSE(controller->IsSelectEvaObj());
}

// On a map linked to the battle as in the game (through its host), a piece dragged over
// open ground and dropped is committed at the new cell with no tip; it stayed in the
// hand all the way, so the map made nothing anew and no star is paid.
TEST_F(SetStateTest, ATerrainPieceDroppedOnOpenGroundIsCommittedAtItsNewCell) {
    KV::MapData& map = KV::Singleton<KV::MapData>::Dock();
    map.SetHost(std::make_unique<KV::BattleMapHost>());
    map.Edit().EvaModifyList.clear();
    const glm::vec3 centre(0.5f, 0.f, 0.75f);
    ASSERT_NE(testing_support::OfferTerrainPiece(Tree(), {4, 6}, At(4, 6) + centre), nullptr);
    map.Edit().HoldEvaPair = nullptr;
    KV::RecordCentre::SetRecord(KV::RecordType::BattleStar, 20, 1);
    Touch({At(4, 6) + centre, At(5, 7) + centre, At(8, 10) + centre, At(8, 11) + centre});
    EXPECT_TRUE(Tips().empty());
    EXPECT_FALSE(controller->IsSelectEvaObj());
    ASSERT_EQ(map.Edit().EvaModifyList.size(), 1u);
    EXPECT_EQ(map.Edit().EvaModifyList.front()->Key, glm::ivec2(8, 11));
    EXPECT_EQ(map.Edit().EvaModifyList.front()->Value, 2);
    EXPECT_EQ(Stars(), 20);
    map.SetHost(nullptr);
}

} // namespace
