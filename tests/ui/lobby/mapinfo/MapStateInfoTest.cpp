/*
 * Shows the world state popup for a small set of worlds and checks the items it lists, their new
 * marks, their texts and the description bubble. The fixture swaps its own worlds into the shared
 * world table, while magics, components and texts come from the packaged tables. Show opens the
 * page and fills it for one world; the tests then read the page's item list, where magics stand
 * before components, and click through the same triggers a player would use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/lobby/LobbyScreenTest.h"
#include "uikit/WidgetRegistration.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/mapinfo/UIMapStateInfo.h"

using namespace KV;

namespace {

// The world state popup of the packaged template over the packaged magic and component
// tables, with worlds of its own: 1 lists magics 1, 2 and component 1; 2 magic 3 and no
// component; 3 magics 1, 3, 4 and components 1, 2.
class MapStateInfoTest : public testing_support::LobbyScreenTest {
protected:
    void SetUp() override {
        LobbyScreenTest::SetUp();
        RegisterUiWidgetComponents();
        Singleton<MagicVODictionary>::Dock();
        Singleton<ComponentVODictionary>::Dock();
        Singleton<WorldVODictionary>::Dock();
        Frames(2);
        // The whole table is replaced, after the frames that follow the docking, so the popup
        // knows worlds 1 to 3 and no packaged one. World 2 leaves Comps empty on purpose: it is
        // the case that hides the component area.
        std::vector<WorldVO> worlds(3);
        worlds[0].ID = 1, worlds[0].Magics = {1, 2}, worlds[0].Comps = {1};
        worlds[1].ID = 2, worlds[1].Magics = {3};
        worlds[2].ID = 3, worlds[2].Magics = {1, 3, 4}, worlds[2].Comps = {1, 2};
        Singleton<WorldVODictionary>::Dock().m_MapWorldVO = FileOrderMap<WorldVO>(std::move(worlds));
    }
    // Opening the page does not choose a world, so ShowWorldInfo has to follow. The frames let the
    // page settle before a test reads it.
    UIMapStateInfo& Show(std::int32_t world) {
        UIMapStateInfo* page = WQUIPage::ShowPage<UIMapStateInfo>();
        EXPECT_NE(page, nullptr);
        page->ShowWorldInfo(world);
        Frames(2);
        return *page;
    }
    // The items made, magics first: ("magic" or "comp", new mark shown).
    static std::vector<std::pair<std::string, bool>> Items(const UIMapStateInfo& page) {
        // The kind is read from the start of the item's name, and a name that does not begin with
        // MagicItem counts as a component. An item without a NewSign child counts as unmarked.
        std::vector<std::pair<std::string, bool>> items;
        for (const auto& item : page.infoUIGos) {
            engine::Transform* sign = item->transform().Find("NewSign");
            items.emplace_back(item->name().rfind("MagicItem", 0) == 0 ? "magic" : "comp",
                               sign && sign->gameObject().activeSelf());
        }
        return items;
    }
    // Children 0 and 1 of the content panel belong to the magics, 2 and 3 to the components; each
    // pair is shown or hidden together.
    static bool AreaShown(const UIMapStateInfo& page, int child) {
        return page.ContentPanel->GetChild(child)->gameObject().activeSelf();
    }
    static std::string Language(std::int32_t id) {
        return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id);
    }
};

TEST_F(MapStateInfoTest, EachWorldListsItsMagicsAndComponentsMarkingThoseNoEarlierWorldHas) {
    using ItemList = std::vector<std::pair<std::string, bool>>;
    struct Case {
        std::int32_t world;
        ItemList items;
        bool magicArea, compArea;
    };
    // For world 3 the earlier worlds hold magics 1, 2, 3 and component 1, so magic 4 and component
    // 2 alone are marked new. World 7 is not in the table and gives an empty popup with both areas
    // hidden.
    const std::vector<Case> cases = {
        {1, {{"magic", true}, {"magic", true}, {"comp", true}}, true, true},
        {2, {{"magic", true}}, true, false},
        // Magic 1 is world 1's, not the world right before: the union runs over every earlier world.
        {3, {{"magic", false}, {"magic", false}, {"magic", true}, {"comp", false}, {"comp", true}}, true, true},
        {7, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world);
        UIMapStateInfo& page = Show(c.world);
        EXPECT_EQ(Items(page), c.items);
        EXPECT_EQ(AreaShown(page, 0), c.magicArea);
        EXPECT_EQ(AreaShown(page, 1), c.magicArea);
        EXPECT_EQ(AreaShown(page, 2), c.compArea);
        EXPECT_EQ(AreaShown(page, 3), c.compArea);
        WQUIPage::ClosePage(&page);
        // Closing must drop the items, or the next world's list would begin with this one's. The
        // page object itself is still readable after it is closed.
        EXPECT_TRUE(page.infoUIGos.empty());
    }
}

TEST_F(MapStateInfoTest, ItemsShowTheMagicNameAndTheComponentInItsQualitysColour) {
    UIMapStateInfo& page = Show(3);
    // World 3 gives magics 1, 3, 4 at indices 0 to 2 and components 1, 2 at 3 and 4. The size is
    // asserted because the fixed indices below depend on it.
    ASSERT_EQ(page.infoUIGos.size(), 5u);
    const MagicVO* magic = Singleton<MagicVODictionary>::Dock().GetMagicVOByMagicId(4, 1);
    ASSERT_NE(magic, nullptr);
    EXPECT_EQ(page.infoUIGos[2]->transform().Find("Name")->gameObject().GetComponent<engine::Text>()->text(),
              Language(magic->Name));
    const ComponentVO* comp = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(2);
    // The colour in the expected line is the one for quality 2, so a component of another quality
    // would make the comparison meaningless.
    ASSERT_TRUE(comp && comp->Quality == 2 && !comp->Describe.empty());
    const std::string line =
        "<color=#B026C9>[" + Language(comp->Name) + "]</color> " + Language(comp->Describe.front());
    engine::GameObject& item = *page.infoUIGos[4];
    EXPECT_EQ(item.GetComponent<engine::Text>()->text(), line);
    // The item's third child carries the same line as the item's own text, so both have to be
    // filled alike.
    EXPECT_EQ(item.transform().GetChild(2)->gameObject().GetComponent<engine::Text>()->text(), line);
}

TEST_F(MapStateInfoTest, AMagicsFaceOpensItsDescriptionAndTheBubbleAndBackgroundClose) {
    // Magic 1's description set to 18 and 19 bytes.
    auto& texts = *Singleton<LanguageVODictionary>::Dock().m_MapLanguageVO;
    const std::int32_t describe = Singleton<MagicVODictionary>::Dock().GetMagicVOByMagicId(1, 1)->Describe;
    struct Case {
        std::size_t bytes;
        int item;
        engine::ContentSizeFitter::FitMode fit;
        engine::Vector2 pivot;
    };
    // Up to 18 bytes the bubble fits its width to the text; from 19 on the width is fixed. A pivot
    // x of 0 lets it grow to the right from the clicked face, an x of 1 to the left.
    const std::vector<Case> cases = {
        {18, 0, engine::ContentSizeFitter::FitMode::PreferredSize, {0.f, 1.f}},
        {19, 0, engine::ContentSizeFitter::FitMode::Unconstrained, {0.f, 1.f}},
        // The third item of a row opens towards the left.
        {18, 2, engine::ContentSizeFitter::FitMode::PreferredSize, {1.f, 1.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes << " bytes, item " << c.item);
        // The text is changed in the shared language table before the page is shown, and its
        // length is counted in bytes.
        texts[describe].EN = std::string(c.bytes, 'a');
        // World 3's first magic is magic 1; its third, magic 4, gets magic 1's text too.
        const_cast<MagicVO*>(Singleton<MagicVODictionary>::Dock().GetMagicVOByMagicId(4, 1))->Describe = describe;
        UIMapStateInfo& page = Show(3);
        // The bubble starts hidden on each showing, so the click below is what brings it up.
        EXPECT_FALSE(page.magicDetailDis->activeSelf());
        engine::Transform* face = page.infoUIGos[c.item]->transform().Find("BG/Face");
        engine::GameObject* go = &face->gameObject();
        UIBaseTrigger::Get(go)->onClick.Invoke(go);
        ASSERT_TRUE(page.magicDetailDis->activeSelf());
        EXPECT_EQ(page.magicDetailDisText->text(), std::string(c.bytes, 'a'));
        // The fitter and the pivot sit on the first child; magicDetailDis is the root that is
        // switched on and off and takes the closing click.
        auto* bubble = dynamic_cast<engine::RectTransform*>(page.magicDetailDis->transform().GetChild(0));
        EXPECT_EQ(bubble->gameObject().GetComponent<engine::ContentSizeFitter>()->horizontalFit, c.fit);
        EXPECT_EQ(bubble->pivot(), c.pivot);
        // The size is compared for the fixed width alone, since a fitted bubble takes its width
        // from the text.
        if (c.bytes >= 19) {
            EXPECT_EQ(bubble->sizeDelta(), engine::Vector2(207.f, 42.f));
        }
        // The bubble's own click hides it; the background closes the popup.
        engine::GameObject* bubbleRoot = page.magicDetailDis.get();
        UIBaseTrigger::Get(bubbleRoot)->onClick.Invoke(bubbleRoot);
        EXPECT_FALSE(page.magicDetailDis->activeSelf());
        engine::GameObject* bg = &page.transform()->Find("BG")->gameObject();
        UIBaseTrigger::Get(bg)->onClick.Invoke(bg);
        // With the popup gone, the next case's Show opens it afresh.
        EXPECT_FALSE(WQUIPage::GetPageStatus<UIMapStateInfo>());
    }
}

} // namespace
