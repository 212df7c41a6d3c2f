/*
 * Checks the lobby page's shell: tab locks and selection, the sliding content strip and its
 * background, volume toggles, language captions, ad rows and the return from a world. Tests put
 * progress into the save through Normal() before the page is shown or clicked, then call page
 * methods or fire triggers and callbacks directly. Where a change is animated, frames run before
 * the result is read from the scene tree by path. Tests that loop over cases share one open page,
 * so a round starts from what the round before left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hub/Source.h"
#include "core/media/AudioSystem.h"
#include "data/store/DataBase.h"
#include "data/store/PrefCentre.h"
#include "data/tables/language/LanguageArea.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/lobby/LobbyPage.h"
#include "uikit/language/UILanguageChange.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/scroll/ScrollRectEx.h"
#include "uikit/trigger/UIBaseTrigger.h"

using namespace KV;

namespace {

// Both prefixes end in a slash so that a part's path can be appended; kContent is also passed to
// At as it stands to reach the strip itself.
constexpr const char* kMenu = "Container/MenuPanel/Menu/";
constexpr const char* kContent = "Container/ContentPanel/Viewport/Content/";

class LobbyShellTest : public testing_support::LobbyPageTest {
protected:
    std::string Menu(const std::string& path) const { return kMenu + path; }
    std::string Content(const std::string& path) const { return kContent + path; }
    // The middle test keeps an image without a material from counting as grey if the shared grey
    // material were null too.
    bool Grey(const std::string& path) const {
        auto* image = At(path).gameObject().GetComponent<engine::Image>();
        return image && image->material() && image->material() == Source::Public::UIGrayMaterial();
    }
    UIBaseTrigger* TabTrigger(const std::string& tab) const {
        return At(Menu(tab)).gameObject().GetComponent<UIBaseTrigger>();
    }
    // The callback is fired on the object's own trigger with the object as argument; no pointer
    // event is sent, so whether the page takes pointer input plays no part.
    void Click(const std::string& path) {
        engine::GameObject& go = At(path).gameObject();
        UIBaseTrigger::Get(&go)->onClick.Invoke(&go);
    }
};

TEST_F(LobbyShellTest, TabsLockUntilTheirWorldIsReached) {
    struct Case {
        int maxMap;
        int showChallengeRed;
        bool mallLocked, challengeLocked, challengeDot;
    };
    // The shop opens at world 2 and the challenge tab at world 4. The last two cases differ only
    // in ShowChallengeRed: 0 means the dot is still due, 1 means it has been seen.
    for (const Case c : {Case{1, 0, true, true, false}, Case{2, 0, false, true, false}, Case{4, 0, false, false, true},
                         Case{4, 1, false, false, false}}) {
        SCOPED_TRACE(c.maxMap);
        Normal().MaxMap = c.maxMap;
        Normal().ShowChallengeRed = c.showChallengeRed;
        UILobby& page = lobby ? *lobby : Open();
        // The page stays in memory between rounds, so it is closed and shown again to make it read
        // the new save values.
        WQUIPage::ClosePage(&page);
        WQUIPage::ShowPage<UILobby>();
        EXPECT_EQ(TabTrigger("Shop")->enabled(), !c.mallLocked);
        EXPECT_EQ(Shown(Menu("Shop/Icon2/Lock")), c.mallLocked);
        EXPECT_EQ(Grey(Menu("Shop/Icon2")), c.mallLocked);
        // Unlike the challenge dot, the shop dot has no seen flag in these cases: it shows
        // whenever the shop is open.
        EXPECT_EQ(Shown(Menu("Shop/Dot")), !c.mallLocked);
        EXPECT_EQ(Shown(Content("Shop/Viewport")), !c.mallLocked);
        EXPECT_EQ(Shown(Menu("Help/Icon2/Lock")), c.challengeLocked);
        EXPECT_EQ(Grey(Menu("Help/Icon2")), c.challengeLocked);
        EXPECT_EQ(Shown(Menu("Help/Dot")), c.challengeDot);
    }
}

TEST_F(LobbyShellTest, LockedTabsAreNotSelected) {
    Normal().MaxMap = 1;
    UILobby& page = Open();
    ASSERT_EQ(page.curMenu, UILobby::WorldTab);
    // Asking for the locked mall tab from the world tab does not leave the page where it was but
    // lands on the level-up tab. The second request starts from level-up and must end there too.
    page.SetMenuIdx(UILobby::MallTab);
    EXPECT_EQ(page.curMenu, UILobby::LevelUpTab);
    page.SetMenuIdx(UILobby::ChallengeTab);
    EXPECT_EQ(page.curMenu, UILobby::LevelUpTab);
    // Half a second of frames lets the strip and the icon scales reach their end values.
    Frames(30, 1.f / 60.f);
    // The strip stands at the level-up page, the selected tab shows its caption.
    EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform&>(At(kContent)).anchoredPosition().x, 1080.f);
    EXPECT_TRUE(Shown(Menu("LevelUp/Icon2/Text")));
    EXPECT_FALSE(Shown(Menu("World/Icon2/Text")));
    EXPECT_FLOAT_EQ(At(Menu("LevelUp/Icon2")).localScale().x, 1.f);
    EXPECT_NEAR(At(Menu("World/Icon2")).localScale().x, 0.6f, 1e-4f);
}

TEST_F(LobbyShellTest, TheChallengeTabTipsWhileLockedAndLosesItsDotOnceOpen) {
    Normal().MaxMap = 3;
    UILobby& page = Open();
    // A click on the locked tab keeps the selection, raises a tip and must not set the seen flag,
    // or the dot would be missing once the tab opens.
    page.OnTabClick(&At(Menu("Help")).gameObject());
    EXPECT_EQ(page.curMenu, UILobby::WorldTab);
    ASSERT_TRUE(WQUIPage::GetPageStatus<UIPopUp>());
    EXPECT_TRUE(WQUIPage::GetPage<UIPopUp>()->isTipsOn);
    EXPECT_EQ(Normal().ShowChallengeRed, 0);

    // The page is not shown again after this change, so the click itself has to read MaxMap from
    // the save rather than rely on the lock state found on opening.
    Normal().MaxMap = 4;
    page.OnTabClick(&At(Menu("Help")).gameObject());
    EXPECT_EQ(page.curMenu, UILobby::ChallengeTab);
    EXPECT_EQ(Normal().ShowChallengeRed, 1);
    EXPECT_FALSE(Shown(Menu("Help/Dot")));
}

TEST_F(LobbyShellTest, StripPositionsAreCentredPageWidthsApart) {
    // Position i is (count - 1) * width / 2 - i * width. For 4 pages of 550 the first is 3 * 550 /
    // 2 = 825 and the next 825 - 550 = 275. An odd count puts the middle page at 0; an even count
    // leaves no page there.
    EXPECT_EQ(UILobby::StripPositions(5, 1080), (std::vector<int>{2160, 1080, 0, -1080, -2160}));
    EXPECT_EQ(UILobby::StripPositions(4, 1080), (std::vector<int>{1620, 540, -540, -1620}));
    EXPECT_EQ(UILobby::StripPositions(3, 550), (std::vector<int>{550, 0, -550}));
    EXPECT_EQ(UILobby::StripPositions(4, 550), (std::vector<int>{825, 275, -275, -825}));
    EXPECT_TRUE(UILobby::StripPositions(0, 1080).empty());
    // The nearest page, the first one on a tie.
    EXPECT_EQ(UILobby::NearestIndex({550, 0, -550}, 300.f), 0);
    // 275 lies exactly halfway between 550 and 0, so this is the tie. In the next check -600 lies
    // beyond the last page and still gives its index.
    EXPECT_EQ(UILobby::NearestIndex({550, 0, -550}, 275.f), 0);
    EXPECT_EQ(UILobby::NearestIndex({550, 0, -550}, -600.f), 2);
}

TEST_F(LobbyShellTest, TheBackgroundBlendsTheColoursAlongTheStrip) {
    const auto& colours = UILobby::mainScrollColors;
    struct Case {
        float h;
        engine::Vector4 colour;
    };
    // The five colours sit at even steps of 0.25, so h * 4 is the place in the list: 0.375 * 4 =
    // 1.5, halfway between colours 1 and 2.
    for (const Case c : {Case{0.f, colours[0]}, Case{0.25f, colours[1]}, Case{0.375f, (colours[1] + colours[2]) * 0.5f},
                         Case{0.5f, colours[2]}, Case{0.625f, (colours[2] + colours[3]) * 0.5f},
                         Case{1.f, colours[4]}}) {
        SCOPED_TRACE(c.h);
        engine::Vector4 got = UILobby::BackgroundColour(c.h);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.colour[i], 1e-5f);
    }
    // The page tints on entry and follows the content scroll view's report.
    UILobby& page = Open();
    // The lobby opens on the world tab, the third of five pages, which is h = 0.5 and so colour 2.
    EXPECT_EQ(page.backgroundColour, colours[2]);
    page.MainScrollLeftRight->OnHorizontalNormalizedPositionCallBack.Invoke(1.f);
    EXPECT_EQ(page.backgroundColour, colours[4]);
    EXPECT_EQ(page.contentTBG->color(), colours[4]);
}

TEST_F(LobbyShellTest, TheVolumeTogglesKeepTheirVolumesInBothStores) {
    AudioSystem& audio = Singleton<AudioSystem>::Dock();
    // One volume starts above zero and the other at zero, so that the first look at the page
    // covers both the Open and the Close picture.
    audio.TurnBGVol(0.5f, 0.f);
    audio.TurnAEvol(0.f, 0.f);
    Open();
    EXPECT_TRUE(Shown(Content("Setting/Settings/Toggles/Music_Container_UILobby/Open")));
    EXPECT_TRUE(Shown(Content("Setting/Settings/Toggles/Audio_Container_UILobby/Close")));
    struct Step {
        const char* toggle;
        const char* key;
        float volume;
    };
    // The order matters, as each click starts from the volume the last one left. Music goes 0.5 to
    // 0 and then to 1, so switching on gives full volume and not the earlier 0.5; effects go 0 to
    // 1 to 0.
    for (const Step s : {Step{"Music_Container_UILobby", "BGM_VOL", 0.f}, Step{"Music_Container_UILobby", "BGM_VOL", 1.f},
                         Step{"Audio_Container_UILobby", "AE_VOL", 1.f}, Step{"Audio_Container_UILobby", "AE_VOL", 0.f}}) {
        SCOPED_TRACE(std::string(s.toggle) + " to " + std::to_string(s.volume));
        const std::string path = Content("Setting/Settings/Toggles/") + s.toggle;
        Click(path);
        EXPECT_FLOAT_EQ(std::string(s.key) == "BGM_VOL" ? audio.MusicVol() : audio.AEVol(), s.volume);
        // The default of -1 makes a key that was never written fail the check; a default of 0
        // would pass for a muted volume.
        EXPECT_FLOAT_EQ(DataBase::GetFloat(s.key, -1.f), s.volume);
        EXPECT_FLOAT_EQ(Singleton<PrefCentre>::Dock().GetFloat(s.key), s.volume);
        EXPECT_EQ(Shown(path + "/Open"), s.volume > 0.f);
        EXPECT_EQ(Shown(path + "/Close"), s.volume <= 0.f);
    }
}

} // namespace

namespace {

TEST_F(LobbyShellTest, CaptionVariantsFollowTheLanguageAreaAndJapaneseLeavesThem) {
    UILobby& page = Open();
    const std::string select = Content("World/Select_World_UILobby/");
    const std::string restart = Content("World/Map_Container_UILobby/Restart_Container_UILobby/");
    struct Case {
        LanguageArea area;
        bool ch;
    };
    // Japanese must come right after English: it leaves the captions as they are, so its expected
    // values are those of the case before it. After a Chinese case they would be the opposite.
    for (const Case c : {Case{LanguageArea::SimpleChinese, true}, Case{LanguageArea::English, false},
                         Case{LanguageArea::Japanese, false}, Case{LanguageArea::TraditionalChinese, true}}) {
        SCOPED_TRACE(LanguageAreaName(c.area));
        // The area has to be set before the event is invoked, because listeners pick the caption
        // from the current area.
        LanguageVODictionary::Area = c.area;
        // Hidden by hand, so that finding it active afterwards proves that the language change
        // switched it on.
        page.settingsBlock->gameObject().SetActive(false);
        UILanguageChange::ChangeLanguageEvent().Invoke();
        EXPECT_EQ(Shown(select + "ch"), c.ch);
        EXPECT_EQ(Shown(select + "en"), !c.ch);
        EXPECT_EQ(Shown(restart + "ch"), c.ch);
        EXPECT_EQ(Shown(restart + "en"), !c.ch);
        // The settings block comes back in every case.
        EXPECT_TRUE(page.settingsBlock->gameObject().activeSelf());
    }
}

TEST_F(LobbyShellTest, SnapsGoToTheNearestPageOrOneFurtherOnAFling) {
    // All tabs must be open, otherwise a snap to an end page would be diverted to another tab.
    Normal().MaxMap = 5;
    UILobby& page = Open();
    auto& strip = dynamic_cast<engine::RectTransform&>(At(kContent));
    struct Case {
        float x, velocity;
        int current, next, before;
    };
    // Pages stand at 2160, 1080, 0, -1080, -2160; the selected page is 2 (the world).
    for (const Case c : {Case{100.f, 0.f, 2, 3, 1}, Case{-600.f, 0.f, 3, 4, 2}, Case{-2000.f, 0.f, 4, 4, 3},
                         Case{2000.f, 0.f, 0, 1, 0}, Case{0.f, 2100.f, 1, 2, 0}, Case{0.f, -2100.f, 3, 4, 2}}) {
        SCOPED_TRACE(std::to_string(c.x) + " at " + std::to_string(c.velocity));
        for (auto [snap, expected] : {std::pair{&UILobby::SelectContentCurrentIdx, c.current},
                                      {&UILobby::SelectContentNextIdx, c.next},
                                      {&UILobby::SelectContentBeforeIdx, c.before}}) {
            // Each snap starts from a settled world tab, so no move from the previous snap is
            // still under way when the strip is placed.
            page.SetMenuIdx(UILobby::WorldTab);
            Frames(30);
            strip.SetAnchoredPosition({c.x, 0.f});
            // No frame may run between setting position and velocity and the snap, since scrolling
            // could change both.
            page.MainScrollLeftRight->SetVelocity({c.velocity, 0.f});
            (page.*snap)();
            EXPECT_EQ(page.curMenu, expected);
        }
    }
}

} // namespace

namespace {

// A mall row of the given name with the parts an ad row has.
std::shared_ptr<engine::GameObject> MallRow(const std::string& name) {
    // A part gets an Image only on request; AdCont and Text have none, so nothing can be greyed on
    // them.
    auto part = [](const std::string& partName, bool image) {
        auto go = engine::GameObject::CreateTemplate(partName);
        go->AddComponent<engine::RectTransform>();
        if (image) go->AddComponent<engine::Image>();
        return go;
    };
    auto row = part(name, true);
    row->AddComponent<UIBaseTrigger>();
    row->AddTemplateChild(part("numBg", true));
    row->AddTemplateChild(part("Icon", true));
    auto cont = part("AdCont", false);
    auto ad = part("Ad", true);
    auto text = part("Text", false);
    text->AddComponent<engine::Text>();
    // The row is put together from the inside out: a part is moved into its parent once its own
    // children are attached, because its pointer is given up by the move.
    ad->AddTemplateChild(std::move(text));
    cont->AddTemplateChild(std::move(ad));
    row->AddTemplateChild(std::move(cont));
    return row;
}

TEST_F(LobbyShellTest, AdRowsFollowTheAnswerOnlyWhileTheLobbyIsShown) {
    UILobby& page = Open();
    engine::Transform* parent = &At(Content("Shop"));
    engine::GameObject* adRow = engine::Object::Instantiate(*MallRow("Row_AD"), parent);
    engine::GameObject* plainRow = engine::Object::Instantiate(*MallRow("Row_Coin"), parent);
    // RefreshADBtn is expected to find its rows in this table, so both are entered and only the
    // name can tell them apart.
    page.RechargeViewGos[1] = {adRow, plainRow};
    auto grey = [](engine::GameObject* row, const char* path) {
        return row->transform().Find(path)->gameObject().GetComponent<engine::Image>()->material() ==
               Source::Public::UIGrayMaterial();
    };
    auto caption = [](engine::GameObject* row) {
        return row->transform().Find("AdCont/Ad/Text")->gameObject().GetComponent<engine::Text>()->text();
    };
    page.RefreshADBtn(false);
    for (const char* path : {"numBg", "Icon", "AdCont/Ad"}) EXPECT_TRUE(grey(adRow, path)) << path;
    EXPECT_EQ(caption(adRow), "No video available");
    EXPECT_FALSE(adRow->GetComponent<UIBaseTrigger>()->enabled());
    // Rows without "AD" in their name are not ad rows.
    EXPECT_FALSE(grey(plainRow, "Icon"));
    EXPECT_TRUE(plainRow->GetComponent<UIBaseTrigger>()->enabled());

    WQUIPage::ClosePage(&page);
    // An answer that arrives while the lobby is closed is dropped: the row keeps the grey look and
    // disabled trigger of the earlier false.
    page.RefreshADBtn(true);
    EXPECT_TRUE(grey(adRow, "Icon"));
    EXPECT_FALSE(adRow->GetComponent<UIBaseTrigger>()->enabled());

    WQUIPage::ShowPage<UILobby>();
    // The same answer takes effect now that the page is shown, undoing the grey, the caption and
    // the disabled trigger.
    page.RefreshADBtn(true);
    EXPECT_FALSE(grey(adRow, "Icon"));
    EXPECT_EQ(caption(adRow), "Watch video");
    EXPECT_TRUE(adRow->GetComponent<UIBaseTrigger>()->enabled());
}

} // namespace

namespace {

TEST_F(LobbyShellTest, TheWorldReturnComesBackToTheWorldTabAtNormalSpeed) {
    // World 4 opens the challenge tab, which the test needs as a starting point away from the
    // world tab.
    Normal().MaxMap = 4;
    UILobby& page = Open();
    page.SetMenuIdx(UILobby::ChallengeTab);
    Frames(30);
    ASSERT_EQ(page.curMenu, UILobby::ChallengeTab);
    // Hidden here so that the return has to bring the container back itself.
    At("Container").gameObject().SetActive(false);
    page.WorldReturn();
    Frames(60);
    EXPECT_EQ(page.curMenu, UILobby::WorldTab);
    EXPECT_TRUE(Shown("Container"));
    EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform&>(At(kContent)).anchoredPosition().x, 0.f);
    // Either tween may be absent; those that exist must be back at time scale 1, or the next card
    // entry would play at another speed.
    for (const auto& cards : {page.enterWorldSelectionWorldTween, page.enterChallengeWorldSelectionWorldTween})
        if (cards) {
            EXPECT_FLOAT_EQ(cards->timeScale(), 1.f);
        }
}

} // namespace
