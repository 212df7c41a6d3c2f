/*
 * Checks how the tactic number decides which of two candidates a unit prefers: 0 by distance to
 * the unit, 1 by distance to a live base, 2 by lower hit points. Equal candidates go to the second
 * argument, so several checks swap the arguments to separate a real preference from the tie rule.
 */
#include <gtest/gtest.h>

#include "battle/units/creatures/TacticController.h"
#include "support/battle/UnitsTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::UnitsTest;

class TacticControllerTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        FixtureTables::Unit(1, UnitVO::FunctionTower);
        EnterBattleFlow();
    }
    AUnit* At(int x, int z, Combater side = Combater::Enemy) {
        AUnit* u = Build(1, side, {x, z});
        u->OnUpdate();
        return u;
    }
    // Looked up per call: the fixture's set-up resets the services.
    static const TacticController& Tactics() { return Singleton<TacticController>::Dock(); }
};

TEST_F(TacticControllerTest, TiesGoToTheSecondUnderEveryTactic) {
    AUnit* self = At(5, 5, Combater::Player);
    AUnit* a = At(5, 8);
    AUnit* b = At(5, 2);
    // Both candidates stand three cells from self, at z 8 and z 2.
    EXPECT_EQ(Tactics().CompareUnit(self, a, b, 0), b);
    EXPECT_EQ(Tactics().CompareUnit(self, b, a, 0), a);
    EXPECT_EQ(Tactics().CompareUnit(self, a, b, 2), b);
    EXPECT_EQ(Tactics().CompareUnit(self, b, a, 2), a);
    // No live base: both count 100000.
    EXPECT_EQ(Tactics().CompareUnit(self, a, b, 1), b);
    EXPECT_EQ(Tactics().CompareUnit(self, nullptr, b, 0), b);
}

TEST_F(TacticControllerTest, EachTacticPrefersItsCandidate) {
    AUnit* self = At(5, 5, Combater::Player);
    AUnit* base = At(5, 0, Combater::Player);
    // The unit has to be registered as a base, not as an ordinary unit, for tactic 1 to measure
    // from it.
    manager.Remove(*base);
    manager.AddBase(*base);
    base->SetState(UnitState::Idle);
    AUnit* near = At(6, 5);
    AUnit* low = At(5, 12);
    low->ChangeAttr().ViewHPValue.SetProperty(50);
    AUnit* campSide = At(5, 2);
    EXPECT_EQ(Tactics().CompareUnit(self, low, near, 0), near);
    EXPECT_EQ(Tactics().CompareUnit(self, near, low, 0), near);
    EXPECT_EQ(Tactics().CompareUnit(self, near, low, 2), low);
    // campSide is 2 cells from the base at (5, 0) and near about 5.1. As first argument it could
    // not win by a tie.
    EXPECT_EQ(Tactics().CompareUnit(self, campSide, near, 1), campSide);
    // A base in state None does not count.
    base->SetState(UnitState::None);
    // Without a live base the two are equal again, so the second argument wins.
    EXPECT_EQ(Tactics().CompareUnit(self, campSide, near, 1), near);
}

TEST_F(TacticControllerTest, AnUnknownTacticKeepsTheFirst) {
    AUnit* self = At(5, 5, Combater::Player);
    AUnit* a = At(5, 8);
    AUnit* b = At(5, 6);
    // b is nearer (1 cell against 3) and also second, so neither distance nor the tie rule
    // explains a.
    EXPECT_EQ(Tactics().CompareUnit(self, a, b, 7), a);
}

} // namespace
