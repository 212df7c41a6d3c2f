/*
 * Shows the loading page, changes its caption and bar, and checks both the page's own state and
 * the UI components of its overlay. InitShow starts a refresh that comes round each half second,
 * restoring the caption and emptying the bar, until Close stops it. Tests therefore choose their
 * frame counts to land before or after the next refresh.
 */
#include <gtest/gtest.h>

#include "core/hub/LoadingPage.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "core/hub/SingletonHub.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {

class LoadingPageTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::RegisterUiComponents();
        // The overlay is built from a template found under this root, so the root has to be set
        // before the first InitShow.
        engine::Resources::SetRoot(testing_support::SourceDir() / "content" / "Resources");
    }
    LoadingPage& page() { return Singleton<LoadingPage>::Dock(); }
    // Follows the overlay without a null check, as text() does, so it may be used just after an
    // InitShow that found the template.
    engine::Image* fill() {
        return page().Overlay()->transform().Find(LoadingPage::FillPath)->gameObject().GetComponent<engine::Image>();
    }
    engine::Text* text() {
        return page().Overlay()->transform().Find(LoadingPage::TextPath)->gameObject().GetComponent<engine::Text>();
    }
};

TEST_F(LoadingPageTest, TheTemplateGivesTheCaptionAndTheFillBar) {
    LoadingPage::InitShow("Now Loading");
    ASSERT_NE(page().Overlay(), nullptr);
    ASSERT_NE(fill(), nullptr);
    ASSERT_NE(text(), nullptr);
    EXPECT_TRUE(page().Overlay()->activeSelf());
    EXPECT_EQ(text()->text(), "Now Loading");
    // The first refresh runs at once and empties the bar.
    EXPECT_FLOAT_EQ(fill()->fillAmount(), 0.f);
    LoadingPage::SetProgress(0.4f);
    EXPECT_FLOAT_EQ(fill()->fillAmount(), 0.4f);
    LoadingPage::Close();
    EXPECT_FALSE(page().Overlay()->activeSelf());
}

TEST_F(LoadingPageTest, ProgressIsClamped) {
    LoadingPage::InitShow("x");
    LoadingPage::SetProgress(1.3f);
    EXPECT_FLOAT_EQ(page().Fill(), 1.f);
    LoadingPage::SetProgress(-0.2f);
    EXPECT_FLOAT_EQ(page().Fill(), 0.f);
}

TEST_F(LoadingPageTest, TheRefreshRestoresTheCaptionAndEmptiesTheBarEveryHalfSecond) {
    LoadingPage::InitShow("Now Loading");
    // Changes what is shown now, not the text given to InitShow, which the next refresh brings
    // back.
    LoadingPage::SetText(std::string("other"));
    LoadingPage::SetProgress(0.7f);
    EXPECT_EQ(page().Caption(), "other");
    Frames(20, 0.02f);  // 0.4 s: no refresh yet
    EXPECT_FLOAT_EQ(page().Fill(), 0.7f);
    // 26 frames of 0.02 s make 0.52 s.
    Frames(6, 0.02f);  // past 0.5 s
    EXPECT_FLOAT_EQ(page().Fill(), 0.f);
    EXPECT_EQ(page().Caption(), "Now Loading");
    EXPECT_EQ(text()->text(), "Now Loading");
    EXPECT_TRUE(page().IsRefreshing());
}

TEST_F(LoadingPageTest, ShowingWithoutATextHidesTheCaptionAndKeepsTheOldOne) {
    LoadingPage::InitShow("first");
    LoadingPage::Close();
    EXPECT_FALSE(page().IsRefreshing());
    // Without a text the page still shows and refreshes; the caption object is merely switched off
    // and the stored text stays.
    LoadingPage::InitShow();
    EXPECT_TRUE(page().IsShown());
    EXPECT_FALSE(page().IsCaptionShown());
    EXPECT_FALSE(text()->gameObject().activeSelf());
    EXPECT_EQ(page().CurShowText(), "first");
    EXPECT_TRUE(page().IsRefreshing());
}

TEST_F(LoadingPageTest, AShowWhileUpOnlyChangesTheCaptionAndFillsTheBar) {
    LoadingPage::InitShow("a");
    // 0.2 s go by before the second show. It does not restart the refresh: the 0.4 s after it
    // bring the total to 0.6 s, past the half second counted from the first show, whereas a
    // restarted one would not be due yet.
    Frames(10, 0.02f);
    LoadingPage::InitShow("b");
    EXPECT_FLOAT_EQ(page().Fill(), 1.f);  // until the running refresh comes round
    EXPECT_EQ(page().CurShowText(), "b");
    Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(page().Fill(), 0.f);
    EXPECT_EQ(page().Caption(), "b");
}

TEST_F(LoadingPageTest, AfterCloseNoRefreshRuns) {
    LoadingPage::InitShow("a");
    LoadingPage::SetProgress(0.5f);
    LoadingPage::Close();
    // 1.2 s would hold two refreshes, and either would have emptied the bar.
    Frames(60, 0.02f);
    EXPECT_FALSE(page().IsShown());
    EXPECT_FLOAT_EQ(page().Fill(), 0.5f);
}

TEST_F(LoadingPageTest, AMissingTemplateKeepsTheStateWithoutAnOverlay) {
    // Replaces the root from SetUp with a folder that yields no template. The page must then keep
    // its state without touching UI components.
    engine::Resources::SetRoot(testing_support::SourceDir() / "tests" / "fixtures");
    LoadingPage::InitShow("a");
    LoadingPage::SetProgress(0.3f);
    EXPECT_EQ(page().Overlay(), nullptr);
    EXPECT_TRUE(page().IsShown());
    EXPECT_FLOAT_EQ(page().Fill(), 0.3f);
}

} // namespace
