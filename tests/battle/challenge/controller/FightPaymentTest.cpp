// A challenge fight's stamina, paid where the controller leaves deployment, on the real
// challenge model, manager and controller under the battle HUD: once per fight, and
// never for a deployment that is not left.
#include "tests/battle/challenge/controller/ChallengeFieldHudTest.h"

#include <functional>
#include <string>

#include "battle/challenge/ChallengeBattle.h"
#include "battle/units/base/AUnit.h"
#include "core/define/Define.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "support/NullServices.h"
#include "ui/battle/hud/UIBattleSetter.h"

namespace {

using challenge_test::ChallengeFieldHudTest;
using KV::RecordCentre;
using KV::RecordType;

class FightPaymentTest : public ChallengeFieldHudTest {
protected:
    // An entry of the integer key/value table as the file holds it.
    std::int32_t StoredInt(const std::string& key) {
        KV::Singleton<KV::DataBase>::Dock().Flush();
        auto rows = Peek(DbFile())->Query("SELECT VALUE FROM ikv WHERE KEY = ?", {key});
        return rows.empty() ? -1 : rows[0][0].ToInt32().value_or(-1);
    }
    static std::int32_t Stamina() { return RecordCentre::CheckRecord(RecordType::Physical, 0); }
    static void SetStamina(std::int32_t n) { RecordCentre::SetRecord(RecordType::Physical, n, 0); }
    // A finger on the HUD's start button; the frames run until the camera has reached
    // the fight view.
    void TapStart() {
        engine::GameObject* button = page->Deploy().FightButton.get();
        ASSERT_NE(button, nullptr);
        const float frame = clock.Frame();
        float at = engine::Time::unscaledTime() + frame;
        feed->Down(at, ScreenCentre(button));
        feed->Up(at += frame, ScreenCentre(button));
        while (!feed->Finished()) clock.Step();
        clock.Step(120);
    }
    // A placed troop hit before the fight, as a monster's early shot or a skill hits it.
    void HitTroop() {
        if (!HandleAt({5, 4}) && !LeftDeployment()) PlaceAt(1010, {5, 4});
        engine::GameObject* handle = HandleAt({5, 4});
        if (!handle) return;  // none placed before the fight
        auto* unit = dynamic_cast<KV::AUnit*>(controller->Placement().FirstUnitOf(handle));
        ASSERT_NE(unit, nullptr);
        unit->ApplyHit(1, nullptr, nullptr);
        clock.Step(120);
    }
    bool LeftDeployment() { return controller->GetControllerMode() == KV::ControllerMode::Playing; }
    int Shortcuts() { return testing_support::InstalledNullWealthBar()->Count("OpenShortcut"); }

    // Short of stamina, the way out of deployment leaves nothing: the stamina shortcut
    // opens, nothing is paid and no clock runs. Once the player holds the stamina, the
    // start button starts the fight and pays it, once, with the mark in the store.
    void ShortThenBought(const std::function<void()>& leave) {
        const std::int32_t cost = KV::Define::Setting::SpeceMissionPhysicalCost;
        Deploy();
        SetStamina(cost - 1);
        const int shortcuts = Shortcuts();
        leave();
        EXPECT_FALSE(LeftDeployment());
        EXPECT_FALSE(Manager().IsStartFight());
        EXPECT_EQ(Stamina(), cost - 1);
        EXPECT_EQ(Shortcuts(), shortcuts + 1);
        EXPECT_EQ(KV::DataBase::GetInt(KV::ChallengeBattle::PaidKey, 0), 0);

        SetStamina(cost + 3);
        TapStart();
        EXPECT_TRUE(LeftDeployment());
        EXPECT_TRUE(Manager().IsStartFight());
        EXPECT_EQ(Stamina(), 3);
        EXPECT_EQ(StoredInt(KV::ChallengeBattle::PaidKey), 1);
        EXPECT_EQ(StoredRecord(RecordType::Physical, 0), 3);
        // Another tap or hit during the fight pays nothing more.
        TapStart();
        HitTroop();
        EXPECT_EQ(Stamina(), 3);
    }
};

TEST_F(FightPaymentTest, ShortOfStaminaTheStartButtonOpensTheShortcutAndBoughtItStartsAndPaysOnce) {
    ShortThenBought([this] { TapStart(); });
}

TEST_F(FightPaymentTest, ShortOfStaminaAHitTroopLeavesDeploymentAsItIsAndBoughtTheFightIsPaidOnce) {
    ShortThenBought([this] { HitTroop(); });
}

} // namespace
