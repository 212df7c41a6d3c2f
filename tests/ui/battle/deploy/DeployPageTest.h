/*
 * Puts the deploy page on a lobby screen for the tests that derive from the fixture. SetUp
 * registers the widgets and pages, docks the tables and supplies the battle models; a test then
 * unlocks heroes if it needs them and calls Open, which stores the page for Click and Position.
 * These two dereference that pointer, so they have to come after Open, while stamina, Shown and
 * the jump count are read from shared state without it.
 */
#pragma once
#include <gtest/gtest.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/normal/NormalBattle.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/ui/RectTransform.h"
#include "progression/levels/LevelSystem.h"
#include "support/HeroCardUnlock.h"
#include "support/NullServices.h"
#include "support/lobby/LobbyScreenTest.h"
#include "support/ui/SingleClick.h"
#include "ui/battle/deploy/DeployPagesRegistration.h"
#include "ui/battle/deploy/UIDeploy.h"
#include "uikit/WidgetRegistration.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/scroll/ScrollRectWithDragEvent.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace deploy_page_test {

using namespace KV;

// The packaged hero 110 and two more heroes 120 and 130 like it.
constexpr std::int32_t kHeroes[] = {110, 120, 130};

// The deploy page over the packaged content with the English texts. Battles of both
// modes are normal battle models (no challenge battle is built here); jumps to the
// battle flow are counted.
class DeployPageTest : public testing_support::LobbyScreenTest {
protected:
    void SetUp() override {
        LobbyScreenTest::SetUp();
        RegisterUiWidgetComponents();
        RegisterDeployPages();
        // The returned references are dropped: the tables are docked for the effect alone, ahead
        // of the two frames that follow.
        Singleton<WorldVODictionary>::Dock();
        Singleton<ChallengeWorldVODictionary>::Dock();
        Singleton<UnitVODictionary>::Dock();
        Singleton<LevelUpVODictionary>::Dock();
        Frames(2);
        testing_support::TestBattleModels().make = [](BattleType) -> std::unique_ptr<IBattleModel> {
            return std::make_unique<NormalBattle>();
        };
        // Agrees with the UnLockValue of 1 that UnlockHeroes writes for heroes 120 and 130.
        Model::NormalSave().MaxMap = 1;
    }
    void TearDown() override {
        // Held in a static, so it would outlive the test; dropped while the base fixture is still
        // up.
        Source::Lobby::UnitHeroPreviewPrefabs.reset();
        LobbyScreenTest::TearDown();
    }

    // The two extra heroes and the three hero cards unlocked.
    void UnlockHeroes() {
        UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
        LevelUpVODictionary& rows = Singleton<LevelUpVODictionary>::Dock();
        // Works on a copy of the rows and puts the whole list back below, so the existing rows
        // stay in front and the new ones follow.
        std::vector<LevelUpVO> records = rows.m_MapLevelUpVO.Records();
        std::int32_t id = 1000;
        for (std::int32_t hero : {120, 130}) {
            // A copy of 110 with only the ID changed; the map key and vo.ID have to name the same
            // hero.
            UnitVO vo = units.GetUnitVOByID(110);
            vo.ID = hero;
            units.m_MapUnitVO[hero] = vo;
            for (std::int32_t type : {0, 1}) {
                LevelUpVO row;
                // Counted up before use: two heroes with two types each take the ids 1001 to 1004.
                row.ID = ++id;
                row.Tab = 2;
                row.Type = type;
                row.Value = hero;
                row.UnLockValue = 1;
                records.push_back(row);
            }
        }
        rows.m_MapLevelUpVO = FileOrderMap<LevelUpVO>(std::move(records));
        // 110 opens by its paid entry here, the copies by the first world.
        testing_support::UnlockHeroByCards(110);
        LevelSystem& levels = Singleton<LevelSystem>::Dock();
        levels.Active();
        // The result is dereferenced at once, so 110 needs its evolution entry by now; hence the
        // call to Active first.
        levels.GetLevelUpByID(110, LevelStruct::EvolutionLevel)->Lock = 0;
    }

    UIDeploy& Open(BattleType mode = BattleType::NormalBattle) {
        page = WQUIPage::ShowPage<UIDeploy>(PageData(mode));
        // A fatal assertion cannot be used in a function that returns a value, so this one only
        // records the failure.
        EXPECT_NE(page, nullptr);
        Seconds(0.5f);
        return *page;
    }
    void Click(E_UITrigger name) {
        UIBaseTrigger* trigger = page->Trigger(name);
        // On failure this leaves Click only; the calling test runs on.
        ASSERT_NE(trigger, nullptr);
        Away(1);
        testing_support::SingleClick(*trigger);
    }
    // Writes the same record and index 0 that Stamina reads.
    static void SetStamina(std::int32_t amount) { RecordCentre::SetRecord(RecordType::Physical, amount, 0); }
    static std::int32_t Stamina() { return RecordCentre::CheckRecord(RecordType::Physical, 0); }
    static bool Shown() { return WQUIPage::GetPageStatus<UIDeploy>(); }
    float Position() const { return page->panel->horizontalNormalizedPosition(); }

    // Null until Open; the fixture does not own the page and never deletes it.
    UIDeploy* page = nullptr;
    // The jumps to the battle flow the page asked for.
    static int BattleJumps() { return testing_support::TestFlowJumps().JumpsTo(GameState::BattleFlow); }
};

} // namespace deploy_page_test
