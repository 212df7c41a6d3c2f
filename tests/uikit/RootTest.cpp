/*
 * Follows WQUIRoot from its first access through canvas scaling, page preloading, 3D model
 * previews with pooled textures, and sub-canvases. The fixture binds the page loader to a plain
 * template, so the test pages need no assets of their own. Those pages write to one shared event
 * list, which is cleared before each test. Page registration and screen size have to be set before
 * the first call to Instance, because the root uses them while it is being built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/model/Model.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "uikit/UiFrameworkFixture.h"
#include "uikit/page/PreLoadUIAttribute.h"
#include "uikit/root/RenderTexturePool.h"
#include "uikit/root/WQUIRoot.h"

using namespace KV;

namespace {

// Global because the framework creates the pages itself, which leaves no place to hand them a
// pointer to the fixture.
std::vector<std::string> events;

// Notes each Active and Hide after the base method has run, so an entry means that the step has
// been carried out.
template <typename T>
class LoggingPage : public TWQUIPage<T> {
public:
    LoggingPage() : TWQUIPage<T>(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}
    void Active() override {
        WQUIPage::Active();
        events.push_back(this->name + ".Active");
    }
    void Hide() override {
        WQUIPage::Hide();
        events.push_back(this->name + ".Hide");
    }
};
// PreLoadUIAttribute is the mark that gets a registered page preloaded. UIShop is registered too
// but lacks it, so it must not be created.
class UIReward : public LoggingPage<UIReward>, public PreLoadUIAttribute {};
class UIFit : public LoggingPage<UIFit>, public PreLoadUIAttribute {};
class UIShop : public LoggingPage<UIShop> {};

class RootTest : public ui_framework_test::UiFrameworkTest {
protected:
    void SetUp() override {
        UiFrameworkTest::SetUp();
        events.clear();
        WQUIBind::Bind();
        WQUIPage::SetLoaders([](const std::string&) { return ui_framework_test::RectTemplate("Page"); }, {});
    }
};

TEST_F(RootTest, TheRootIsBuiltFromItsTemplateWithItsNamedParts) {
    WQUIRoot* root = WQUIRoot::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(WQUIRoot::Instance(), root);
    EXPECT_NE(root->MainCanvas.get(), nullptr);
    for (auto* layer : {root->fixedRoot.get(), root->normalRoot.get(), root->popupRoot.get()}) EXPECT_NE(layer, nullptr);
    EXPECT_EQ(root->normalRoot->gameObject().name(), "NormalRoot");
    ASSERT_NE(root->circleGuidance.get(), nullptr);
    EXPECT_FALSE(root->circleGuidance->activeSelf());
    EXPECT_FALSE(root->rectGuidance->activeSelf());
    ASSERT_NE(root->Mask.get(), nullptr);
    EXPECT_FALSE(root->Mask->gameObject().activeSelf());  // nothing to preload

    // A destroyed root is built again on the next access.
    engine::Object::DestroyImmediate(&root->gameObject());
    // DestroyImmediate takes effect on the spot, so the root must be reported gone without a frame
    // in between.
    EXPECT_FALSE(WQUIRoot::HasInstance());
    WQUIRoot* again = WQUIRoot::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->normalRoot.get(), nullptr);
}

TEST_F(RootTest, AScreenWiderThanTheReferenceMatchesTheCanvasByAspect) {
    struct Case {
        bool fit;
        int width, height;
        float match;
    };
    // At 900 x 1334 the screen's aspect is about 0.675 and the match is that value divided by the
    // reference aspect; 700 x 1334 is narrower than the reference and gives 0.
    const Case cases[] = {{true, 900, 1334, (900.f / 1334.f) / WQUIRoot::ReferenceAspect}, {false, 700, 1334, 0.f}};
    for (const Case& c : cases) {
        // The match is worked out when the root is built, so each case clears the framework state,
        // sets its screen size and builds a new root.
        KV::ResetUiFrameworkState();
        engine::Screen::SetSize(c.width, c.height);
        EXPECT_EQ(Model::FitScreen(c.width, c.height, 18.f).isScreenScaleFit, c.fit);
        WQUIRoot* root = WQUIRoot::Instance();
        auto* scaler = root->gameObject().GetComponent<engine::CanvasScaler>();
        ASSERT_NE(scaler, nullptr);
        EXPECT_NEAR(scaler->matchWidthOrHeight, c.match, 1e-4f) << c.fit;
        engine::Object::DestroyImmediate(&root->gameObject());
    }
}

TEST_F(RootTest, MarkedPagesArePreloadedInNameOrderBehindTheMask) {
    WQUIPageRegistry::Register<UIShop>();
    WQUIPageRegistry::Register<UIReward>();
    WQUIPageRegistry::Register<UIFit>();
    WQUIRoot* root = WQUIRoot::Instance();
    // UIReward was registered first but UIFit comes first here. Each page is hidden again before
    // the next is activated, so two preloaded pages are never up together.
    EXPECT_EQ(events, (std::vector<std::string>{"UIFit.Active", "UIFit.Hide", "UIReward.Active", "UIReward.Hide"}));
    EXPECT_TRUE(WQUIRoot::PreloadList().empty());
    // The opaque black mask is still up right after the build, and the next frame takes it away.
    EXPECT_TRUE(root->Mask->gameObject().activeSelf());
    EXPECT_EQ(root->Mask->color(), engine::Vector4(0.f, 0.f, 0.f, 1.f));
    Frames(1);
    EXPECT_FALSE(root->Mask->gameObject().activeSelf());
    EXPECT_FALSE(WQUIPage::GetPage<UIFit>()->gameObject()->activeSelf());
    EXPECT_EQ(WQUIPage::GetPage<UIShop>(), nullptr);

    // A repeated type is entered once, and a type that is no registered page is refused, so three
    // calls leave one entry.
    WQUIRoot::AddToPreload(typeid(UIShop));
    WQUIRoot::AddToPreload(typeid(UIShop));
    WQUIRoot::AddToPreload(typeid(std::string));
    EXPECT_EQ(WQUIRoot::PreloadList(), (std::vector<std::type_index>{typeid(UIShop)}));
}

TEST_F(RootTest, PreviewsTakeFreePlacesAndGiveTheirTexturesBack) {
    WQUIRoot::Instance();
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    // The child lets the test tell a layer change on the model's parts from one on the model
    // object itself.
    auto model = [](const char* name) {
        auto* m = engine::GameObject::Create(name);
        engine::GameObject::Create("Body", &m->transform());
        return m;
    };
    auto image = [canvas](const char* name) {
        auto* go = engine::GameObject::Create(name, &canvas->transform());
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<engine::RawImage>();
    };
    engine::GameObject* a = model("A");
    engine::GameObject* b = model("B");
    engine::GameObject* c = model("C");
    engine::RawImage* imageA = image("ImageA");
    // Gives the model layer's name a known number, so the layer found on the body can be compared
    // with 20.
    engine::LayerMask::SetLayerName(20, WQUIRoot::ModelLayer);
    WQUIRoot::Render3DModel(a, imageA, {0.f, -1.f, 0.f}, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(a->transform().Find("Body")->gameObject().layer(), 20);
    // Only the child moved to the model layer; the model's own object keeps its layer.
    EXPECT_EQ(a->layer(), 0);
    WQUIRoot::Render3DModel(a, image("Again"), {}, {});  // already shown: nothing
    WQUIRoot::Render3DModel(b, image("ImageB"), {}, {});
    WQUIRoot::Render3DModel(nullptr, image("None"), {}, {});
    EXPECT_EQ(WQUIRoot::PreviewCount(), 2u);
    // Place 0 has its camera at (1000, 1000, 1000) and its model 6 further along z. The offset of
    // -1 in y makes 999, and the scale argument is added to 1, giving 1.5.
    EXPECT_EQ(a->transform().position(), engine::Vector3(1000.f, 999.f, 1006.f));
    EXPECT_EQ(a->transform().localScale(), engine::Vector3(1.5f));
    // The next place lies 100 further along x, which keeps the models apart from each other's
    // cameras.
    EXPECT_EQ(b->transform().position(), engine::Vector3(1100.f, 1000.f, 1006.f));
    EXPECT_EQ(WQUIRoot::FindPreview(b)->camera->transform().position(), engine::Vector3(1100.f, 1000.f, 1000.f));
    EXPECT_EQ(imageA->textureName(), WQUIRoot::FindPreview(a)->texture->name());
    EXPECT_EQ(RenderTexturePool::InUseCount(), 2u);

    // Releasing the first preview frees its place for the next one, beside the second.
    engine::Ref<engine::GameObject> cameraA = WQUIRoot::FindPreview(a)->camera;
    WQUIRoot::ReleaseRender3DModel(a);
    EXPECT_FALSE(cameraA);
    EXPECT_EQ(imageA->texture(), nullptr);
    EXPECT_EQ(RenderTexturePool::FreeCount(), 1u);
    // C takes over place 0 as well as the texture that A returned, so the pool has no free one
    // left.
    WQUIRoot::Render3DModel(c, image("ImageC"), {}, {});
    EXPECT_EQ(c->transform().position().x, 1000.f);
    EXPECT_EQ(RenderTexturePool::FreeCount(), 0u);
    WQUIRoot::ReleaseRender3DModel(a);  // not shown any more: nothing
    WQUIRoot::Render3DModel(a, imageA, {}, {});
    // C and B hold places 0 and 1, so A now gets place 2: 1000 + 2 * 100 = 1200.
    EXPECT_EQ(a->transform().position().x, 1200.f);
}

TEST_F(RootTest, SubCanvasesCoverTheirParent) {
    WQUIRoot* root = WQUIRoot::Instance();
    engine::GameObject* sub = WQUIRoot::CreateSubCanvasForRoot(root->popupRoot.get(), 3);
    EXPECT_EQ(sub->name(), "canvas");
    EXPECT_EQ(sub->layer(), 5);
    auto& rt = static_cast<engine::RectTransform&>(sub->transform());
    // Anchors on the parent's opposite corners make the canvas follow the parent's size, so the
    // two rectangles come out equal.
    EXPECT_EQ(rt.anchorMin(), engine::Vector2(0.f));
    EXPECT_EQ(rt.anchorMax(), engine::Vector2(1.f));
    EXPECT_EQ(rt.rect().size(), static_cast<engine::RectTransform&>(*root->popupRoot).rect().size());
}

} // namespace
