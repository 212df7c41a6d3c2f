/*
 * Clicks the buttons of the language page and checks what follows in the stored preference, the
 * lobby, the waiting popup, the labels and an event counter. A new choice is stored and the lobby
 * closed at once; about two seconds later the popup goes, the lobby returns and the event is
 * raised. The fixture starts from CN with the lobby on screen and hooks its counter last, so the
 * count holds what the test's own steps raise.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/tables/language/LanguagePreference.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/ui/SingleClick.h"
#include "uikit/UiFrameworkFixture.h"
#include "uikit/language/LocalizedRichText.h"
#include "uikit/language/LocalizedText.h"
#include "uikit/language/UILanguageChange.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/root/WQUIRoot.h"
#include "uikit/trigger/UIBaseTrigger.h"

using namespace KV;

namespace {

// Stands in for the lobby, which the language page closes and shows again.
class UILobby : public TWQUIPage<UILobby> {
public:
    UILobby() : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::Normal, UISType::Normal, UIExceptable::False) {
        uiPath.clear();
    }
};

class LanguageChangeTest : public ui_framework_test::UiFrameworkTest {
protected:
    int events = 0;
    Delegate<> counter = [this] { ++events; };

    void SetUp() override {
        UiFrameworkTest::SetUp();
        LanguagePreference::Write("CN");
        RegisterUiFrameworkPages();
        WQUIPageRegistry::Register<UILobby>();
        Table();
        WQUIRoot::Instance();
        Frames(2);
        WQUIPage::ShowPage<UILobby>();
        UILanguageChange::ChangeLanguageEvent().Add(counter);
    }
    LanguageVODictionary& Table() { return Singleton<LanguageVODictionary>::Dock(); }
    UILanguageChange* Page() { return WQUIPage::ShowPage<UILanguageChange>(); }
    engine::GameObject& Button(UILanguageChange* page, const char* code) {
        return page->languageChangeBtnsList->Find(code)->gameObject();
    }
    void Press(engine::GameObject& go) {
        testing_support::SingleClick(*go.GetComponent<UIBaseTrigger>());
    }
    // Builds a label on a canvas of its own. The object is inactive while the text component and
    // then the localizing component are added and given the text id, so both are in place when it
    // is activated.
    template <typename L, typename T>
    L* Label(int id) {
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto* go = engine::GameObject::Create("Label", &canvas->transform());
        go->AddComponent<engine::RectTransform>();
        go->SetActive(false);
        go->AddComponent<T>();
        go->AddComponent<L>()->Load(nlohmann::json{{"_textID", id}});
        go->SetActive(true);
        return go->GetComponent<L>();
    }
};

TEST_F(LanguageChangeTest, TheCurrentAreasButtonChangesNothing) {
    UILanguageChange* page = Page();
    EXPECT_TRUE(Button(page, "CN").GetComponent<engine::Toggle>()->isOn());
    EXPECT_FALSE(Button(page, "JP").activeSelf());  // the list's first entry
    Press(Button(page, "CN"));
    Press(Button(page, "JP"));
    // Longer than the two-second wait of a real change, so a change started by either press would
    // have ended and been counted by now.
    Seconds(2.5f);
    EXPECT_TRUE(page->isActivated);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(LanguageVODictionary::Area, LanguageArea::SimpleChinese);
}

TEST_F(LanguageChangeTest, ANewLanguageRebuildsTheLobbyBehindTheWaitingViewAndTellsTheScreens) {
    LocalizedText* plain = Label<LocalizedText, engine::Text>(940001);
    LocalizedRichText* rich = Label<LocalizedRichText, engine::RichText>(900095);
    LocalizedText* hidden = Label<LocalizedText, engine::Text>(940001);
    EXPECT_EQ(plain->label()->text(), "加载中");
    EXPECT_EQ(rich->label()->text(), "确定");
    hidden->gameObject().SetActive(false);

    UILanguageChange* page = Page();
    Press(Button(page, "EN"));
    // The preference is written during the press itself, while the event is held back until the
    // wait is over.
    EXPECT_EQ(LanguagePreference::Read(), "EN");
    EXPECT_FALSE(WQUIPage::GetPageStatus<UILobby>());
    EXPECT_FALSE(page->isActivated);
    UIPopUp* popup = WQUIPage::GetPage<UIPopUp>();
    EXPECT_TRUE(popup->isActivated);
    EXPECT_TRUE(popup->waiting->activeSelf());
    EXPECT_TRUE(popup->changeLanguageBg->activeSelf());
    EXPECT_EQ(events, 0);

    Seconds(1.9f);
    EXPECT_TRUE(popup->isActivated);
    EXPECT_EQ(events, 0);
    // 1.9 s plus 0.2 s makes 2.1 s, so the switch has to fall between those two points.
    Seconds(0.2f);
    EXPECT_FALSE(popup->isActivated);
    EXPECT_TRUE(WQUIPage::GetPageStatus<UILobby>());
    EXPECT_EQ(events, 1);
    EXPECT_EQ(plain->label()->text(), "Loading");
    EXPECT_EQ(rich->label()->text(), "OK");
    EXPECT_EQ(hidden->label()->text(), "加载中");  // withdrawn while hidden
    // Activation makes the label look its text up again, which is how it catches up with an event
    // it missed.
    hidden->gameObject().SetActive(true);
    EXPECT_EQ(hidden->label()->text(), "Loading");
}

TEST_F(LanguageChangeTest, DismissingThePageTellsTheScreensAndShowsMarkTheStoredLanguage) {
    UILanguageChange* page = Page();
    auto outline = [&](const char* code) {
        return Button(page, code).transform().Find("Text")->gameObject().GetComponent<engine::Outline>()->effectColor;
    };
    // Compares each channel with a tolerance of 0.0001, far below one colour step of 1/255, about
    // 0.0039, so even neighbouring shades count as different.
    auto near = [](engine::Vector4 a, engine::Vector4 b) { return glm::all(glm::lessThan(glm::abs(a - b), engine::Vector4(1e-4f))); };
    const engine::Vector4 selected(12.f / 255.f, 54.f / 255.f, 89.f / 255.f, 1.f);
    const engine::Vector4 other(70.f / 255.f, 70.f / 255.f, 70.f / 255.f, 1.f);
    EXPECT_TRUE(near(outline("CN"), selected));
    EXPECT_TRUE(near(outline("EN"), other));

    // A click on the background closes the page and raises the event although no language was
    // picked.
    Press(page->transform()->Find("Bg")->gameObject());
    EXPECT_FALSE(page->isActivated);
    EXPECT_EQ(events, 1);

    // Written past the buttons, so the outline can move from CN to CH only if showing the page
    // reads the preference again. The outlines are still read through the first pointer, as the
    // page object is reused.
    LanguagePreference::Write("CH");
    Page();
    EXPECT_TRUE(near(outline("CH"), selected));
    EXPECT_TRUE(near(outline("CN"), other));
}

} // namespace
