#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/model/ModelFakes.h"
#include "data/store/SaveObject.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"
#include "support/NullServices.h"
#include "tutorial/GuideFixture.h"
#include "tutorial/GuideKey.h"
#include "tutorial/GuideSystem.h"
#include "tutorial/GuideTriggerListener.h"
#include "tutorial/Guides.h"
#include "tutorial/UIGuide.h"

using namespace KV;

namespace {

class GuidesTest : public tutorial_test::GuideTest {
protected:
    // Waits out the delays and the mask's close-in, then taps.
    void TapWhenReady(engine::GameObject* go) {
        Seconds(8.f);
        PauseBetweenTaps();
        Tap(go);
    }
};

// Every registered guide starts on its own watch point when its condition holds,
// writes its counters as its steps are entered, and writes its tag at its end.
TEST_F(GuidesTest, EachGuideStartsOnItsTriggerAndSetsItsCounter) {
    struct Case {
        GuideCode code;
        std::vector<std::pair<const char*, int>> before;  // counters set first
        std::vector<std::string> names;                   // the watch objects, in order
        std::vector<std::string> taps;                    // the steps' targets, in order
        std::pair<const char*, int> started;              // a counter once the first step shows
        std::pair<const char*, int> finished;             // a counter after the last step
        bool once = true;                                 // a finished guide never starts again
    };
    const Case cases[] = {
        {GuideCode::SummonBeginGuide, {}, {"Call"}, {"Call"}, {GuideKey::FirstSummon, 1}, {GuideKey::FirstSummon, 1}},
        {GuideCode::SummonGuide, {{GuideKey::FirstSummon, 1}}, {"guidMark", "Close"}, {"guidMark", "Close"},
         {GuideKey::FirstSummon, 2}, {GuideKey::FirstSummon, 2}},
        {GuideCode::LevelUpGuide, {}, {"Tab", "LevelUp", "Brief_2", "Upgrade_Container_UILobby"},
         {"LevelUp", "Brief_2", "Upgrade_Container_UILobby"}, {GuideKey::FirstLevel, 1}, {GuideKey::FirstLevel, 2}},
        {GuideCode::ChallengeGuide, {{GuideKey::FirstLevel, 2}}, {"World", "Start_Container_UILobby"},
         {"World", "Start_Container_UILobby"}, {GuideKey::FirstChallenge, 1}, {GuideKey::FirstChallenge, 1}},
        {GuideCode::BeginBattingGuide, {}, {"Fight"}, {"Fight"}, {GuideKey::FirstBattle, 0}, {GuideKey::FirstBattle, 1},
         false},
        {GuideCode::MallLevelUpGuide, {{GuideKey::FirstOpenMall, -1}}, {"Mall", "Box", "BoxView"},
         {"Mall", "Box", "BoxView"}, {GuideKey::FirstOpenMall, 0}, {GuideKey::FirstOpenMall, 4}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(GuideCodeName(k.code));
        for (const auto& [key, value] : k.before) SetCounter(key, value);
        std::vector<engine::GameObject*> objects;
        float x = -250.f;
        for (const auto& name : k.names) objects.push_back(Button(name, {x += 120.f, -100.f}));
        GuideSystem::Watch(k.code, GuideWatchObject::Make(objects));
        ASSERT_EQ(GuideSystem::Running(), k.code);
        EXPECT_EQ(Counter(k.started.first), k.started.second);
        for (const auto& name : k.taps) {
            ASSERT_EQ(GuideSystem::Running(), k.code) << "before " << name;
            TapWhenReady(&page->transform().Find(name)->gameObject());
        }
        EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
        EXPECT_EQ(Counter(k.finished.first), k.finished.second);
        // Once done, the same watch point starts nothing (the beginning-battle guide
        // runs while FirstBattle is below 2).
        GuideSystem::Watch(k.code, GuideWatchObject::Make(objects));
        EXPECT_EQ(GuideSystem::Running(), k.once ? GuideCode::None : k.code);
        GuideSystem::CloseGuide(GuideCode::None);
        for (engine::GameObject* go : objects) engine::Object::DestroyImmediate(go);
        Frames(2);
    }
}

TEST_F(GuidesTest, TheSummonGuidesRunOnlyEarlyInTheFirstWorld) {
    engine::GameObject* call = Button("Call", {0.f, 0.f});
    Model::SaveObject().MaxMission = 3;
    GuideSystem::Watch(GuideCode::SummonBeginGuide, GuideWatchObject::Make(call));
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
    Model::SaveObject().MaxMission = 2;
    Model::SaveObject().MaxMap = 2;
    GuideSystem::Watch(GuideCode::SummonBeginGuide, GuideWatchObject::Make(call));
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
    Model::SaveObject().MaxMap = 1;
    GuideSystem::Watch(GuideCode::SummonBeginGuide, GuideWatchObject::Make(call));
    EXPECT_EQ(GuideSystem::Running(), GuideCode::SummonBeginGuide);
    // The challenge guide needs a player who met the level-up guide.
    GuideSystem::Watch(GuideCode::ChallengeGuide,
                       GuideWatchObject::Make({Button("World", {0.f, 0.f}), Button("Start_Container_UILobby", {0.f, 0.f})}));
    EXPECT_EQ(GuideSystem::Running(), GuideCode::SummonBeginGuide);
}

TEST_F(GuidesTest, ADelayedStepIgnoresTapsUntilItsMaskHasClosedIn) {
    engine::GameObject* levelUp = Button("LevelUp", {-200.f, 300.f});
    engine::GameObject* brief = Button("Brief_1", {0.f, 0.f});
    engine::GameObject* upgrade = Button("Upgrade_Container_UILobby", {200.f, -300.f});
    GuideSystem::Watch(GuideCode::LevelUpGuide, GuideWatchObject::Make({levelUp, brief, upgrade}));
    auto& guide = *Singleton<GuideSystem>::Dock().CurGuide;
    // The first step holds taps off until the hole has closed in.
    Tap(levelUp);
    EXPECT_EQ(guide.executeIndex, 1);
    UIGuide* overlay = WQUIPage::GetPage<UIGuide>();
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->mark->gameObject().activeSelf());
    EXPECT_TRUE(overlay->guideText->gameObject().activeSelf());
    TapWhenReady(levelUp);
    EXPECT_EQ(guide.executeIndex, 2);
    // The second step shows its hand and mask only after 0.5 s.
    Seconds(0.25f);
    EXPECT_FALSE(overlay->ClickHandleTF->gameObject().activeSelf());
    PauseBetweenTaps();
    Tap(brief);
    EXPECT_EQ(guide.executeIndex, 2);
    Seconds(0.5f);
    EXPECT_TRUE(overlay->ClickHandleTF->gameObject().activeSelf());
    Tap(brief);
    EXPECT_EQ(guide.executeIndex, 2);
    TapWhenReady(brief);
    EXPECT_EQ(guide.executeIndex, 3);
    // Leaving a delayed step before its 0.5 s drops its hand and mask change.
    GuideSystem::CloseGuide(GuideCode::None);
    Seconds(1.f);
    EXPECT_FALSE(overlay->ClickHandleTF->gameObject().activeSelf());
    EXPECT_EQ(Counter(GuideKey::FirstLevel), 1);
}

TEST_F(GuidesTest, TheDialogueGuideWithoutLinesEndsAndHandsOverToTheBattleStart) {
    // No battle runs: the line-up gives no lines.
    engine::GameObject* fight = Button("Fight", {0.f, 0.f});
    GuideSystem::Watch(GuideCode::DialogueGuide, GuideWatchObject::Make(fight));
    ASSERT_EQ(GuideSystem::Running(), GuideCode::DialogueGuide);
    EXPECT_EQ(Counter(GuideKey::FirstDialogue), 1);
    Frames(1);
    // The step ended, the guide's tag set its own counter and the mall's is untouched;
    // a tick later the beginning-battle guide starts on the same object.
    EXPECT_EQ(Counter(GuideKey::FirstDialogue), 1);
    EXPECT_EQ(Counter(GuideKey::FirstOpenMall), 0);
    Frames(3);
    EXPECT_EQ(GuideSystem::Running(), GuideCode::BeginBattingGuide);
    PauseBetweenTaps();
    Tap(fight);
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
    EXPECT_EQ(Counter(GuideKey::FirstBattle), 1);
}

TEST_F(GuidesTest, ThePressGuideRunsThroughItsOwnTriggerOnAHeldPress) {
    engine::GameObject* unit = SceneObject("Unit");
    Singleton<GuideSystem>::Dock().SwapObject = GuideWatchObject::Make(unit);
    PressAccGuideTrigger trigger;
    ASSERT_TRUE(trigger.Check());
    trigger.PullTrigger();
    ASSERT_EQ(GuideSystem::Running(), GuideCode::PressAccGuide);
    engine::PointerEventData e;
    auto* listener = GuideTriggerListener::GetListener(unit);
    listener->OnPointerDown(e);
    Frames(3, 0.125f);
    EXPECT_EQ(GuideSystem::Running(), GuideCode::PressAccGuide);
    Frames(1, 0.125f);
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
    EXPECT_EQ(Counter(GuideKey::PressAccGuide), 1);
    trigger.UnTag();
    EXPECT_EQ(Counter(GuideKey::PressAccGuide), 0);
}

TEST_F(GuidesTest, MarkingAGuideBuildsNothingAndLeavesTheRunningGuideAlone) {
    engine::GameObject* call = Button("Call", {0.f, 0.f});
    GuideSystem::Watch(GuideCode::SummonBeginGuide, GuideWatchObject::Make(call));
    ASSERT_EQ(GuideSystem::Running(), GuideCode::SummonBeginGuide);
    LevelUpGuideTrigger().Tag();
    OpenMallGuideTrigger().UnTag();
    EXPECT_EQ(Counter(GuideKey::FirstLevel), 1);
    EXPECT_EQ(GuideSystem::Running(), GuideCode::SummonBeginGuide);
    PauseBetweenTaps();
    Tap(call);
    EXPECT_EQ(GuideSystem::Running(), GuideCode::None);
}

} // namespace

namespace {

// A battle whose manager has live units of some ids.
class DialogueManager : public KV::doubles::FakeBattleManager {
public:
    KV::IUnit* GetActiveUnitByUnitID(std::int32_t unitId) const override {
        for (const auto& [uid, unit] : ActiveUnits_)
            if (unit->VO().ID == unitId) return unit;
        return nullptr;
    }
};

TEST_F(GuidesTest, TheDialogueGuideSpeaksForTheLineUpsLiveTroops) {
    DialogueManager manager;
    KV::UnitVO troop, tower;
    troop.ID = 1010;
    tower.ID = 1;
    KV::doubles::FakeUnit liveTroop(troop), liveTower(tower);
    manager.Units()[1] = &liveTroop;
    manager.Units()[2] = &liveTower;
    manager.troop.ids = {1010, 1, 1030};  // 1030 is not on the field
    Singleton<UnitVODictionary>::Dock();
    Frames(2);
    testing_support::TestBattleModels().make = [&manager](BattleType type) {
        auto battle = std::make_unique<KV::doubles::FakeBattleModel>(type);
        battle->manager = &manager;
        return battle;
    };
    engine::GameObject* fight = Button("Fight", {0.f, 0.f});
    GuideSystem::Watch(GuideCode::DialogueGuide, GuideWatchObject::Make(fight));
    ASSERT_EQ(GuideSystem::Running(), GuideCode::DialogueGuide);
    UIGuide* overlay = WQUIPage::GetPage<UIGuide>();
    ASSERT_TRUE(overlay && overlay->isActivated);
    EXPECT_TRUE(overlay->dialogueTF->gameObject().activeSelf());
    // One line, the troop's: the tower is no troop and 1030 is not on the field.
    EXPECT_TRUE(overlay->dialogues.empty());
    EXPECT_EQ(overlay->dialogueTF->Find("Dialogue/Text")->gameObject().GetComponent<engine::Text>()->text(),
              "Ready when you are. Let's fight!");
    // The bubble's last click closes the page and hands over to the battle start.
    PauseBetweenTaps();
    Tap(&overlay->dialogueTF->gameObject());
    EXPECT_FALSE(overlay->isActivated);
    Frames(3);
    EXPECT_EQ(GuideSystem::Running(), GuideCode::BeginBattingGuide);
    EXPECT_EQ(Counter(GuideKey::FirstDialogue), 1);
    testing_support::TestBattleModels().make = nullptr;
}

} // namespace
