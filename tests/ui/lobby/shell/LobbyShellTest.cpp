#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hub/Source.h"
#include "core/media/AudioSystem.h"
#include "data/store/DataBase.h"
#include "data/store/PrefCentre.h"
#include "engine/ui/Image.h"
#include "support/lobby/LobbyPage.h"
#include "ui/framework/popup/UIPopUp.h"
#include "ui/framework/scroll/ScrollRectEx.h"
#include "ui/framework/trigger/UIBaseTrigger.h"

using namespace KV;

namespace {

constexpr const char* kMenu = "Container/MenuPanel/Menu/";
constexpr const char* kContent = "Container/ContentPanel/Viewport/Content/";

class LobbyShellTest : public testing_support::LobbyPageTest {
protected:
    std::string Menu(const std::string& path) const { return kMenu + path; }
    std::string Content(const std::string& path) const { return kContent + path; }
    bool Grey(const std::string& path) const {
        auto* image = At(path).gameObject().GetComponent<engine::Image>();
        return image && image->material() && image->material() == Source::Public::UIGrayMaterial();
    }
    UIBaseTrigger* TabTrigger(const std::string& tab) const {
        return At(Menu(tab)).gameObject().GetComponent<UIBaseTrigger>();
    }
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
    for (const Case c : {Case{1, 0, true, true, false}, Case{2, 0, false, true, false}, Case{4, 0, false, false, true},
                         Case{4, 1, false, false, false}}) {
        SCOPED_TRACE(c.maxMap);
        Normal().MaxMap = c.maxMap;
        Normal().ShowChallengeRed = c.showChallengeRed;
        UILobby& page = lobby ? *lobby : Open();
        WQUIPage::ClosePage(&page);
        WQUIPage::ShowPage<UILobby>();
        EXPECT_EQ(TabTrigger("Shop")->enabled(), !c.mallLocked);
        EXPECT_EQ(Shown(Menu("Shop/Icon2/Lock")), c.mallLocked);
        EXPECT_EQ(Grey(Menu("Shop/Icon2")), c.mallLocked);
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
    page.SetMenuIdx(UILobby::MallTab);
    EXPECT_EQ(page.curMenu, UILobby::LevelUpTab);
    page.SetMenuIdx(UILobby::ChallengeTab);
    EXPECT_EQ(page.curMenu, UILobby::LevelUpTab);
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
    page.OnTabClick(&At(Menu("Help")).gameObject());
    EXPECT_EQ(page.curMenu, UILobby::WorldTab);
    ASSERT_TRUE(WQUIPage::GetPageStatus<UIPopUp>());
    EXPECT_TRUE(WQUIPage::GetPage<UIPopUp>()->isTipsOn);
    EXPECT_EQ(Normal().ShowChallengeRed, 0);

    Normal().MaxMap = 4;
    page.OnTabClick(&At(Menu("Help")).gameObject());
    EXPECT_EQ(page.curMenu, UILobby::ChallengeTab);
    EXPECT_EQ(Normal().ShowChallengeRed, 1);
    EXPECT_FALSE(Shown(Menu("Help/Dot")));
}

TEST_F(LobbyShellTest, StripPositionsAreCentredPageWidthsApart) {
    EXPECT_EQ(UILobby::StripPositions(5, 1080), (std::vector<int>{2160, 1080, 0, -1080, -2160}));
    EXPECT_EQ(UILobby::StripPositions(4, 1080), (std::vector<int>{1620, 540, -540, -1620}));
    EXPECT_EQ(UILobby::StripPositions(3, 550), (std::vector<int>{550, 0, -550}));
    EXPECT_EQ(UILobby::StripPositions(4, 550), (std::vector<int>{825, 275, -275, -825}));
    EXPECT_TRUE(UILobby::StripPositions(0, 1080).empty());
    // The nearest page, the first one on a tie.
    EXPECT_EQ(UILobby::NearestIndex({550, 0, -550}, 300.f), 0);
    EXPECT_EQ(UILobby::NearestIndex({550, 0, -550}, 275.f), 0);
    EXPECT_EQ(UILobby::NearestIndex({550, 0, -550}, -600.f), 2);
}

TEST_F(LobbyShellTest, TheBackgroundBlendsTheColoursAlongTheStrip) {
    const auto& colours = UILobby::mainScrollColors;
    struct Case {
        float h;
        engine::Vector4 colour;
    };
    for (const Case c : {Case{0.f, colours[0]}, Case{0.25f, colours[1]}, Case{0.375f, (colours[1] + colours[2]) * 0.5f},
                         Case{0.5f, colours[2]}, Case{0.625f, (colours[2] + colours[3]) * 0.5f},
                         Case{1.f, colours[4]}}) {
        SCOPED_TRACE(c.h);
        engine::Vector4 got = UILobby::BackgroundColour(c.h);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.colour[i], 1e-5f);
    }
    // The page tints on entry and follows the content scroll view's report.
    UILobby& page = Open();
    EXPECT_EQ(page.backgroundColour, colours[2]);
    page.MainScrollLeftRight->OnHorizontalNormalizedPositionCallBack.Invoke(1.f);
    EXPECT_EQ(page.backgroundColour, colours[4]);
    EXPECT_EQ(page.contentTBG->color(), colours[4]);
}

TEST_F(LobbyShellTest, TheVolumeTogglesKeepTheirVolumesInBothStores) {
    AudioSystem& audio = Singleton<AudioSystem>::Dock();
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
    for (const Step s : {Step{"Music_Container_UILobby", "BGM_VOL", 0.f}, Step{"Music_Container_UILobby", "BGM_VOL", 1.f},
                         Step{"Audio_Container_UILobby", "AE_VOL", 1.f}, Step{"Audio_Container_UILobby", "AE_VOL", 0.f}}) {
        SCOPED_TRACE(std::string(s.toggle) + " to " + std::to_string(s.volume));
        const std::string path = Content("Setting/Settings/Toggles/") + s.toggle;
        Click(path);
        EXPECT_FLOAT_EQ(std::string(s.key) == "BGM_VOL" ? audio.MusicVol() : audio.AEVol(), s.volume);
        EXPECT_FLOAT_EQ(DataBase::GetFloat(s.key, -1.f), s.volume);
        EXPECT_FLOAT_EQ(Singleton<PrefCentre>::Dock().GetFloat(s.key), s.volume);
        EXPECT_EQ(Shown(path + "/Open"), s.volume > 0.f);
        EXPECT_EQ(Shown(path + "/Close"), s.volume <= 0.f);
    }
}

} // namespace
