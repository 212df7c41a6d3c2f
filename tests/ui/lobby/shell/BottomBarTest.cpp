/*
 * Checks the bottom tab bar and the main page by showing them as pages and reading their scene
 * objects. The bar tests write MaxMap to the save before Bar() shows the page, because the locks
 * are expected to match the save at that moment. Selection goes through SetMenuIndex, and frames
 * run before the slider, widths and icon scales are read. The main page test only checks that the
 * page activates and has its background.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/hub/Source.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "support/lobby/LobbyPage.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/shell/UIBottom.h"
#include "ui/lobby/shell/UIMain.h"

using namespace KV;

namespace {

class BottomBarTest : public testing_support::LobbyPageTest {
protected:
    UIBottom& Bar() {
        UIBottom* bar = WQUIPage::ShowPage<UIBottom>();
        EXPECT_NE(bar, nullptr);
        // Two frames pass before the bar is handed out, so tests start from its state after the
        // first updates.
        Frames(2);
        return *bar;
    }
    static engine::Transform& Tab(UIBottom& bar, int i) { return *bar.menu->GetChild(i); }
    static float Flexible(UIBottom& bar, int i) {
        return Tab(bar, i).gameObject().GetComponent<engine::LayoutElement>()->flexibleWidth();
    }
};

TEST_F(BottomBarTest, TheFirstTabIsLockedBelowTheMallWorld) {
    // World 1 locks tab 0 and world 2 opens it; tabs 1 to 3 must stay open in both rounds.
    for (const auto& [maxMap, locked] : {std::pair{1, true}, {2, false}}) {
        SCOPED_TRACE(maxMap);
        Normal().MaxMap = maxMap;
        UIBottom& bar = Bar();
        ASSERT_EQ(bar.TabCount(), 4);
        for (int i = 0; i < bar.TabCount(); ++i) {
            const bool thisLocked = locked && i == 0;
            auto* icon = Tab(bar, i).Find("Icon")->gameObject().GetComponent<engine::Image>();
            EXPECT_EQ(icon->material() == Source::Public::UIGrayMaterial(), thisLocked) << i;
            EXPECT_EQ(Tab(bar, i).Find("Icon/Lock")->gameObject().activeSelf(), thisLocked) << i;
            EXPECT_EQ(Tab(bar, i).gameObject().GetComponent<UIBaseTrigger>()->enabled(), !thisLocked) << i;
        }
        // Without the close, the second round would show a page that is already open instead of
        // entering it anew with MaxMap 2.
        WQUIPage::ClosePage<UIBottom>();
    }
}

TEST_F(BottomBarTest, SelectingATabSwapsTheWidthsAndMovesTheSlider) {
    // Tab 0 must be open here, since it is selected further down.
    Normal().MaxMap = 2;
    UIBottom& bar = Bar();
    ASSERT_GT(bar.sliderWidth, 0.f);
    auto& slider = dynamic_cast<engine::RectTransform&>(*bar.menu->Find("Slider"));
    const float before = slider.anchoredPosition().x;
    // The selected tab again: nothing moves.
    bar.SetMenuIndex(2);
    Frames(30);
    EXPECT_FLOAT_EQ(slider.anchoredPosition().x, before);
    EXPECT_FLOAT_EQ(Flexible(bar, 2), 100.f);

    bar.SetMenuIndex(0);
    Frames(30);
    EXPECT_EQ(bar.curMenu, 0);
    EXPECT_FLOAT_EQ(slider.anchoredPosition().x, 3.5f);
    EXPECT_FLOAT_EQ(Flexible(bar, 0), 100.f);
    EXPECT_FLOAT_EQ(Flexible(bar, 2), 0.f);
    EXPECT_TRUE(Tab(bar, 0).Find("Icon/Text")->gameObject().activeSelf());
    EXPECT_FALSE(Tab(bar, 2).Find("Icon/Text")->gameObject().activeSelf());
    EXPECT_NEAR(Tab(bar, 2).Find("Icon")->localScale().x, 0.6f, 1e-4f);
    EXPECT_NEAR(Tab(bar, 0).Find("Icon")->localScale().x, 0.9f, 1e-4f);
    // Red dots by index; outside the tabs nothing happens.
    bar.RefreshBtnRedDot(1, true);
    // Index 4 is one past the last of the four tabs.
    bar.RefreshBtnRedDot(4, true);
    EXPECT_TRUE(Tab(bar, 1).Find("Dot")->gameObject().activeSelf());
    EXPECT_FALSE(bar.menu->Find("Slider/Dot"));
}

TEST_F(BottomBarTest, TheMainPageShowsItsTemplate) {
    UIMain* page = WQUIPage::ShowPage<UIMain>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isActivated);
    EXPECT_NE(page->transform()->Find("Bg"), nullptr);
}

} // namespace
