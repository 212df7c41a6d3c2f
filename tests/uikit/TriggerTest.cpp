/*
 * Checks how the UI triggers turn pointer events into clicks, double clicks, drags and long
 * presses, and which handlers and sounds each of them runs. Most tests call the trigger's pointer
 * methods directly on a bare object and step simulated time with Frames; the last one sends the
 * events through canvas and EventSystem. Handlers add short notes to the fixture's list of calls,
 * so one comparison covers both which handlers ran and in what order. A recording audio backend
 * shows whether a click made a sound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/WallClock.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "support/FrameworkTest.h"
#include "support/WaveFile.h"
#include "uikit/trigger/UIDragTrigger.h"
#include "uikit/trigger/UIPressTrigger.h"

using namespace KV;

namespace {

// Records the name of each clip it is asked to play and makes no sound.
class CountingBackend final : public engine::NullAudioBackend {
public:
    void Play(int, const engine::AudioClip& clip, bool, float, float) override { plays.push_back(clip.name()); }
    std::vector<std::string> plays;
};

class TriggerTest : public testing_support::FrameworkTest {
protected:
    testing_support::TempDir dir;
    // Shared with AudioBackend, so the test can still read the recorded plays after handing the
    // backend over.
    std::shared_ptr<CountingBackend> audio = std::make_shared<CountingBackend>();
    std::vector<std::string> calls;
    engine::PointerEventData click;

    void SetUp() override {
        FrameworkTest::SetUp();
        // The click sound must exist as a real file under the resource root, or there would be no
        // clip to play and count.
        testing_support::WriteSilentWave(dir.Path() / "Audio/AudioEffect/SE_UI_Decide.wav", 0.1f);
        engine::Resources::SetRoot(dir.Path());
        engine::AudioBackend::Set(audio);
        Singleton<AudioSystem>::Dock();
    }
    void TearDown() override {
        // The backend is global, so it is taken out before the base teardown and cannot collect
        // plays from a later test.
        engine::AudioBackend::Set(nullptr);
        FrameworkTest::TearDown();
    }
    template <typename T>
    T* Make() {
        return engine::GameObject::Create("Button")->AddComponent<T>();
    }
    // Subscribes a note-taker to every click list of the trigger.
    void Listen(UIBaseTrigger& t) {
        t.onClick += [this](engine::GameObject*) { calls.push_back("click"); };
        t.onEvenClick += [this](engine::GameObject*, engine::PointerEventData&) { calls.push_back("evenClick"); };
        t.onSilenceClick += [this](engine::GameObject*) { calls.push_back("silence"); };
        t.onDoubleClick += [this](engine::GameObject*) { calls.push_back("double"); };
        t.onEvenDoubleClick += [this](engine::GameObject*, engine::PointerEventData&) { calls.push_back("evenDouble"); };
    }
    // Clicks at these seconds after the first one (frames of that length run between
    // them) and gives the kind of each click.
    std::vector<std::string> ClicksAt(UIBaseTrigger& t, const std::vector<double>& times) {
        // Times count from the start of this call, so a second call with {0.2} clicks 0.2 s after
        // the last click of the one before. Only the first note of a click names its kind, and the
        // notes of the final click stay in calls for the caller.
        std::vector<std::string> kinds;
        double at = 0.0;
        for (double when : times) {
            Frames(1, static_cast<float>(when - at));
            at = when;
            calls.clear();
            t.OnPointerClick(click);
            kinds.push_back(calls.empty() ? "none" : calls.front());
        }
        return kinds;
    }
};

TEST_F(TriggerTest, ClicksWithinTheWindowOfTheLastSingleClickAreDoubleClicks) {
    struct Case {
        std::vector<double> times;
        std::vector<std::string> kinds;
    };
    // The second row shows that a double click does not restart the window: 0.3 and 0.45 are both
    // measured from 0, and 0.6 is too late. Measured from 0.45 it would be only 0.15 s and count
    // as double. A gap of exactly 0.5 is already outside.
    const Case cases[] = {
        {{0.0, 0.4}, {"click", "double"}},
        {{0.0, 0.3, 0.45, 0.6}, {"click", "double", "double", "click"}},
        {{0.0, 0.5}, {"click", "click"}},
    };
    for (const Case& c : cases) {
        auto* t = Make<UIBaseTrigger>();
        Listen(*t);
        EXPECT_EQ(ClicksAt(*t, c.times), c.kinds);
    }
    // The window is the game's time between the clicks: the calendar clock moving on
    // meanwhile (a slow machine, a clock set forward) changes nothing.
    {
        auto calendar = std::make_shared<engine::ManualWallClock>(1'700'000'000'000);
        engine::WallClock::Set(calendar);
        auto* t = Make<UIBaseTrigger>();
        Listen(*t);
        ClicksAt(*t, {0.0});
        // 30 s pass on the calendar but only 0.2 s in the game, so the next click must still be a
        // double one.
        calendar->AdvanceSeconds(30.0);
        EXPECT_EQ(ClicksAt(*t, {0.2}), std::vector<std::string>{"double"});
        engine::WallClock::Set(nullptr);
    }
    // A single click runs its lists in order with the sound after onClick; a double
    // click only its own two.
    auto* t = Make<UIBaseTrigger>();
    Listen(*t);
    // The clicks of the cases above were recorded too, so the count has to start afresh.
    audio->plays.clear();
    ClicksAt(*t, {0.0});
    EXPECT_EQ(calls, (std::vector<std::string>{"click", "evenClick", "silence"}));
    EXPECT_EQ(audio->plays, (std::vector<std::string>{"SE_UI_Decide"}));
    ClicksAt(*t, {0.1});
    EXPECT_EQ(calls, (std::vector<std::string>{"double", "evenDouble"}));
    // Still one play: the double click added no sound.
    EXPECT_EQ(audio->plays.size(), 1u);
}

TEST_F(TriggerTest, SilentHandlersPlayNoSoundAndDragEndsAreNoClicks) {
    auto* t = Make<UIBaseTrigger>();
    t->onSilenceClick += [this](engine::GameObject*) { calls.push_back("silence"); };
    t->OnPointerClick(click);
    EXPECT_EQ(calls, (std::vector<std::string>{"silence"}));
    EXPECT_TRUE(audio->plays.empty());

    auto* d = Make<UIDragTrigger>();
    Listen(*d);
    const double before = d->OnClickTime;
    engine::PointerEventData dragging;
    dragging.dragging = true;
    d->OnPointerClick(dragging);
    // A click that ends a drag leaves the click time alone. Otherwise the real click 0.1 s later
    // would fall inside the window and be taken for a double click.
    EXPECT_EQ(d->OnClickTime, before);
    Frames(1, 0.1f);
    calls.clear();
    d->OnPointerClick(click);
    EXPECT_EQ(calls.front(), "click");

    // The drag relays run the plain handler, then the one with the event.
    calls.clear();
    d->onBeginDrag += [this](engine::GameObject*) { calls.push_back("begin"); };
    // Subscribed before onDrag but expected after it, so the order comes from the relay and not
    // from the order of subscription.
    d->onEvenDrag += [this](engine::GameObject*, engine::PointerEventData&) { calls.push_back("evenDrag"); };
    d->onDrag += [this](engine::GameObject*) { calls.push_back("drag"); };
    d->onEndDrag += [this](engine::GameObject*) { calls.push_back("end"); };
    d->OnBeginDrag(dragging);
    d->OnDrag(dragging);
    d->OnEndDrag(dragging);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "drag", "evenDrag", "end"}));
    d->ClearAllEvents();
    calls.clear();
    d->OnDrag(dragging);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TriggerTest, ClearAllEventsKeepsTheSilentAndDeselectHandlers) {
    auto* t = Make<UIPressTrigger>();
    Listen(*t);
    t->onDeselect += [this](engine::GameObject*) { calls.push_back("deselect"); };
    t->onEventDeselect += [this](engine::GameObject*, engine::BaseEventData&) { calls.push_back("evenDeselect"); };
    t->onSelect += [this](engine::GameObject*) { calls.push_back("select"); };
    t->onPressIn += [this](engine::GameObject*, float) { calls.push_back("pressIn"); };
    t->ClearAllEvents();
    t->OnPointerClick(click);
    engine::BaseEventData base;
    t->OnSelect(base);
    t->OnDeselect(base);
    // The single click still reaches its silent list. The select call leaves no note, since
    // onSelect was cleared, while both deselect lists survive.
    EXPECT_EQ(calls, (std::vector<std::string>{"silence", "deselect", "evenDeselect"}));
    // The press lists that UIPressTrigger adds are emptied as well, not just those of its base.
    EXPECT_TRUE(t->onPressIn.Empty());
    // Set replaces every handler of a list with one.
    t->onClick += [this](engine::GameObject*) { calls.push_back("a"); };
    t->onClick.Set([this](engine::GameObject*) { calls.push_back("b"); });
    EXPECT_EQ(t->onClick.Count(), 1u);
}

TEST_F(TriggerTest, LongPressesPassTheThresholdOnce) {
    struct Case {
        int frames;  // of 0.04 s held before release
        int pressIn, pressing, pressUp;
    };
    // 1 s held: press-in on the eighth frame (0.32 s), pressing on the 17 after it.
    const Case cases[] = {{5, 0, 0, 0}, {25, 1, 17, 1}};
    for (const Case& c : cases) {
        auto* t = Make<UIPressTrigger>();
        int in = 0, pressing = 0, up = 0, downs = 0;
        float inAt = 0.f, duration = 0.f;
        t->onPressIn += [&](engine::GameObject*, float held) {
            ++in;
            inAt = held;
        };
        t->onPressing += [&](engine::GameObject*, float) { ++pressing; };
        // The value passed on release is the whole hold since the pointer went down, 25 * 0.04 = 1
        // s, not the time since press-in.
        t->onPressUp += [&](engine::GameObject*, float d) {
            ++up;
            duration = d;
        };
        t->onDown += [&](engine::GameObject*) { ++downs; };
        engine::PointerEventData e;
        t->OnPointerDown(e);
        Frames(c.frames, 0.04f);
        t->OnPointerUp(e);
        EXPECT_EQ(downs, 1);
        EXPECT_EQ(in, c.pressIn) << c.frames;
        EXPECT_EQ(pressing, c.pressing) << c.frames;
        EXPECT_EQ(up, c.pressUp) << c.frames;
        if (c.pressIn) {
            EXPECT_NEAR(inAt, 0.32f, 1e-4f);
            EXPECT_NEAR(duration, 1.f, 1e-4f);
        }
        // Release resets the press state after a short hold too, so the next press starts from
        // zero.
        EXPECT_FALSE(t->IsPointerDown);
        EXPECT_EQ(t->PressingTime, 0.f);
    }
}

TEST_F(TriggerTest, DisablingDuringAPressEndsItQuietly) {
    auto* t = Make<UIPressTrigger>();
    int in = 0;
    t->onPressIn += [&](engine::GameObject*, float) { ++in; };
    engine::PointerEventData e;
    t->OnPointerDown(e);
    Frames(5, 0.04f);
    t->SetEnabled(false);
    EXPECT_FALSE(t->IsPointerDown);
    EXPECT_EQ(t->PressingTime, 0.f);
    t->SetEnabled(true);
    t->OnPointerDown(e);
    // Seven frames are 0.28 s, just under the limit. Had the 0.2 s from before the disabling been
    // kept, the total would be 0.48 s and press-in would have fired.
    Frames(7, 0.04f);
    EXPECT_EQ(in, 0);  // the whole threshold again
    Frames(1, 0.04f);
    EXPECT_EQ(in, 1);

    t->SetPressLimit(1.f);
    EXPECT_EQ(t->PressLimit, 1.f);
    // Goes back to the default of 0.3 s, whatever limit was set before.
    t->ResetPressLimit();
    EXPECT_EQ(t->PressLimit, 0.3f);
}

TEST_F(TriggerTest, TheEventSystemDeliversPointerEventsToTriggers) {
    engine::RegisterUiComponents();
    engine::UiSystem::Instance().SetScreenSize({400.f, 400.f});
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* button = engine::GameObject::Create("Button", &canvas->transform());
    auto* rt = button->AddComponent<engine::RectTransform>();
    // The button is 100 units wide and high in the middle of a 400 x 400 screen, so the pointer at
    // (200, 200) hits its centre.
    rt->SetSizeDelta({100.f, 100.f});
    button->AddComponent<engine::Image>();
    // Adds a trigger when the object has none; asking again gives the same one, so handlers are
    // not spread over two.
    auto* trigger = UIBaseTrigger::Get(button);
    EXPECT_EQ(UIBaseTrigger::Get(button), trigger);
    Listen(*trigger);
    trigger->onDown += [this](engine::GameObject* go) { calls.push_back("down:" + go->name()); };
    trigger->onUp += [this](engine::GameObject*) { calls.push_back("up"); };
    // No frame runs in this test, so the canvas layout is brought up to date by hand before the
    // pointer is tested against it.
    engine::UiSystem::Instance().UpdateCanvases();
    auto& events = engine::EventSystem::Instance();
    events.PointerDown(-1, {200.f, 200.f});
    events.PointerUp(-1, {200.f, 200.f});
    // The release on the same object makes the click, so its handlers come after down and up.
    EXPECT_EQ(calls, (std::vector<std::string>{"down:Button", "up", "click", "evenClick", "silence"}));
}

} // namespace
