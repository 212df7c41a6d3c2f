/*
 * Drives a base cannon through aiming, firing, cooldown, level-up, saving and death. RecordingCamp
 * replaces the launch of a bullet with a list entry, so a test can compare the time and content of
 * the shots in a volley. SetUp prepares the records, borders and aiming dots first; Cannon then
 * builds the unit in the shared hub and adds it to the battle manager. Tests that fire set the
 * manager's mode and ammunition themselves and move the clock by hand, since shots leave on timer
 * ticks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/units/base/AUnitComponent.h"
#include "battle/units/camps/Camp.h"
#include "battle/units/CampsTest.h"
#include "contracts/UnitInterActiveObject.h"
#include "core/ecs/Hub.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::CampsTest;

constexpr std::int32_t CannonId = 7000;
constexpr std::int32_t WallId = 1;

// A base cannon that keeps its shots instead of building bullets.
class RecordingCamp : public Camp {
public:
    KV_FRAMEWORK_PARENT(RecordingCamp, Camp)
    struct Shot {
        std::int32_t number;
        float time;
        UnitInterActiveObject hit;
    };
    std::vector<Shot> shots;

protected:
    // The hit is owned by this call and destroyed when it returns, so the shot keeps a copy.
    void Launch(std::unique_ptr<UnitInterActiveObject> hit, std::int32_t shot) override {
        shots.push_back({shot, engine::Time::time(), *hit});
    }
};

class BaseCannonTest : public CampsTest {
protected:
    void SetUp() override {
        CampsTest::SetUp();
        UnitVO& cannon = FixtureTables::Unit(CannonId, UnitVO::FunctionCamp, 1000);
        cannon.Bullet = 90;
        cannon.AttackInterval = 0.2f;
        cannon.Cooldown = 2.f;
        cannon.NextLv = CannonId + 1;
        FixtureTables::Unit(CannonId + 1, UnitVO::FunctionCamp, 1300) = cannon;
        // The assignment above copied the whole cannon record, including its 1000 hit points and a
        // NextLv that would now name this very record. Asking for the unit again with 1300
        // restores the hit points the level-up test expects, and NextLv is cleared.
        FixtureTables::Unit(CannonId + 1, UnitVO::FunctionCamp, 1300).NextLv = 0;
        FixtureTables::Unit(WallId, UnitVO::FunctionWall, 0);
        FixtureTables::Unit(WallId + 1, UnitVO::FunctionWall, 0);
        FixtureTables::Bullet(90).Type = Camp::DirectionBullet;
        ComponentObj skill;
        skill.ID = 11;
        skill.SkillID = 55;
        FixtureTables::Component(401, {skill});
        Model::SaveObject().CampWallID = WallId;
        Model::LeftBattleBorder() = -7.f;
        Model::RightBattleBorder() = -3.f;
        dots = engine::GameObject::Create("Dots");
        for (int i = 0; i < 6; ++i) engine::GameObject::Create("Dot", &dots->transform());
        EnterBattleFlow();
    }
    void TearDown() override {
        // The hub is a singleton and outlives the test, so the cannons made here are released
        // before the base fixture is torn down.
        Singleton<Hub<AUnit>>::Dock().Release<RecordingCamp>();
        CampsTest::TearDown();
    }
    RecordingCamp* Cannon() {
        UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(CannonId);
        // The hub owns the cannon; callers get a plain pointer that is valid until TearDown. The
        // fight is set before Init, so Init already runs with it.
        auto* camp = &Singleton<Hub<AUnit>>::Dock().Create<RecordingCamp>([&](RecordingCamp& c) {
            c.SetFight(&manager.Body());
            c.Init(vo);
        });
        manager.Add(*camp);
        return camp;
    }

    engine::GameObject* dots = nullptr;
};

TEST_F(BaseCannonTest, AStraightLineBouncesOnceOffTheFirstBorderItCrosses) {
    RecordingCamp* camp = Cannon();
    ASSERT_EQ(camp->Dots().size(), 6u);
    // The dots are 2 units apart along the line, so each step is 1.2 in x and 1.6 in z. The second
    // would land at -7.4, which mirrored at the border -7 becomes -6.6; from there x grows by 1.2
    // a dot, while z is unaffected.
    camp->DrawStraightLine({-5.f, 1.f, 0.f}, {-0.6f, 0.f, 0.8f}, true);
    // Past the left border once, mirrored; then past the right border without a bounce.
    const float xs[] = {-6.2f, -6.6f, -5.4f, -4.2f, -3.f, -1.8f};
    for (std::size_t i = 0; i < 6; ++i) {
        const glm::vec3 at = camp->Dots()[i]->position();
        EXPECT_NEAR(at.x, xs[i], 1e-4f) << i;
        EXPECT_NEAR(at.z, 1.6f * static_cast<float>(i + 1), 1e-4f) << i;
    }
    EXPECT_TRUE(dots->activeSelf());
    camp->HideLine();
    EXPECT_FALSE(dots->activeSelf());
}

TEST_F(BaseCannonTest, AVolleyFiresItsShotsOnTheNextTickAndThenEveryAttackInterval) {
    RecordingCamp* camp = Cannon();
    clock.Step(2);
    camp->MountSavedComponents({401}, false);
    // The count is of extra shots, added to the one a release has anyway. The whole volley costs a
    // single unit of ammunition, hence 5 to 4 below.
    camp->ChangeAttr().AtkCount(2);  // three shots
    manager.mode = BattleManagerMode::Playing;
    manager.ammo = 5;
    camp->Aim({-5.f, 0.f, 0.f});
    ASSERT_TRUE(camp->CDCheck());
    camp->Attack();
    const float released = engine::Time::time();
    EXPECT_EQ(manager.ammo, 4);
    EXPECT_FLOAT_EQ(camp->CD(), 2.f);
    EXPECT_FALSE(dots->activeSelf());
    // Three shots at 0.2 s intervals span 0.4 s, so 0.6 s leaves room for the delay of the first
    // one.
    clock.Advance(0.6f);
    ASSERT_EQ(camp->shots.size(), 3u);
    const float frame = clock.Frame();
    // Not during the release, but on the timer's next tick.
    EXPECT_GT(camp->shots[0].time - released, 0.f);
    EXPECT_LE(camp->shots[0].time - released, 2.f * frame + 1e-4f);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(camp->shots[i].number, static_cast<std::int32_t>(i + 1));
        EXPECT_NEAR(camp->shots[i].time - camp->shots[0].time, 0.2f * static_cast<float>(i), frame + 1e-4f);
        EXPECT_EQ(camp->shots[i].hit.Atk, camp->shots[0].hit.Atk);
        EXPECT_EQ(camp->shots[i].hit.AttackerUniqueId, camp->UniqueID());
        EXPECT_EQ(camp->shots[i].hit.ExecuteDir, camp->shots[0].hit.ExecuteDir);
    }
    // Only the first shot carries skill 55 of component 401; attack, attacker and direction are
    // the same for all three.
    EXPECT_EQ(camp->shots[0].hit.AddSkills, std::vector<std::int32_t>{55});
    EXPECT_TRUE(camp->shots[1].hit.AddSkills.empty());
    EXPECT_TRUE(camp->shots[2].hit.AddSkills.empty());
}

TEST_F(BaseCannonTest, AReleaseWithoutAmmunitionOrBeforeTheCooldownFiresNothing) {
    RecordingCamp* camp = Cannon();
    manager.mode = BattleManagerMode::Playing;
    manager.ammo = 0;
    camp->Attack();
    manager.ammo = 2;
    camp->CD(1.f);
    camp->Attack();
    // A volley starts on a later tick, so the clock must run before an empty list proves that
    // nothing was fired.
    clock.Step(3);
    EXPECT_TRUE(camp->shots.empty());
    EXPECT_EQ(manager.ammo, 2);
}

TEST_F(BaseCannonTest, ANearlyRunOutCooldownCountsAsReadyAndShowsNoClock) {
    RecordingCamp* camp = Cannon();
    manager.mode = BattleManagerMode::Playing;
    // The cooldown need not reach exactly zero: 0.0005 s left is already ready, while 0.5 s shows
    // the clock until it has run down.
    camp->CD(0.0005f);
    EXPECT_TRUE(camp->CDCheck());
    clock.Step(1);
    EXPECT_FALSE(camp->ClockShown());
    camp->CD(0.5f);
    clock.Step(1);
    EXPECT_TRUE(camp->ClockShown());
    clock.Advance(1.6f);
    EXPECT_FALSE(camp->ClockShown());
}

TEST_F(BaseCannonTest, ALevelUpKeepsTheHitPointsLostAndTakesTheNextWall) {
    RecordingCamp* camp = Cannon();
    ASSERT_EQ(camp->CurAttr().HP(), 1000);
    // 400 of 1000 leaves 600 lost, and the next level starts with 1300 - 600 = 700.
    camp->ChangeAttr().ViewHPValue.SetProperty(400);
    camp->LevelUP();
    EXPECT_EQ(camp->CurAttr().HP(), 1300);
    EXPECT_EQ(camp->CurHP(), 700);
    EXPECT_EQ(camp->WallVO().ID, WallId + 1);
    EXPECT_EQ(Model::SaveObject().CampWallID, WallId + 1);
}

// The run's lives are the map's player bases: the cannon's hit points, in the fight
// or out of it, and its maximum never reach the lives' records.
TEST_F(BaseCannonTest, HitPointsNeverTouchTheRunsLives) {
    const auto type = static_cast<std::int32_t>(BattleType::NormalBattle);
    // 3 matches none of the hit points used below, so a stray write to either record would show.
    RecordCentre::SetRecord(RecordType::BattleCampHP, 3, type);
    RecordCentre::SetRecord(RecordType::BattleCampHPMax, 3, type);
    RecordingCamp* camp = Cannon();
    camp->ChangeAttr().ViewHPValue.SetProperty(900);
    manager.mode = BattleManagerMode::Playing;
    camp->ChangeAttr().ViewHPValue.SetProperty(800);
    EXPECT_EQ(camp->CurHP(), 800);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleCampHP, type), 3);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleCampHPMax, type), 3);
}

TEST_F(BaseCannonTest, SaveStringsHoldTheUnitIdAndTheComponents) {
    RecordingCamp* camp = Cannon();
    EXPECT_EQ(camp->ToSaveValue(), "7000");
    camp->FromSaveValue("7000");
    camp->FromSaveValue("");
    EXPECT_TRUE(camp->PickedUnitComponents().empty());
    // The unit id comes first and component ids follow. The entry that is no number and the id 999
    // are dropped, so only 401 is written back.
    camp->FromSaveValue("7000,401,x,999");
    EXPECT_EQ(camp->ToSaveValue(), "7000,401");
}

TEST_F(BaseCannonTest, LosingTheBaseLosesTheBattle) {
    RecordingCamp* camp = Cannon();
    clock.Step(2);
    manager.mode = BattleManagerMode::Playing;
    // 5000 exceeds the 1000 hit points, so the cannon dies at once, but the end of the battle is
    // checked only after some ticks. It must arrive exactly once, as a loss, with finish cause 2.
    camp->Damage(5000, nullptr, nullptr);
    EXPECT_EQ(camp->State(), UnitState::Die);
    clock.Step(3);
    ASSERT_EQ(manager.ends.size(), 1u);
    EXPECT_FALSE(manager.ends.front());
    EXPECT_EQ(battle.nodeFinishes, std::vector<std::int32_t>{2});
}

} // namespace
