/*
 * Checks the deployment bench: how its saved text becomes places and back, how units overflow the
 * 14 stages, which offers are drawn, how stars are held back and where merge marks appear.
 * Entering Deploy mode reads the saved texts into the live bench and offer, and SaveCachedData
 * writes them out again, so a test has to fill Save() before it calls Deploy. The first 14 places
 * are the stages and later ones are holders for waiting entries. The last test joins a bench and a
 * placement directly, without the controller between them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/core/controller/DeployBench.h"
#include "battle/core/controller/TroopPlacement.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitFactory.h"
#include "core/define/Define.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "progression/levels/LevelSystem.h"
#include "support/battle/ControllerTest.h"
#include "tutorial/GuideKey.h"

namespace {

using KV::BattleControllerNew;
using testing_support::ControllerTest;

// "CT" with the given fields for the 14 stages (missing ones empty) and then `more`.
std::string Bench(const std::vector<std::string>& stages, const std::vector<std::string>& more = {}) {
    std::string text = "CT";
    // Each stage gets its bar even when empty, because a field's position is its place on the
    // bench. Bench({"1010:0"}) gives "CT|1010:0" and then 13 bare bars; stage entries beyond the
    // 14th are ignored.
    for (std::size_t i = 0; i < 14; ++i) text += "|" + (i < stages.size() ? stages[i] : std::string());
    for (const std::string& field : more) text += "|" + field;
    return text;
}

class DeployBenchTest : public ControllerTest {
protected:
    // The saved bench and offer are read when the mode is set, so texts put into Save() after this
    // call do not reach the live bench.
    BattleControllerNew& Deploy() {
        StartBattle();
        BattleControllerNew& controller = Controller();
        controller.SetMode(KV::ControllerMode::Deploy);
        return controller;
    }
    // Key of each place in bench order ("-" for an empty place).
    std::vector<std::string> Places(BattleControllerNew& controller) {
        // Works only in deployment, since the bench map is null before it. A place without an
        // entry has a null value and is listed as "-", so list indices match place numbers.
        std::vector<std::string> keys;
        for (auto& [place, entry] : *controller.DeployCachedDataDic())
            keys.push_back(entry ? std::to_string(entry->Key) + ":" + entry->Value : "-");
        return keys;
    }
};

TEST(UnitSaveTextTest, StarLevelAndPlugComponents) {
    // `plugs` tells two cases apart: no value means the text has no caret, while an empty list
    // means there is a caret with nothing after it.
    struct Case {
        std::optional<std::string> save;
        std::int32_t level;
        std::optional<std::vector<std::int32_t>> plugs;
    };
    // The level is the number before the first comma or caret, and plugs are the ids after "^SP,".
    // In "2,31,32^SP,40,41" the level is 2, the plugs are 40 and 41, and neither function returns
    // 31 or 32. A first field that is no number gives level 0, even when a number follows it.
    const std::vector<Case> cases = {
        {std::nullopt, 0, std::nullopt},
        {"", 0, std::nullopt},
        {"3", 3, std::nullopt},
        {"3,31", 3, std::nullopt},
        {"3^SP,40", 3, std::vector<std::int32_t>{40}},
        {"2,31,32^SP,40,41", 2, std::vector<std::int32_t>{40, 41}},
        {"^SP,40", 0, std::vector<std::int32_t>{40}},
        // A bare caret has an empty plug list, never a read past the end.
        {"1^", 1, std::vector<std::int32_t>{}},
        {"x,3", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleControllerNew::TranslateSaveToLevel(c.save), c.level) << c.save.value_or("<none>");
        EXPECT_EQ(BattleControllerNew::GetPluggedComponents(c.save), c.plugs) << c.save.value_or("<none>");
    }
}

TEST_F(DeployBenchTest, BenchAndOfferReadBackAsTheyWereSaved) {
    // A building's save text holds ":" itself; a "|" inside a save text is escaped.
    const std::string bench = Bench({"1010:0", "", "-31:0", "1030:2,31^SP,40", "2001:31,hp:40", "1100:a%7Cb"});
    Save().TroopDeployControllerCache = bench;
    Save().TroopDeployControllerCallCache = "CC|1010:10|1030:-1|1100:10";
    BattleControllerNew& controller = Deploy();
    const std::vector<std::string> places = Places(controller);
    // Only six fields are filled, yet all 14 stages exist.
    ASSERT_EQ(places.size(), 14u);
    EXPECT_EQ(places[0], "1010:0");
    EXPECT_EQ(places[1], "-");
    EXPECT_EQ(places[2], "-31:0");
    EXPECT_EQ(places[3], "1030:2,31^SP,40");
    EXPECT_EQ(places[4], "2001:31,hp:40");
    // The escape is undone on reading and must be made again on saving, or the bar would split the
    // field in two the next time.
    EXPECT_EQ(places[5], "1100:a|b");
    ASSERT_EQ(controller.DeployCallUnitsCached()->size(), 3u);
    EXPECT_EQ(controller.DeployCallUnitsCached()->at(1)->Key, 1030);
    EXPECT_EQ(controller.DeployCallUnitsCached()->at(1)->Value, -1);
    // Both texts are emptied first, so the comparison sees what SaveCachedData writes and not what
    // the test stored above.
    Save().TroopDeployControllerCache.clear();
    Save().TroopDeployControllerCallCache.clear();
    controller.SaveCachedData();
    EXPECT_EQ(Save().TroopDeployControllerCache, bench);
    EXPECT_EQ(Save().TroopDeployControllerCallCache, "CC|1010:10|1030:-1|1100:10");
    EXPECT_TRUE(controller.HasUnitsCached());
}

TEST_F(DeployBenchTest, BrokenFieldsLeaveTheirPlaceEmptyAndTheRestReads) {
    // "abc" is no key and "1010" has no colon, so both places stay empty. Only the first colon
    // splits a field, which makes "1030:1:junk" a valid entry with the text "1:junk".
    Save().TroopDeployControllerCache = "CT|abc:0|1010|1030:1:junk|-31:0";
    Save().TroopDeployControllerCallCache = "CC|x:10|1030:10|1100";
    BattleControllerNew& controller = Deploy();
    const std::vector<std::string> places = Places(controller);
    EXPECT_EQ(places[0], "-");
    EXPECT_EQ(places[1], "-");
    EXPECT_EQ(places[2], "1030:1:junk");
    EXPECT_EQ(places[3], "-31:0");
    // Broken offers are dropped instead of leaving a gap, because an offer's position carries no
    // meaning as a bench place does.
    ASSERT_EQ(controller.DeployCallUnitsCached()->size(), 1u);
    EXPECT_EQ(controller.DeployCallUnitsCached()->front()->Key, 1030);
}

TEST_F(DeployBenchTest, OverflowWaitsInAHolderUntilAStageFreesUp) {
    std::vector<std::string> full(14, "1100:1");
    Save().TroopDeployControllerCache = Bench(full, {"", "1030:0"});
    BattleControllerNew& controller = Deploy();
    // Field 16 makes two holders (the empty one first); every stage is taken.
    EXPECT_EQ(Places(controller).size(), 16u);
    EXPECT_FALSE(controller.RequestUnitCachePermission()) << "an empty holder is no room on the bench";
    // The first empty place takes the push: the empty holder.
    EXPECT_TRUE(controller.PushNewCacheUnit(1010, false));
    std::vector<std::string> places = Places(controller);
    ASSERT_EQ(places.size(), 16u);
    EXPECT_EQ(places[14], "1010:0");
    EXPECT_EQ(places[15], "1030:0");
    // Stages and holders are now all taken, so this push is not refused but adds a holder, place
    // 16.
    EXPECT_TRUE(controller.PushNewCacheUnit(1010, false));
    EXPECT_EQ(Places(controller).size(), 17u);

    // Stage 3 frees up: the first waiting entry moves onto it; its holder stays empty.
    auto* map = controller.DeployCachedDataDic();
    // A null value empties the place while its key, the place's object, stays in the map, so the
    // numbering of the other places does not shift.
    std::next(map->begin(), 3)->second = nullptr;
    EXPECT_TRUE(controller.RequestUnitCachePermission());
    // This refresh is what moves a waiting entry: holder 14 comes before holder 15, so 1010 goes
    // to stage 3 and 1030 stays where it is.
    controller.RefreshCachedView(true);
    EXPECT_FALSE(controller.RequestUnitCachePermission()) << "the waiting entry took the stage";
    places = Places(controller);
    EXPECT_EQ(places[3], "1010:0");
    EXPECT_EQ(places[14], "-");
    EXPECT_EQ(places[15], "1030:0");

    // Empty holders at the end are not saved; the stages and the holders before a
    // waiting entry always are.
    std::next(map->begin(), 16)->second = nullptr;
    controller.SaveCachedData();
    full[3] = "1010:0";
    EXPECT_EQ(Save().TroopDeployControllerCache, Bench(full, {"", "1030:0"}));
    // With 15 emptied no entry waits any more, so both remaining holders are left out and the text
    // ends with the 14 stages.
    std::next(map->begin(), 15)->second = nullptr;
    controller.SaveCachedData();
    EXPECT_EQ(Save().TroopDeployControllerCache, Bench(full));
}

TEST_F(DeployBenchTest, PushesOutsideDeploymentOnlyGrowTheSavedBench) {
    StartBattle();
    BattleControllerNew& controller = Controller();
    ASSERT_EQ(controller.DeployCachedDataDic(), nullptr);
    EXPECT_TRUE(controller.RequestUnitCachePermission()) << "the saved bench text always takes a troop";
    EXPECT_TRUE(controller.PushNewCacheUnit(1010, true));
    EXPECT_TRUE(controller.PushNewCachedComponent(31));
    // A component is stored under its negated id, 31 as -31, which keeps it apart from units. The
    // unit's save text is empty here, and the lines below show that it still reads back as level
    // 0.
    EXPECT_EQ(Save().TroopDeployControllerCache, "CT|1010:|-31:0");
    // The saved text already names a unit, but this question is about the live bench, which does
    // not exist before deployment.
    EXPECT_FALSE(controller.HasUnitsCached());

    controller.SetMode(KV::ControllerMode::Deploy);
    const std::vector<std::string> places = Places(controller);
    EXPECT_EQ(places[0], "1010:");
    EXPECT_EQ(places[1], "-31:0");
    EXPECT_EQ(BattleControllerNew::TranslateSaveToLevel(controller.DeployCachedDataDic()->begin()->second->Value), 0);
}

TEST_F(DeployBenchTest, ComponentsAloneAreNoTroopsOnTheBench) {
    Save().TroopDeployControllerCache = Bench({"", "-31:0", "-32:0"});
    // Only positive keys count as troops, so two components alone leave the answer at false; the
    // pushed unit then takes stage 0, the first empty one.
    BattleControllerNew& controller = Deploy();
    EXPECT_FALSE(controller.HasUnitsCached());
    controller.PushNewCacheUnit(1030, false);
    EXPECT_TRUE(controller.HasUnitsCached());
    EXPECT_EQ(Places(controller)[0], "1030:0");
}

TEST_F(DeployBenchTest, PendingStarsCountUntilConfirmedAndAreDroppedWhenDeploymentStarts) {
    BattleControllerNew& controller = Deploy();
    KV::RecordCentre::SetRecord(KV::RecordType::BattleStar, 4, 1);
    // Pending stars are added to the record without changing it: 4 + 6 = 10, and a price of
    // exactly 10 can be met. One less makes 9, and confirming writes that 9 to the record and sets
    // the pending change to 0.
    controller.ChangeTempBattleStar(6);
    EXPECT_TRUE(controller.InFinishTempBattleStar(10));
    EXPECT_EQ(controller.CheckTempBattleStar(), 10);
    controller.ChangeTempBattleStar(-1);
    EXPECT_FALSE(controller.InFinishTempBattleStar(10));
    controller.ConfirmModify();
    EXPECT_EQ(controller.PendingBattleStarChange(), 0);
    EXPECT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::BattleStar, 1), 9);

    controller.ChangeTempBattleStar(-3);
    // Entering deployment again throws away the unconfirmed -3, so the record stays at 9.
    controller.SetMode(KV::ControllerMode::Deploy);
    EXPECT_EQ(controller.PendingBattleStarChange(), 0);
    EXPECT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::BattleStar, 1), 9);
}

TEST_F(DeployBenchTest, AnEmptySummonPoolOffersNothing) {
    BattleControllerNew& controller = Deploy();
    ASSERT_NE(controller.DeployCallUnitsCached(), nullptr);
    EXPECT_TRUE(controller.DeployCallUnitsCached()->empty());
    // Nothing called SaveCachedData here, so the offer was stored when it was drawn, and an empty
    // one is the bare head without fields.
    EXPECT_EQ(Save().TroopDeployControllerCallCache, "CC");
}

TEST_F(DeployBenchTest, AFreshOfferDrawsThreeUnlockedWarriorsAndIsStored) {
    // Only two rows can be offered: 1030 and 1100. 1010 unlocks at 9 while MaxMap is 3, and 2002
    // is unlocked but must not be offered as a warrior. The file is written before the dictionary
    // is first asked for, so that its rows are there to load.
    Write("LevelUp.json", R"({"Data":[
        {"ID":1,"Type":0,"Value":1030,"UnLockType":0,"UnLockValue":1},
        {"ID":2,"Type":0,"Value":1100,"UnLockType":0,"UnLockValue":1},
        {"ID":3,"Type":0,"Value":2002,"UnLockType":0,"UnLockValue":1},
        {"ID":4,"Type":0,"Value":1010,"UnLockType":0,"UnLockValue":9}]})");
    KV::Singleton<KV::LevelUpVODictionary>::Dock();
    clock.Step(2);
    KV::Singleton<KV::LevelSystem>::Dock().Active();
    Save().MaxMap = 3;
    // The level list still holds all four rows, locked ones included, so the choice of what may be
    // offered is made in the draw.
    ASSERT_EQ(KV::Singleton<KV::LevelSystem>::Dock().GetLevelUpList(0).size(), 4u);
    BattleControllerNew& controller = Deploy();
    // Three offers from two candidates mean that the same unit may be drawn more than once.
    ASSERT_EQ(controller.DeployCallUnitsCached()->size(), 3u);
    for (const auto& offer : *controller.DeployCallUnitsCached()) {
        EXPECT_TRUE(offer->Key == 1030 || offer->Key == 1100) << offer->Key;
        EXPECT_TRUE(offer->Value == 10 || offer->Value == -1);
    }
    const std::string stored = Save().TroopDeployControllerCallCache;
    EXPECT_EQ(stored.rfind("CC|", 0), 0u);
    // A second deployment reads the stored offer back instead of drawing.
    Battle().End();
    StartBattle();
    Controller().SetMode(KV::ControllerMode::Deploy);
    // Writes the live offer out again, so the comparison covers what the second deployment has
    // read and not just a text left untouched since the first.
    Controller().SaveCachedData();
    EXPECT_EQ(Save().TroopDeployControllerCallCache, stored);

    // The first-summon tutorial offers only unit 1010, each for the paid price: its
    // guide frames the first slot, which a video call would leave without a way on
    // (some 1 in 60 draws are video calls otherwise, so 600 draws would show one).
    Save().MaxMap = 1;
    Save().MaxMission = 2;
    KV::DataBase::SetInt(KV::GuideKey::FirstSummon, 1);
    for (int i = 0; i < 200; ++i) {
        // Draws a new offer within the same deployment, which spares a battle start for each of
        // the 200 rounds of three.
        Controller().RefreshCallUnitCached();
        for (const auto& offer : *Controller().DeployCallUnitsCached()) {
            EXPECT_EQ(offer->Key, 1010);
            EXPECT_EQ(offer->Value, KV::Define::Setting::DefaultCallTroopCost);
        }
    }
}

TEST_F(DeployBenchTest, DoubleGridSnapsToTheNearestCorner) {
    BattleControllerNew& controller = Deploy();
    // Cell (3, 4): its world position is its low corner (-4, 0, -12) lifted by 0.01.
    const glm::vec3 c = Manager().LocationPosition(3, 4);
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    // Corners lie 1 apart in x and 1.5 in z, and each axis rounds by itself. In the second case
    // 0.8 goes up to 1 and 1.2 / 1.5 = 0.8 goes up to 1.5; in the third 0.45 and 0.7 / 1.5 = 0.47
    // both fall just short of half and go back to the corner.
    const std::vector<Case> cases = {
        {c + glm::vec3(0.3f, 0.f, 0.2f), c},
        {c + glm::vec3(0.8f, 0.f, 1.2f), c + glm::vec3(1.f, 0.f, 1.5f)},
        {c + glm::vec3(0.45f, 0.f, 0.7f), c},
    };
    for (const Case& k : cases) {
        const glm::vec3 out = controller.NormalizeDoubleGridSetPos(k.in);
        EXPECT_NEAR(out.x, k.out.x, 1e-4f) << k.in.x << "," << k.in.z;
        EXPECT_NEAR(out.z, k.out.z, 1e-4f) << k.in.x << "," << k.in.z;
    }
}

TEST_F(DeployBenchTest, HandlesInTheBlockAroundACellAndConflicts) {
    BattleControllerNew& controller = Deploy();
    std::vector<engine::GameObject*> made;
    // Rows run outside and columns inside, and `made` keeps that order. LocationHandle has to
    // return the nine handles in the same order, as the vectors are compared element by element.
    for (int dz = -1; dz <= 1; ++dz)
        for (int dx = -1; dx <= 1; ++dx) {
            engine::GameObject* handle = engine::GameObject::Create("SelectUnitHandle");
            controller.SetTroopsHistory().insert_or_assign(
                handle, BattleControllerNew::PlacedTroop{1, 1010, {5 + dx, 8 + dz}, {}});
            made.push_back(handle);
        }
    // Two columns from (5, 8) and so just outside the block, which reaches from column 4 to 6 and
    // from row 7 to 9.
    engine::GameObject* far = engine::GameObject::Create("SelectUnitHandle");
    controller.SetTroopsHistory().insert_or_assign(far, BattleControllerNew::PlacedTroop{1, 1010, {7, 8}, {}});
    const std::deque<engine::GameObject*> found = controller.LocationHandle(5, 8);
    EXPECT_EQ(std::vector<engine::GameObject*>(found.begin(), found.end()), made);
    // Two handles conflict when they are at most one cell apart on both axes: (6, 9) is one away
    // on each, while (7, 8) is two away in x.
    EXPECT_TRUE(BattleControllerNew::isHandleConflict(5, 8, 6, 9));
    EXPECT_FALSE(BattleControllerNew::isHandleConflict(5, 8, 7, 8));
    controller.ReleaseSetUnitCache();
    EXPECT_TRUE(controller.SetTroopsHistory().empty());
}

// The bench on its own, beside the placement whose field it reads: like troops (same
// unit, same star; the fixture's towers all stand at star 0) of the bench and of the
// field get merge marks, and while a troop is dragged only the places and troops like
// it do.
TEST_F(DeployBenchTest, LikeTroopsOfTheBenchAndTheFieldGetMergeMarks) {
    // One unit a placement, so that a selection of 1010 has a preview.
    KV::Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO[1010].CostNum = 1;
    KV::NormalBattleManager& manager = StartOnOpenField();
    KV::TroopPlacement placement;
    // The bench looks at the placement's own containers, so what the placement does later shows at
    // the next refresh. The placement is declared first and is therefore destroyed after the bench
    // that refers to it.
    KV::DeployBench bench({placement.MovePreview(), placement.SetTroopsHistory()});
    // The two reach the fight as the controller taken with the manager hands it to them.
    placement.SetFight(&manager.Body());
    bench.SetFight(&manager.Body());
    // The platform comes before the data, since the entries read from the saved text need places
    // to stand on, and the refresh then sets the marks.
    bench.BuildPlatform();
    Save().TroopDeployControllerCache = Bench({"1010:0", "1030:0", "1010:0", "1100:0"});
    bench.ReloadCachedData();
    bench.RefreshCachedView(true);
    // The place objects are noted once and compared after each refresh, so the test also relies on
    // a refresh keeping them.
    std::vector<engine::GameObject*> stages;
    for (auto& [place, entry] : *bench.Map()) stages.push_back(place);
    // A mark hangs under the place it belongs to, so its parent names the place. The result
    // follows the order of the marks, which the checks below expect to be bench order.
    const auto markedPlaces = [&bench] {
        std::vector<engine::GameObject*> places;
        for (engine::GameObject* mark : bench.CachedCombineSigns())
            places.push_back(&mark->transform().parent()->gameObject());
        return places;
    };
    using Places = std::vector<engine::GameObject*>;
    // The two 1010 entries at star 0 make a pair; 1030 and 1100 have no partner yet, and the field
    // is still empty.
    EXPECT_EQ(markedPlaces(), (Places{stages[0], stages[2]}));
    EXPECT_EQ(bench.BattleCombineSigns().Count(), 0u);

    // A 1100 placed on the field (in the troop record and the placed-troop history)
    // pairs with stage 3.
    KV::AUnit* placed = KV::UnitFactory::BuildUnit(KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(1100));
    ASSERT_NE(placed, nullptr);
    engine::GameObject* handle = engine::GameObject::Create("SelectUnitHandle");
    handle->transform().SetPosition(manager.LocationPosition(5, 8));
    placement.SetTroopsHistory().insert_or_assign(handle, KV::PlacedTroop{0, 1100, {5, 8}, {placed}});
    manager.AddTroopSetPos(placed, 5, 8);
    bench.RefreshCachedView(false);
    EXPECT_EQ(markedPlaces(), (Places{stages[0], stages[2], stages[3]}));
    EXPECT_EQ(bench.BattleCombineSigns().Count(), 1u);

    // A 1010 in the move preview: only its like places are marked.
    placement.SelectTroopIdToSet(1010);
    placement.ShowSelectToSet(manager.LocationPosition(3, 3), KV::ControllerShowUnitFor::Move, std::string());
    // Without a preview the next refresh would treat the bench as if nothing were dragged, so the
    // test stops here if none was made.
    ASSERT_FALSE(placement.MovePreview().empty());
    bench.RefreshCachedView(false);
    // Stage 3 and the placed 1100 still match each other, but they lose their marks because
    // neither is like the dragged 1010.
    EXPECT_EQ(markedPlaces(), (Places{stages[0], stages[2]}));
    EXPECT_EQ(bench.BattleCombineSigns().Count(), 0u);

    // The placement lets go of its preview and history before the unit built by this test is
    // recycled. On the bench the marks go first, then the entries and their views, and the
    // platform that carries them last.
    placement.CancelSelectTroop();
    placement.ReleaseSetUnitCache();
    KV::UnitFactory::Recycle(placed);
    bench.ClearCachedCanBeCombinedViewSign();
    bench.ClearCachedDataAndView();
    bench.DestroyPlatform();
}

} // namespace
