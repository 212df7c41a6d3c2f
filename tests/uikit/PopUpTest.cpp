/*
 * Drives one UIPopUp page through its boxes, tips, waiting view, bubbles, context tips and
 * component panel, checking what is on and when the page closes itself. The fixture registers the
 * pages and builds the root before it looks up the hidden popup; the tests then show it, call a
 * setter and step time with Frames and Seconds. The recurring rule is that the end of one overlay
 * leaves the page up while another box, tip or bubble is on. The same instance is shown again and
 * again, so several tests run a second round to see that nothing is left from the first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/ui/Text.h"
#include "support/ui/SingleClick.h"
#include "uikit/UiFrameworkFixture.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/root/WQUIRoot.h"
#include "uikit/trigger/UIBaseTrigger.h"

using namespace KV;
using engine::Vector3;

namespace {

class PopUpTest : public ui_framework_test::UiFrameworkTest {
protected:
    // The tests go on reading this after the page has closed, so closing must hide the page and
    // keep its object alive.
    UIPopUp* popup = nullptr;

    void SetUp() override {
        UiFrameworkTest::SetUp();
        RegisterUiFrameworkPages();
        // Registration has to come first: the root preloads the pages known at the moment it is
        // built, and GetPage gives null for a page that was not created.
        WQUIRoot::Instance();  // preloads the popup
        Frames(2);
        popup = WQUIPage::GetPage<UIPopUp>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the pointer
        // without checking it again.
        ASSERT_NE(popup, nullptr);
        ASSERT_FALSE(popup->isActive());
    }
    UIPopUp& Show() { return *WQUIPage::ShowPage<UIPopUp>(); }
    bool Shown() const { return popup->isActive(); }
    void Click(E_UITrigger name) {
        testing_support::SingleClick(*popup->Trigger(name));
    }
    // Lets the language table load.
    void Settle() {
        Singleton<LanguageVODictionary>::Dock();
        Frames(2);
    }
    // Reads the object's own flag and ignores its parents, so a part can count as visible while
    // the whole page is hidden.
    bool Visible(const engine::Ref<engine::Transform>& t) const { return t->gameObject().activeSelf(); }
    bool FirstButtonVisible() const {
        return popup->Trigger(E_UITrigger::Option01_PopFrame_UIPopUp)->gameObject().activeSelf();
    }
};

TEST_F(PopUpTest, TheTwoButtonBoxRunsTheChosenActionAndClosesThePage) {
    std::vector<std::string> ran;
    Show().SetDoubleOptionBox_B("Leave the run?", nullptr, "", std::string("Yes"), std::string("No"),
                                [&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); });
    EXPECT_TRUE(popup->isBoxOn_B);
    EXPECT_TRUE(Visible(popup->boxTF_B));
    EXPECT_TRUE(popup->BGGO->activeSelf());
    EXPECT_EQ(popup->text01_B->text(), "Leave the run?");
    EXPECT_EQ(popup->option01_Text_B->text(), "Yes");
    EXPECT_EQ(popup->option02_Text_B->text(), "No");
    // No frame has run yet, so the box is still at the scale its growth starts from; 0.3 s is
    // enough to bring it to full size.
    EXPECT_EQ(popup->boxTF_B->localScale(), engine::Vector3(0.f));
    Seconds(0.3f);
    EXPECT_EQ(popup->boxTF_B->localScale(), engine::Vector3(1.f));

    Click(E_UITrigger::Option02_PopFrame_UIPopUp);
    EXPECT_EQ(ran, (std::vector<std::string>{"no"}));
    EXPECT_FALSE(popup->isBoxOn_B);
    EXPECT_FALSE(Shown());
    // Both stored actions are emptied, also the one not chosen, so the reused page does not hold
    // on to what their lambdas captured.
    EXPECT_FALSE(popup->option01Action_B);
    EXPECT_FALSE(popup->option02Action_B);

    // A button whose action sets a new box leaves that box up.
    Show().SetDoubleOptionBox_B("Sure?", nullptr, "", {}, {}, [&] {
        ran.push_back("first");
        // Runs inside the click on the old box. The close that belongs to that click must notice
        // the replacement, or it would take the new box down at once.
        popup->SetSingleOptionBox_B("Done", nullptr, "", std::string("OK"), [&] { ran.push_back("ok"); });
    }, {});
    Click(E_UITrigger::Option01_PopFrame_UIPopUp);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(popup->isBoxOn_B);
    EXPECT_EQ(popup->text01_B->text(), "Done");
    // The only button of a single box is the second one, so its action is reached through
    // Option02.
    Click(E_UITrigger::Option02_PopFrame_UIPopUp);
    EXPECT_EQ(ran, (std::vector<std::string>{"no", "first", "ok"}));
    EXPECT_FALSE(Shown());
}

TEST_F(PopUpTest, TheSingleButtonBoxHidesTheFirstButtonUntilThePageHides) {
    Show().SetSingleOptionBox_B("Saved", nullptr, "", std::string("OK"), {});
    EXPECT_FALSE(FirstButtonVisible());
    // Setting a two-button box over the single one does not bring the first button back; that
    // happens when closing the box hides the page.
    popup->SetDoubleOptionBox_B("Again", nullptr, "", {}, {}, {}, {});
    EXPECT_FALSE(FirstButtonVisible());
    popup->CloseBox_B();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(FirstButtonVisible());
}

TEST_F(PopUpTest, ATipLivesOneSecondAndClosesThePageWhenNothingElseIsOn) {
    Show().SetTips("Not enough gold");
    engine::Text* tip = popup->Tips1.get();
    EXPECT_TRUE(popup->isTipsOn);
    EXPECT_TRUE(tip->gameObject().activeSelf());
    Seconds(0.5f);
    EXPECT_GT(tip->transform().position().y, popup->tips_oPos.y);  // floating up
    popup->SetTips("Not enough gold");  // the same text: ignored
    // 0.5 + 0.55 = 1.05 s after the first call. Had the repeated text restarted the tip, it would
    // run until 1.5 s and still be on here.
    Seconds(0.55f);
    EXPECT_FALSE(popup->isTipsOn);
    EXPECT_FALSE(Shown());

    // With the box up, the end of a tip only hides the tip; closing the box first only
    // hides the box and the tip's end closes the page.
    Show().SetDoubleOptionBox_B("Box", nullptr, "", {}, {}, {}, {});
    popup->SetTips("Tip");
    // The tip is still on, so this hides the box but must not close the page.
    popup->CloseBox_B();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(Visible(popup->boxTF_B));
    Seconds(1.05f);
    EXPECT_FALSE(Shown());
}

// Each tip needs its own second. The first would end at 1.0 s, and the check at 0.5 + 0.6 = 1.1 s
// finds the second still on; that one started at 0.5 s and is over by 1.55 s.
TEST_F(PopUpTest, ANewTipIsNotEndedByTheEarlierTipsSequence) {
    Show().SetTips("First");
    Seconds(0.5f);
    popup->SetTips("Second");
    Seconds(0.6f);  // the first tip's second is over
    EXPECT_TRUE(popup->isTipsOn);
    EXPECT_EQ(popup->Tips1->text(), "Second");
    Seconds(0.45f);
    EXPECT_FALSE(popup->isTipsOn);
    EXPECT_FALSE(Shown());
}

TEST_F(PopUpTest, TheWaitingViewHidesATipWhoseEndStillClosesThePage) {
    Show().SetTips("Tip");
    popup->ShowWaiting();
    EXPECT_FALSE(popup->Tips1->gameObject().activeSelf());
    EXPECT_TRUE(popup->waiting->activeSelf());
    EXPECT_TRUE(popup->BGGO->activeSelf());
    // Only the tip's object is switched off. Its flag and its timer carry on, and the waiting view
    // does not hold the page open when that timer ends.
    EXPECT_TRUE(popup->isTipsOn);
    Seconds(1.05f);
    EXPECT_FALSE(Shown());
}

TEST_F(PopUpTest, BubblesIgnoreTheSameTextAndSwapToANewOne) {
    Show().SetBubbleMessageRight("Hello", {100.f, 200.f, 0.f});
    Frames(1);
    EXPECT_TRUE(Visible(popup->BubbleRightTF));
    Seconds(1.f);
    // Neither the position nor the lifetime is renewed by the same text: the bubble still ends 2 s
    // after the first call.
    popup->SetBubbleMessageRight("Hello", {0.f, 0.f, 0.f});
    Seconds(1.05f);  // 2 s after the first call
    EXPECT_FALSE(popup->isBubbleRightOn);
    // The flag drops as soon as the time is up, but the object and the page stay until the
    // shrinking is done.
    Seconds(0.35f);  // shrunk
    EXPECT_FALSE(Visible(popup->BubbleRightTF));
    EXPECT_FALSE(Shown());

    Show().SetBubbleMessageRight("Hello", {100.f, 200.f, 0.f});
    Seconds(1.f);
    // A new text first collapses the old bubble. Text and position change together when it comes
    // back, between 0.75 and 0.85 s after this call.
    popup->SetBubbleMessageRight("Goodbye", {300.f, 400.f, 0.f});
    Seconds(0.75f);
    EXPECT_EQ(popup->BubbleRightText->text(), "Hello");
    EXPECT_TRUE(Visible(popup->BubbleRightTF));  // collapsed but kept
    Seconds(0.1f);
    EXPECT_EQ(popup->BubbleRightText->text(), "Goodbye");
    EXPECT_EQ(popup->BubbleRightTF->position(), engine::Vector3(300.f, 400.f, 0.f));
    // 0.85 + 2.9 = 3.75 s after the call the bubble is still on, and at 3.9 s it is off, which
    // fits 3 s counted from the swap and not from the call.
    Seconds(2.9f);
    EXPECT_TRUE(popup->isBubbleRightOn);
    Seconds(0.15f);  // 3 s after the new text
    EXPECT_FALSE(popup->isBubbleRightOn);
    Seconds(0.35f);
    EXPECT_FALSE(Shown());
}

TEST_F(PopUpTest, HidingThePageCancelsABubblesDelayedReshowAndTheNextBubbleGrowsAgain) {
    Show().SetBubbleMessageLeft("One", {});
    Seconds(0.5f);
    popup->SetBubbleMessageLeft("Two", {});
    WQUIPage::ClosePage<UIPopUp>();
    // Longer than the swap needs, so a reshow that survived the closing would have turned the
    // bubble on by now.
    Seconds(1.f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(popup->isBubbleLeftOn);
    EXPECT_FALSE(Visible(popup->BubbleLeftTF));

    Show().SetBubbleMessageLeft("Three", {});
    Frames(1);
    EXPECT_TRUE(Visible(popup->BubbleLeftTF));
    Seconds(0.3f);
    // The growth is applied to the bubble's first child, not to the bubble itself. A scale left
    // over from the interrupted collapse would show here.
    EXPECT_FLOAT_EQ(popup->BubbleLeftTF->GetChild(0)->localScale().x, 1.f);
}

TEST_F(PopUpTest, ClosingOneOverlayKeepsThePageWhileAnotherIsOn) {
    Show().SetBubbleMessageLeft("Left", {});
    popup->SetBubbleMessageRight("Right", {});
    Frames(1);
    popup->CloseBubbleMessageLeft();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(popup->isBubbleRightOn);
    // Closing by call does not wait for the shrinking: the page is hidden with no time passed.
    popup->CloseBubbleMessageRight();
    EXPECT_FALSE(Shown());
}

TEST_F(PopUpTest, TheContextTipsCloseOnAClickOnTheBackground) {
    Settle();
    Show().ShowContextTips();
    auto& language = Singleton<LanguageVODictionary>::Dock();
    const std::string expected = language.GetLanguageByTextID(900706) + "\n\n" + language.GetLanguageByTextID(900707) +
                                 "\n\n" + language.GetLanguageByTextID(900708);
    auto* label = popup->contextTipsTf->Find("Context")->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(label->text(), expected);
    EXPECT_TRUE(Visible(popup->contextTipsTf));
    engine::PointerEventData e;
    // Get returns the trigger already on the background, so this direct call reaches the handler
    // the page put there.
    UIBaseTrigger::Get(popup->BGGO.get())->OnPointerClick(e);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Visible(popup->contextTipsTf));
}

TEST_F(PopUpTest, TheComponentPanelShowsOneNameAndOneLineForTwoSeconds) {
    Singleton<ComponentVODictionary>::Dock();
    Settle();
    const ComponentVO* record = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(1);
    ASSERT_NE(record, nullptr);
    auto& language = Singleton<LanguageVODictionary>::Dock();
    Show().ShowBufferTips(1, {});
    Seconds(1.f);
    // Without the restart the panel would end 1 s after this call, well before the later check at
    // 1.95 s.
    popup->ShowBufferTips(1, {});  // the lines are replaced, and the 2 s start again
    ASSERT_EQ(popup->buffers.size(), 2u);
    Frames(1);
    EXPECT_EQ(popup->bufferInfoTF->childCount(), 4);  // the two templates and two lines
    // The name is wrapped in a colour tag, with the record's Quality as the index into
    // comNameCols.
    EXPECT_EQ(popup->buffers[0]->GetComponent<engine::Text>()->text(),
              "<color=" + UIPopUp::comNameCols[static_cast<std::size_t>(record->Quality)] + ">" +
                  language.GetLanguageByTextID(record->Name) + "</color>");
    EXPECT_EQ(popup->buffers[1]->GetComponent<engine::Text>()->text(),
              language.GetLanguageByTextID(record->Describe.front()));
    Seconds(0.3f);
    // The panel's full scale has 0 for z, so a comparison with Vector3(1.f) would fail.
    EXPECT_EQ(popup->bufferInfoTF->localScale(), Vector3(1.f, 1.f, 0.f));
    Seconds(1.65f);
    EXPECT_TRUE(Shown());
    Seconds(0.1f);
    EXPECT_FALSE(Shown());
    // The page is hidden first, and the panel's own flag stays set until its scaling has ended, so
    // that animation has to run on under an inactive page.
    EXPECT_TRUE(popup->bufferInfoTF->gameObject().activeSelf());  // scaling away
    Seconds(0.25f);
    EXPECT_FALSE(popup->bufferInfoTF->gameObject().activeSelf());

    Show().ShowBufferTips(1, {});
    popup->CloseBufferTips();
    EXPECT_FALSE(Shown());
    // Outlasts the 2 s display time, so a timer left running by the early close would have had its
    // effect before the check.
    Seconds(2.5f);
    EXPECT_FALSE(popup->bufferInfoTF->gameObject().activeSelf());
}

} // namespace
