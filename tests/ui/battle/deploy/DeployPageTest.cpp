/*
 * Plays the deploy page from its opening to the jump into battle or back to the lobby. Go checks
 * the stamina of the chosen mode, stores the line-up in that mode's save and leaves once the
 * closing tween has run, which is why the tests let time pass after a click. Saves, stamina,
 * recorded jumps and the language area are shared state that outlives a page, so cases reset what
 * they compare. The carousel's resting position decides the selected hero, and that hero goes into
 * the stored line-up.
 */
#include "DeployPageTest.h"

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/language/LanguageVODictionary.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UnitPortrait.h"
#include "uikit/root/WQUIRoot.h"
#include "support/NullServices.h"
#include "uikit/language/UILanguageChange.h"

using namespace KV;
using deploy_page_test::DeployPageTest;
using deploy_page_test::kHeroes;

namespace {

TEST_F(DeployPageTest, GoEntersTheBattleFlowOnlyWithTheStaminaOfTheMode) {
    UnlockHeroes();
    struct Case {
        const char* what;
        BattleType mode;
        std::int32_t stamina;
        bool enters;
        std::int32_t staminaAfter;
    };
    // Each mode is tried one below its limit and exactly on it. The normal run goes from 5 to 0,
    // while the challenge needs 2 but still has 2 afterwards.
    const std::vector<Case> cases = {
        {"a normal run short of 5", BattleType::NormalBattle, 4, false, 4},
        {"a normal run pays 5", BattleType::NormalBattle, 5, true, 0},
        {"a challenge short of 2", BattleType::ChallengeBattle, 1, false, 1},
        {"a challenge checks 2 and pays nothing", BattleType::ChallengeBattle, 2, true, 2},
    };
    for (const Case& c : cases) {
        // The jumps are collected across cases, so the list is emptied for the count to speak of
        // this case alone.
        testing_support::TestFlowJumps().jumps.clear();
        SetStamina(c.stamina);
        // Both saves start without a line-up, so a text found afterwards was written by this run.
        Model::NormalSave().PreSetDeployTroops = "";
        Model::ChallengeSave().PreSetDeployTroops = "";
        Open(c.mode);
        Click(E_UITrigger::Go_UIDeploy_);
        // The refusal is there at once, while the jump waits for the closing tween; the tip is
        // therefore read before the second passes.
        EXPECT_EQ(TakeTip(), c.enters ? "" : "Not enough stamina") << c.what;
        Seconds(1.f);
        EXPECT_EQ(Stamina(), c.staminaAfter) << c.what;
        EXPECT_EQ(BattleJumps(), c.enters ? 1 : 0) << c.what;
        EXPECT_EQ(Shown(), !c.enters) << c.what;
        SaveObject& save = c.mode == BattleType::ChallengeBattle ? Model::ChallengeSave() : Model::NormalSave();
        // Stored only when the run starts; the packaged unit list puts the three troops on the bench.
        EXPECT_EQ(save.PreSetDeployTroops, c.enters ? "110_1010_1030_1100_110" : "") << c.what;
        if (c.enters) {
            // Entering also makes the mode's save the current one, which is why addresses are
            // compared and not contents.
            EXPECT_EQ(&Model::SaveObject(), &save) << c.what;
        }
        // A refused run leaves the page open, so it is closed here for the next case to begin with
        // a new opening.
        WQUIPage::ClosePage<UIDeploy>();
    }
}

TEST_F(DeployPageTest, WithoutAnyHeroTheRunStartsOnlyWithStamina) {
    // The packaged hero opens in world 2 only, and the default line-up has no hero.
    Singleton<LevelSystem>::Dock().Active();
    SetStamina(4);
    // No button is clicked in this test: without a hero to choose, the opening itself starts the
    // run or refuses it, and in both cases the page does not stay shown.
    page = WQUIPage::ShowPage<UIDeploy>(PageData(BattleType::NormalBattle));
    EXPECT_EQ(TakeTip(), "Not enough stamina");
    Seconds(0.5f);
    EXPECT_EQ(Stamina(), 4);
    EXPECT_EQ(BattleJumps(), 0);
    EXPECT_FALSE(Shown());

    SetStamina(5);
    Open();
    EXPECT_EQ(Stamina(), 0);
    EXPECT_EQ(BattleJumps(), 1);
    EXPECT_FALSE(Shown());
    // The hero's id stands at both ends of the line-up around the three troops, and -1 takes its
    // place when there is none.
    EXPECT_EQ(Model::NormalSave().PreSetDeployTroops, "-1_1010_1030_1100_-1");
}

TEST_F(DeployPageTest, CarouselSnapsToTheNearestCardAndStopsAtBothEnds) {
    UnlockHeroes();
    UIDeploy& deploy = Open();
    ASSERT_EQ(deploy.selectUnitIds, std::vector<std::int32_t>(std::begin(kHeroes), std::end(kHeroes)));
    EXPECT_EQ(deploy.selectHeroID, 110);
    struct Case {
        float dropped;
        float rests;
        std::int32_t hero;
    };
    // The cards rest at 0, 0.5 and 1, so the borders lie at 0.25 and 0.75: 0.74 goes back to 0.5
    // and 0.76 on to 1. A drop exactly on 0.25 takes the lower card, and drops beyond the ends
    // come back to 0 or 1.
    const std::vector<Case> cases = {
        {0.74f, 0.5f, 120}, {0.76f, 1.f, 130}, {0.25f, 0.f, 110}, {1.3f, 1.f, 130}, {-0.2f, 0.f, 110},
    };
    for (const Case& c : cases) {
        deploy.SetIndexPosition(c.dropped);
        // The snap takes time, and the selected hero is read after the position has come to rest.
        Seconds(0.5f);
        EXPECT_NEAR(Position(), c.rests, 1e-3f) << c.dropped;
        EXPECT_EQ(deploy.selectHeroID, c.hero) << c.dropped;
    }
    // A move to a card past the last one stops at the last.
    deploy.SetIndex(3);
    Seconds(0.5f);
    EXPECT_NEAR(Position(), 1.f, 1e-3f);
    EXPECT_EQ(deploy.selectHeroID, 130);
    auto* centred = dynamic_cast<engine::RectTransform*>(&deploy.selectBtns[2]->transform());
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->sizeDelta(), engine::Vector2(342.f, 500.f));
    // A card's size is set on the card itself, but its scale sits on its first child.
    EXPECT_FLOAT_EQ(deploy.selectBtns[1]->transform().GetChild(0)->localScale().x, 0.7f);
}

TEST_F(DeployPageTest, CardsAreKeptAcrossOpeningsAndTheChoiceSurvives) {
    UnlockHeroes();
    SetStamina(20);
    UIDeploy& deploy = Open();
    // Plain addresses, to show below that the second opening reuses the same card objects and does
    // not build equal ones.
    const std::vector<engine::GameObject*> first = {deploy.selectBtns[0].get(), deploy.selectBtns[1].get(),
                                                    deploy.selectBtns[2].get()};
    deploy.SetIndex(1);
    Seconds(0.5f);
    EXPECT_EQ(deploy.selectHeroID, 120);
    // Return stores the line-up as Go does and leaves for the lobby.
    Click(E_UITrigger::Return_UIDeploy_);
    Seconds(1.f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Model::NormalSave().PreSetDeployTroops, "120_1010_1030_1100_120");
    EXPECT_EQ(Stamina(), 20);
    EXPECT_EQ(BattleJumps(), 0);

    // The page object is the same one, so the earlier reference is still good. The choice of index
    // 1 comes back as hero 120 at position 0.5.
    Open();
    ASSERT_EQ(deploy.selectBtns.size(), 3u);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(deploy.selectBtns[i].get(), first[i]);
    EXPECT_EQ(deploy.selectHeroID, 120);
    EXPECT_NEAR(Position(), 0.5f, 1e-3f);
}

TEST_F(DeployPageTest, ChallengeWithARunningRunPutsTheChosenHeroIntoItsTexts) {
    UnlockHeroes();
    SetStamina(2);
    SaveObject& challenge = Model::ChallengeSave();
    challenge.NeedStrength = 0;
    // The texts of the running run name hero 20 in place 0. Go puts the chosen hero there, so
    // "0:20" becomes "0:130" and "20>3>4" becomes "130>3>4", while the entry "1:30" and the cell
    // numbers stay.
    challenge.TroopDeployBattlePermission = "TP|0:20|1:30";
    challenge.TroopDeployPositions = "PT|20>3>4";
    UIDeploy& deploy = Open(BattleType::ChallengeBattle);
    // Index 2 is the third card, hero 130.
    deploy.SetIndex(2);
    Seconds(0.5f);
    Click(E_UITrigger::Go_UIDeploy_);
    Seconds(1.f);
    EXPECT_EQ(BattleJumps(), 1);
    EXPECT_EQ(challenge.PreSetDeployTroops, "130_1010_1030_1100_130");
    EXPECT_EQ(challenge.TroopDeployBattlePermission, "TP|0:130|1:30");
    EXPECT_EQ(challenge.TroopDeployPositions, "PT|130>3>4");
    // A challenge checks its 2 stamina and does not spend them.
    EXPECT_EQ(Stamina(), 2);
}

TEST_F(DeployPageTest, GoLabelFollowsTheLanguageArea) {
    UnlockHeroes();
    UIDeploy& deploy = Open();
    engine::Transform& go = deploy.Trigger(E_UITrigger::Go_UIDeploy_)->transform();
    auto shown = [&go](const char* label) { return go.Find(label)->gameObject().activeSelf(); };
    struct Case {
        LanguageArea area;
        bool ch, en;
    };
    // Japanese leaves the labels as the area before left them.
    const std::vector<Case> cases = {{LanguageArea::SimpleChinese, true, false},
                                     {LanguageArea::English, false, true},
                                     {LanguageArea::TraditionalChinese, true, false},
                                     {LanguageArea::Japanese, true, false}};
    // The area is static and would carry over into other tests, so it is put back at the end.
    const LanguageArea before = LanguageVODictionary::Area;
    for (const Case& c : cases) {
        LanguageVODictionary::Area = c.area;
        // Setting the area is a plain assignment; the event is what makes the page choose its
        // label again.
        UILanguageChange::ChangeLanguageEvent().Invoke();
        EXPECT_EQ(shown("CH"), c.ch) << static_cast<int>(c.area);
        EXPECT_EQ(shown("EN"), c.en) << static_cast<int>(c.area);
    }
    LanguageVODictionary::Area = before;
}

TEST_F(DeployPageTest, ReturnShowsTheWealthBarOfTheLobby) {
    UnlockHeroes();
    // Records the calls made to the wealth bar, so the test can check that there was exactly one
    // and which three records it asked for.
    const testing_support::NullWealthBar& lobby = *testing_support::InstalledNullWealthBar();
    Open();
    Click(E_UITrigger::Return_UIDeploy_);
    // Nothing leaves before the closing tween has run.
    EXPECT_TRUE(Shown());
    Seconds(1.f);
    EXPECT_FALSE(Shown());
    ASSERT_EQ(lobby.Names(), std::vector<std::string>{"ShowWealthBar"});
    EXPECT_EQ(lobby.calls[0].types, (std::vector<RecordType>{RecordType::Physical, RecordType::Coin, RecordType::Diamond}));
}

TEST_F(DeployPageTest, EachOpeningRendersOnePreviewPerCardAndHideReleasesThem) {
    UnlockHeroes();
    // The three heroes share the packaged hero's look.
    Source::Lobby::UnitHeroPreviewPrefabs =
        Source::TemplateMap{{"Unit_110", std::shared_ptr<engine::GameObject>(engine::GameObject::CreateTemplate("Unit_110"))}};
    // The second round shows that previews do not pile up: the count is 3 again, not 6. The cards
    // stay between openings, but the preview objects are made anew each time.
    for (int opening = 0; opening < 2; ++opening) {
        UIDeploy& deploy = Open();
        EXPECT_EQ(deploy.selectBtns.size(), 3u) << opening;
        EXPECT_EQ(deploy.selectHeroGOs.size(), 3u) << opening;
        EXPECT_EQ(WQUIRoot::PreviewCount(), 3u) << opening;
        WQUIPage::ClosePage<UIDeploy>();
        Frames(1);
        EXPECT_TRUE(deploy.selectHeroGOs.empty()) << opening;
        EXPECT_EQ(WQUIRoot::PreviewCount(), 0u) << opening;
    }
}

} // namespace


// Each hero card shows its hero's picture under the preview: a picture of the shipped
// atlas, not the template's plain box.
TEST_F(DeployPageTest, EachCardShowsItsHerosPicture) {
    UnlockHeroes();
    SetStamina(20);
    UIDeploy& deploy = Open();
    ASSERT_EQ(deploy.selectBtns.size(), deploy.selectUnitIds.size());
    ASSERT_FALSE(deploy.selectBtns.empty());
    // Gives an empty name when the image or its sprite is missing or the colour is fully
    // transparent, so a picture nobody could see does not count as shown.
    auto picture = [](engine::GameObject* go) -> std::string {
        const engine::Image* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return image && image->sprite() && image->color().w > 0.f ? image->sprite()->name() : std::string();
    };
    // The expected name comes from the same portrait helper the widgets use, so the test holds no
    // sprite names of its own.
    auto expected = [](std::int32_t unitId) {
        return UnitPortrait::SpriteName(Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId));
    };
    for (std::size_t i = 0; i < deploy.selectBtns.size(); ++i) {
        engine::Transform* portrait = deploy.selectBtns[i]->transform().FindDeep("Portrait");
        ASSERT_TRUE(portrait);
        const std::string shown = picture(&portrait->gameObject());
        // Searching backwards from position 0 can match at the very start alone, so this is a test
        // for a prefix: the shown sprite's name may go on after the expected one.
        EXPECT_EQ(shown.rfind(expected(deploy.selectUnitIds[i]), 0), 0u) << "card " << i << " shows \"" << shown << "\"";
    }
}
