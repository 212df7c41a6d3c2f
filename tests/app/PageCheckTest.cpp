#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/checks/PageCheck.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "support/FrameworkTest.h"
#include "uikit/UiFrameworkRegistration.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/root/WQUIBind.h"

using namespace KV;
using app::PageCheck;

namespace {

// A page whose template names the states of one place ("won", "lost"), one of them
// with a state of its own inside, and a picture that can be kept turning; `view` is
// its own answer to which view shows (none by default).
class StatesPage : public WQUIPage {
public:
    StatesPage()
        : WQUIPage("StatesPage", UIType::Normal, UIMode::DoNothing, UICollider::None, UISType::Normal,
                   UIExceptable::False) {}
    std::string ViewName() const override { return view; }
    std::string view;
};

constexpr const char* kTemplate = R"({"name": "StatesPage", "children": [
  {"name": "Win", "state": "won", "children": [{"name": "Badge", "state": "badge"}]},
  {"name": "Lost", "state": "lost"},
  {"name": "Glow"}]})";

std::unique_ptr<engine::GameObject> Part(const std::string& name) {
    std::unique_ptr<engine::GameObject> go = engine::GameObject::CreateTemplate(name);
    go->AddComponent<engine::RectTransform>();
    return go;
}

class PageCheckTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ResetUiFrameworkState();
        engine::RegisterUiComponents();
        engine::RegisterRenderComponents();
        RegisterUiFrameworkComponents();
        engine::Screen::SetSize(750, 1334);
        engine::UiSystem::Instance().SetScreenSize({750.f, 1334.f});
        engine::Resources::SetRoot(testing_support::SourceDir() / "content/Resources");
        engine::Paths::SetPackagedFolder(testing_support::SourceDir() / "content");
        // The page's template lies outside the packaged resources (a full path).
        std::ofstream(folder_.Path() / "StatesPage.prefab.json") << kTemplate;
        page_->uiPath = (folder_.Path() / "StatesPage").string();
        WQUIBind::Bind();
        WQUIPage::SetLoaders(
            [](const std::string&) {
                auto root = Part("StatesPage");
                auto win = Part("Win");
                win->AddTemplateChild(Part("Badge"));
                root->AddTemplateChild(std::move(win));
                root->AddTemplateChild(Part("Lost"));
                root->AddTemplateChild(Part("Glow"));
                return std::shared_ptr<engine::GameObject>(std::move(root));
            },
            [](const std::string&, std::function<void(std::shared_ptr<engine::GameObject>)> done) { done(nullptr); });
        WQUIPage::ShowPage(page_->name, page_, PageCallback{}, PageData{}, false);
        ASSERT_NE(page_->transform(), nullptr);
    }
    void TearDown() override {
        ResetUiFrameworkState();
        FrameworkTest::TearDown();
    }
    engine::GameObject& Child(const std::string& path) { return page_->transform()->Find(path)->gameObject(); }
    // Frames of 1/60 s with the check after each, as the game runs it; `each` runs
    // before every frame.
    void Run(PageCheck& check, int frames, const std::function<void()>& each = {}) {
        for (int i = 0; i < frames; ++i) {
            if (each) each();
            Frames(1);
            check.Step();
        }
    }

    testing_support::TempDir folder_;
    std::shared_ptr<StatesPage> page_ = std::make_shared<StatesPage>();
};

TEST_F(PageCheckTest, EachViewAPageTurnsToIsLookedAtUnderItsOwnName) {
    std::vector<std::string> looked;
    PageCheck check([&looked](const std::string& page, const std::string&) { looked.push_back(page); });
    // Without a view of its own, the page is named by the template's states that show,
    // the outermost ones: the win panel's badge is a part of the win panel.
    Child("Lost").SetActive(false);
    Run(check, 40);
    Child("Win").SetActive(false);
    Child("Lost").SetActive(true);
    Run(check, 40);
    // A view the page names itself comes first.
    page_->view = "Settings";
    Run(check, 40);
    EXPECT_EQ(looked, (std::vector<std::string>{"StatesPage/won", "StatesPage/lost", "StatesPage/Settings"}));
    EXPECT_TRUE(check.Faults().empty());
}

TEST_F(PageCheckTest, APageWithAPictureThatKeepsTurningIsStillLookedAt) {
    PageCheck check;
    engine::Transform& glow = Child("Glow").transform();
    glow.gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({200.f, 200.f});
    float angle = 0.f;
    Run(check, 120, [&] { glow.SetLocalEulerAngles({0.f, 0.f, angle += 3.f}); });
    EXPECT_EQ(check.PagesSeen().count("StatesPage/lost+won"), 1u) << testing::PrintToString(check.PagesSeen());
}

} // namespace
