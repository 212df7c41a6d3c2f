/*
 * Checks the page listing the magics held in a run: which tab opens first, when the tabs show, how
 * tall the panel becomes and what closing resets. The tests give the battle its magics with Hold
 * and then show the page with Open; kind 1 is listed under fates and kind 2 under magics. Rows are
 * kept in magicUiGos under the magic's ID, so lookups there use IDs and not positions.
 */
#include <deque>
#include <string>

#include "core/helpers/ColorHelper.h"
#include "data/model/MagicObject.h"
#include "data/tables/item/MagicVO.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/battle/run/RunPagesTest.h"
#include "ui/battle/run/UIMagic.h"

using namespace KV;

namespace run_pages_test {
namespace {

class MagicListTest : public RunPagesTest {
protected:
    void SetUp() override {
        RunPagesTest::SetUp();
        StartBattle();
        // StartBattle leaves the run map showing with a node start pending; closing it keeps that
        // start from firing when a test advances the clock.
        WQUIPage::ClosePage<UINodeTree>();
    }
    // Gives the run a magic of that kind and level.
    void Hold(std::int32_t id, std::int32_t kind, std::int32_t level) {
        MagicVO& vo = magics_.emplace_back();
        vo.ID = id;
        vo.MagicID = id;
        vo.Kind = kind;
        vo.Level = level;
        vo.Name = 940003;
        vo.Describe = 940004;
        Battle().MagicObj()->AddMagic(vo);
    }
    UIMagic& Open() { return *WQUIPage::ShowPage<UIMagic>(); }
    static float Height(UIMagic& page) { return page.PanelRTF->sizeDelta().y; }
    // A missing object counts as hidden. Only the object's own flag is read, not those of its
    // parents.
    static bool Visible(engine::GameObject* go) { return go && go->activeSelf(); }

private:
    // A deque does not move its elements when it grows at the end, as a vector may, so each
    // MagicVO keeps its address through later calls to Hold.
    std::deque<MagicVO> magics_;
};

TEST_F(MagicListTest, FatesOpenFirstAndTheTabBarShowsOnlyWhenMagicsAreHeldToo) {
    Hold(1, 1, 1);
    Hold(2, 1, 0);
    UIMagic& page = Open();
    EXPECT_EQ(page.curState, UIMagic::ShowOption::Fate);
    EXPECT_FALSE(Visible(page.top.get()));
    // Fatal on a wrong count, because the lookups by ID below would throw on a missing row.
    ASSERT_EQ(page.magicUiGos.size(), 2u);
    // Two rows: 2 x 150 + 10 + 82; a magic of level 0 shows no level.
    EXPECT_FLOAT_EQ(Height(page), 392.f);
    engine::Transform& levelZero = page.magicUiGos.at(2)->transform();
    EXPECT_FALSE(levelZero.Find("Face/Level")->gameObject().activeSelf());
    EXPECT_TRUE(page.magicUiGos.at(1)->transform().Find("Face/Level")->gameObject().activeSelf());
    // Closing drops the rows and sets the state back to NoShow, so the next opening chooses its
    // tab afresh.
    WQUIPage::ClosePage(&page);
    EXPECT_TRUE(page.magicUiGos.empty());
    EXPECT_EQ(page.curState, UIMagic::ShowOption::NoShow);

    // With magics as well the tabs show; the magic tab lists the three of kind 2 at the cap.
    for (std::int32_t id : {3, 4, 5}) Hold(id, 2, 1);
    // The same page object is shown again, which is why the reference from the first opening is
    // still used below.
    Open();
    EXPECT_TRUE(Visible(page.top.get()));
    EXPECT_TRUE(page.fateToggle->isOn());
    Click(&page.magicToggle->gameObject());
    EXPECT_EQ(page.curState, UIMagic::ShowOption::Magic);
    EXPECT_TRUE(page.magicToggle->isOn());
    EXPECT_EQ(page.magicUiGos.size(), 3u);
    // Three rows: 3 x 150 + 2 x 10 + 82 = 552.
    EXPECT_FLOAT_EQ(Height(page), 552.f);
    const engine::Text* magicLabel = page.magicToggle->transform().Find("Text")->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(magicLabel->color(), ColorHelper::GetColor(UIMagic::selectBtnCol));
    // A click on the tab shown rebuilds nothing.
    engine::GameObject* row = page.magicUiGos.at(3).get();
    Click(&page.magicToggle->gameObject());
    EXPECT_EQ(page.magicUiGos.at(3).get(), row);
    Click(&page.fateToggle->gameObject());
    // Back on the fate tab only IDs 1 and 2 are listed; the three magics are gone from the map.
    EXPECT_EQ(page.magicUiGos.size(), 2u);
}

TEST_F(MagicListTest, ARunWithoutMagicsOpensAnEmptyListAtThePanelsHeight) {
    UIMagic& page = Open();
    const float before = Height(page);
    // Without any fate the page falls to the magic tab, even though that list is empty too.
    EXPECT_EQ(page.curState, UIMagic::ShowOption::Magic);
    EXPECT_TRUE(page.magicUiGos.empty());
    EXPECT_FALSE(Visible(page.top.get()));
    EXPECT_FLOAT_EQ(Height(page), before);
    // The backdrop shrinks the panel away, then closes the page.
    Click(page.transform()->Find("BG")->gameObject().GetComponent<UIBaseTrigger>());
    clock.Advance(0.3f);
    EXPECT_FALSE(Shown<UIMagic>());
    // The shrink must not outlast the close: the scale is back at 1, so a later opening starts at
    // full size.
    EXPECT_FLOAT_EQ(page.PanelRTF->localScale().x, 1.f);
}

} // namespace
} // namespace run_pages_test
