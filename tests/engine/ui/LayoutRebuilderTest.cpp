#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using ui_test::UiTest;

namespace {

// A layout element that counts the layout passes over it.
class CountingElement : public ComponentOf<CountingElement, LayoutElement> {
public:
    void CalculateLayoutInputHorizontal() override { ++passes; }
    int passes = 0;
};

// Every rectangle under `root`, depth first: name, anchored position, size delta, rectangle.
struct Placement {
    std::string name;
    Vector2 at, size;
    Rect rect;
    bool operator==(const Placement&) const = default;
};

void Collect(Transform& t, std::vector<Placement>& out) {
    if (auto* rt = RectTransform::Of(&t))
        out.push_back({t.gameObject().name(), rt->anchoredPosition(), rt->sizeDelta(), rt->rect()});
    for (int i = 0; i < t.childCount(); ++i) Collect(*t.GetChild(i), out);
}

std::vector<Placement> Snapshot(GameObject* root) {
    std::vector<Placement> out;
    Collect(root->transform(), out);
    return out;
}

std::string Describe(const std::vector<Placement>& a, const std::vector<Placement>& b) {
    std::string s;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i < a.size() && i < b.size() && a[i] == b[i]) continue;
        auto line = [](const std::vector<Placement>& v, std::size_t k) {
            if (k >= v.size()) return std::string("(none)");
            const Placement& p = v[k];
            return p.name + " at " + std::to_string(p.at.x) + "," + std::to_string(p.at.y) + " rect " +
                   std::to_string(p.rect.width) + "x" + std::to_string(p.rect.height);
        };
        s += line(a, i) + "  vs  " + line(b, i) + "\n";
    }
    return s;
}

} // namespace

// A column sized to its content by a fitter: a row of two elements, a wrapping label,
// a hidden element, and beside it a free label and a free badge that no layout controls.
class LayoutFollowsTest : public UiTest {
protected:
    void Build() {
        canvas = MakeCanvas();
        panel = MakeRect("Panel", canvas, {300.f, 10.f}, {0.f, 0.f}, {0.5f, 1.f}, {0.5f, 1.f});
        column = panel->AddComponent<VerticalLayoutGroup>();
        column->padding = {10, 10, 10, 10};
        column->spacing = 5.f;
        column->childForceExpandHeight = false;
        fitter = panel->AddComponent<ContentSizeFitter>();
        fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

        row = MakeRect("Row", panel, {10.f, 10.f});
        auto* rowGroup = row->AddComponent<HorizontalLayoutGroup>();
        rowGroup->spacing = 4.f;
        rowGroup->childForceExpandWidth = false;
        rowGroup->childForceExpandHeight = false;
        a = MakeRect("A", row, {1.f, 1.f});
        counter = a->AddComponent<CountingElement>();
        counter->preferredWidth_ = 100.f;
        counter->preferredHeight_ = 30.f;
        b = MakeRect("B", row, {1.f, 1.f});
        bElement = b->AddComponent<LayoutElement>();
        bElement->preferredWidth_ = 50.f;
        bElement->preferredHeight_ = 40.f;

        label = MakeRect("Label", panel, {10.f, 10.f});
        text = label->AddComponent<Text>();
        text->SetFontSize(10);  // the headless measure: 5 per byte, 10 high
        text->SetText("Hello");

        hidden = MakeRect("Hidden", panel, {10.f, 10.f});
        auto* e = hidden->AddComponent<LayoutElement>();
        e->preferredWidth_ = 10.f;
        e->preferredHeight_ = 50.f;
        hidden->SetActive(false);

        freeLabel = MakeRect("FreeLabel", canvas, {100.f, 20.f}, {-200.f, 0.f});
        freeText = freeLabel->AddComponent<Text>();
        freeText->SetText("score 0");
        badge = MakeRect("Badge", canvas, {40.f, 40.f}, {200.f, 0.f});
        badgeImage = badge->AddComponent<Image>();
        Layout();
    }

    // The same tree laid out from scratch, as often as it takes to settle.
    std::vector<Placement> FromScratch() {
        for (int i = 0; i < 3; ++i) LayoutRebuilder::Rebuild(RT(canvas));
        return Snapshot(canvas);
    }

    GameObject *canvas = nullptr, *panel = nullptr, *row = nullptr, *a = nullptr, *b = nullptr, *label = nullptr,
               *hidden = nullptr, *freeLabel = nullptr, *badge = nullptr;
    VerticalLayoutGroup* column = nullptr;
    ContentSizeFitter* fitter = nullptr;
    CountingElement* counter = nullptr;
    LayoutElement* bElement = nullptr;
    Text *text = nullptr, *freeText = nullptr;
    Image* badgeImage = nullptr;
};

// Each change is laid out in the frame it is made in, just as a layout from scratch
// places it: every rectangle of the tree matches.
TEST_F(LayoutFollowsTest, EachChangeIsLaidOutInItsFrameAsFromScratch) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool moves = true;  // false: the layout puts back what the change moved
    };
    const std::vector<Case> cases = {
        {"a longer text", [this] { text->SetText("Hello\nworld\nagain"); }},
        {"a larger font", [this] { text->SetFontSize(24); }},
        {"a narrower column wraps the text",
         [this] {
             text->SetText("aaaa bbbb cccc dddd eeee ffff gggg");
             RT(panel).SetSizeDelta({80.f, RT(panel).sizeDelta().y});
         }},
        {"a child hidden", [this] { row->SetActive(false); }},
        {"a child shown", [this] { hidden->SetActive(true); }},
        {"a child added",
         [this] {
             auto* c = MakeRect("Added", panel, {1.f, 1.f});
             c->AddComponent<LayoutElement>()->SetPreferredSize({20.f, 25.f});
         }},
        {"a child destroyed", [this] { Object::Destroy(row); }},
        {"a child moved out", [this] { row->transform().SetParent(&canvas->transform(), false); }},
        {"a child moved in", [this] { badge->transform().SetParent(&row->transform(), false); }},
        {"the children reordered", [this] { label->transform().SetAsFirstSibling(); }},
        {"an element's field written", [this] { bElement->preferredHeight_ = 70.f; }},
        {"an element switched off", [this] { bElement->SetEnabled(false); }},
        {"an element added",
         [this] { label->AddComponent<LayoutElement>()->minHeight_ = 60.f; }},
        {"a group's spacing written", [this] { column->spacing = 20.f; }},
        {"a group switched off", [this] { column->SetEnabled(false); }},
        {"a fitter's mode written",
         [this] { fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize; }},
        {"an uncontrolled child resized",
         [this] {
             column->childControlHeight = false;
             RT(label).SetSizeDelta({10.f, 90.f});
         }},
        {"a child moved by hand", [this] { RT(row).SetAnchoredPosition({400.f, 400.f}); }, false},
        {"a child's place set in world space",
         [this] { a->transform().SetPosition({0.f, 0.f, 0.f}); }, false},
        {"the screen resized", [this] { UiSystem::Instance().SetScreenSize({640.f, 480.f}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        std::vector<Placement> before = Snapshot(canvas);
        c.change();
        Frames(1);
        std::vector<Placement> shown = Snapshot(canvas);
        if (c.moves)
            EXPECT_NE(shown, before) << "the change moved nothing";
        else
            EXPECT_EQ(shown, before) << Describe(shown, before);
        std::vector<Placement> scratch = FromScratch();
        EXPECT_EQ(shown, scratch) << Describe(shown, scratch);
        EXPECT_TRUE(UiSystem::Instance().LayoutQueue().empty());
        Object::DestroyImmediate(canvas);
        UiSystem::Instance().SetScreenSize({800.f, 600.f});
        Frames(1);
    }
}

// Frames without a change lay out nothing and leave the canvas's fit alone; changes no
// layout controls (a free text, a moved badge, a fill) lay out nothing either; a change
// inside the column lays out the column once.
TEST_F(LayoutFollowsTest, OnlyWhatChangedIsLaidOut) {
    Build();
    const int first = counter->passes;
    EXPECT_GE(first, 1);
    const auto fitted = canvas->transform().worldStamp();
    Frames(5);
    EXPECT_EQ(counter->passes, first);
    EXPECT_EQ(canvas->transform().worldStamp(), fitted);

    freeText->SetText("score 12345");
    RT(badge).SetAnchoredPosition({150.f, 30.f});
    RT(badge).SetSizeDelta({60.f, 60.f});
    badgeImage->SetFillAmount(0.5f);
    badgeImage->SetColor({1.f, 0.f, 0.f, 1.f});
    Frames(1);
    EXPECT_EQ(counter->passes, first);
    EXPECT_TRUE(UiSystem::Instance().LayoutQueue().empty());

    text->SetText("Hello\nworld");
    Frames(1);
    EXPECT_EQ(counter->passes, first + 1);
    EXPECT_FLOAT_EQ(RT(panel).rect().height, 10.f + 40.f + 5.f + 20.f + 10.f);
    Frames(3);
    EXPECT_EQ(counter->passes, first + 1);

    // A canvas laid out whole again only when its screen changes.
    UiSystem::Instance().SetScreenSize({1024.f, 768.f});
    Frames(1);
    EXPECT_EQ(counter->passes, first + 2);
    EXPECT_FLOAT_EQ(RT(canvas).rect().width, 1024.f);
}

// The scaler's settings are plain fields: the frame fits the canvas again when the scale
// they give changes, and the layout under it follows.
TEST_F(LayoutFollowsTest, ACanvasFitsAgainWhenItsScaleChanges) {
    Build();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {400.f, 300.f};
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 2.f);
    EXPECT_FLOAT_EQ(RT(canvas).rect().width, 400.f);
    scaler->referenceResolution = {800.f, 600.f};
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 1.f);
    EXPECT_FLOAT_EQ(RT(canvas).rect().width, 800.f);
    EXPECT_EQ(Snapshot(canvas), FromScratch());
}

// A column of sections, each a grid of cells sized to its cells by a fitter, that the
// column stacks by their own heights (the shop's sections): a section that gains a row
// pushes the next one down in the same frame, with no later layout to mend it.
TEST_F(UiTest, ASectionFittedToItsCellsPushesTheNextOneDownInOneLayout) {
    GameObject* canvas = MakeCanvas();
    GameObject* column = MakeRect("Column", canvas, {700.f, 10.f}, {0.f, 0.f}, {0.5f, 1.f}, {0.5f, 1.f});
    auto* stack = column->AddComponent<VerticalLayoutGroup>();
    stack->spacing = 10.f;
    stack->childControlHeight = false;
    stack->childForceExpandHeight = false;
    column->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto section = [&](const char* name, int cells) {
        GameObject* go = MakeRect(name, column, {700.f, 300.f});
        auto* grid = go->AddComponent<GridLayoutGroup>();
        grid->cellSize = {216.f, 250.f};
        grid->spacing = {10.f, 10.f};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        go->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < cells; ++i) MakeRect(std::string(name) + std::to_string(i), go, {1.f, 1.f});
        return go;
    };
    GameObject* deals = section("Deals", 4);
    GameObject* cards = section("Cards", 2);
    Frames(1);
    // Two rows of deals: 2 x 250 + 10.
    EXPECT_FLOAT_EQ(RT(deals).rect().height, 510.f);
    const float dealsBottom = RT(deals).anchoredPosition().y - RT(deals).rect().height * RT(deals).pivot().y;
    const float cardsTop = RT(cards).anchoredPosition().y + RT(cards).rect().height * (1.f - RT(cards).pivot().y);
    EXPECT_FLOAT_EQ(dealsBottom - cardsTop, 10.f) << "the cards' section overlaps the deals' second row";
    EXPECT_FLOAT_EQ(RT(column).rect().height, 510.f + 10.f + 250.f);
    Object::DestroyImmediate(canvas);
}
