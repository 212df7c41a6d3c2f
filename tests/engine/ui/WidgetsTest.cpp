/*
 * Drives the UI widgets through a small canvas and checks the numbers that come out: mesh
 * vertices, laid out lines, event order and positions after a given number of frames. Widgets are
 * built with the fixture's MakeCanvas and MakeRect. Results are read from the mesh, or from a
 * RecordingPainter, whose call strings are compared as text. Behaviour that needs time, such as
 * scrolling, tweens and the toggle group's first choice, moves on when Frames runs, so the order
 * of setters and Frames calls is part of each test. The expected values assume a canvas of 800 by
 * 600 with its centre at (400, 300).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RecordingPainter.h"
#include "engine/resources/Material.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using ui_test::UiTest;

namespace {
// The area the mesh's triangles cover.
float MeshArea(const VertexHelper& vh) {
    // Adds half the absolute cross product of two edges for each index triple. Because of the
    // absolute value the winding does not matter, and triangles that overlap count twice, so a
    // fill that covered a part twice would show up as too much area.
    float area = 0.f;
    const auto& v = vh.vertices();
    const auto& ix = vh.indices();
    // The bound i + 2 leaves out an incomplete triple at the end and handles an empty index list
    // without a subtraction that could wrap below zero.
    for (std::size_t i = 0; i + 2 < ix.size(); i += 3) {
        Vector3 a = v[static_cast<std::size_t>(ix[i])].position, b = v[static_cast<std::size_t>(ix[i + 1])].position,
                c = v[static_cast<std::size_t>(ix[i + 2])].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}
} // namespace

TEST_F(UiTest, ImageFillsCoverTheirShareOfTheRectangle) {
    auto* canvas = MakeCanvas();
    auto* go = MakeRect("Fill", canvas, {100.f, 100.f});
    auto* image = go->AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
    } cases[] = {
        {Image::FillMethod::Radial360, 0, 0.25f}, {Image::FillMethod::Radial360, 2, 0.75f},
        {Image::FillMethod::Radial180, 1, 0.5f},  {Image::FillMethod::Radial90, 3, 0.3f},
        {Image::FillMethod::Horizontal, 1, 0.3f}, {Image::FillMethod::Vertical, 0, 0.8f},
    };
    // The same image goes through all the cases, so each one also checks that the mesh follows a
    // change of method, origin and amount.
    for (const auto& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        // The rectangle is 100 by 100, so an amount of 0.25 should cover 2500.
        float expected = 10000.f * c.amount;
        // A quarter turn of a 90-degree sweep does not cut a quarter of the square: check
        // the sweeps whose share is exact by symmetry, and bound the others.
        if (c.method == Image::FillMethod::Radial90)
            EXPECT_NEAR(MeshArea(image->mesh()), 10000.f * std::tan(0.3f * 3.14159265f / 2.f) / 2.f, 1.f);
        else
            EXPECT_NEAR(MeshArea(image->mesh()), expected, 1.f) << static_cast<int>(c.method);
    }
    // Filled from the right: the kept part is the right 30 %.
    image->SetFillMethod(Image::FillMethod::Horizontal);
    // The rectangle runs from x -50 to 50, so the right 30 % starts at 50 - 30 = 20, which is
    // where the first vertex must lie.
    image->SetFillOrigin(1);
    image->SetFillAmount(0.3f);
    EXPECT_FLOAT_EQ(image->mesh().vertices()[0].position.x, 20.f);
    // An amount of zero must give no triangles at all, not quads without width. An amount above 1
    // is read back as 1.
    image->SetFillAmount(0.f);
    EXPECT_EQ(image->mesh().currentIndexCount(), 0);
    image->SetFillAmount(3.f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.f);
}

TEST_F(UiTest, ImageKeepsTheSpriteAspectAndTakesItsNativeSize) {
    auto* canvas = MakeCanvas();
    auto* go = MakeRect("Face", canvas, {100.f, 100.f});
    auto* image = go->AddComponent<Image>();
    auto sprite = std::make_shared<Sprite>("wide");
    // The sprite is twice as wide as it is high. Inside 100 by 100 the width limits it: 100 wide
    // and 50 high, centred, hence y from -25 to 25 and a right edge at x 50.
    sprite->rect = {0.f, 0.f, 64.f, 32.f};
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    const auto& v = image->mesh().vertices();
    EXPECT_FLOAT_EQ(v[0].position.y, -25.f);
    EXPECT_FLOAT_EQ(v[1].position.y, 25.f);
    EXPECT_FLOAT_EQ(v[2].position.x, 50.f);
    // The native size replaces the size of the rectangle with the sprite's 64 by 32 and leaves the
    // aspect setting out of it.
    image->SetNativeSize();
    EXPECT_EQ(RT(go).sizeDelta(), Vector2(64.f, 32.f));
    EXPECT_FLOAT_EQ(image->preferredWidth(), 64.f);
}

TEST_F(UiTest, RichTextRunsAndWrapping) {
    // The six runs are a, b, c, d, e and the unknown tag. Nested tags inherit: c has its own size
    // of 30 but keeps the colour of the tag around it, with alpha 0x80 read as 128 / 255.
    auto runs = ParseRichText("a<color=#FF000080>b<size=30>c</size></color><color=lime>d</color><b>e</b><x>", Vector4(1.f),
                              20, true);
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[1].color, Vector4(1.f, 0.f, 0.f, 128.f / 255.f));
    EXPECT_EQ(runs[2].size, 30);
    EXPECT_EQ(runs[2].color, runs[1].color);
    EXPECT_EQ(runs[3].color, Vector4(0.f, 1.f, 0.f, 1.f));
    EXPECT_TRUE(runs[4].bold);
    EXPECT_EQ(runs[5].text, "<x>");  // unknown tags stay text
    EXPECT_EQ(StripRichText("<color=red>{0}</color>/5"), "{0}/5");
    // With rich text switched off the tags are plain characters and the whole string is one run.
    EXPECT_EQ(ParseRichText("<b>x</b>", Vector4(1.f), 10, false).front().text, "<b>x</b>");

    // At this width "one two" takes 7 * 5 = 35 pixels, while the full text would take 13 * 5 = 65
    // and exceed 50. The break falls at the space, which belongs to neither line.
    RecordingPainter measure;  // 5 pixels per byte at size 10
    auto block = LayoutText(ParseRichText("one two three", Vector4(1.f), 10, true), 50.f, 1.f, measure);
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_EQ(block.lines[0].pieces[0].run.text, "one two");
    EXPECT_EQ(block.lines[1].pieces[0].run.text, "three");
    // Chinese breaks between characters (3 bytes each: 15 pixels a character).
    block = LayoutText(ParseRichText("守住城堡吧", Vector4(1.f), 10, true), 50.f, 1.f, measure);
    // Three characters take 45 of the 50 pixels and a fourth would need 60. Two lines of 10 pixels
    // give the height of 20.
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_EQ(block.lines[0].pieces[0].run.text, "守住城");
    EXPECT_FLOAT_EQ(block.height, 20.f);
}

// When a break would put a closing mark at the start of a line, the character before it moves down
// as well; an opening mark at the end of a line moves down to the text it opens.
TEST_F(UiTest, ChineseLinesNeitherStartWithClosingNorEndWithOpeningPunctuation) {
    RecordingPainter measure;  // 15 pixels a Chinese character or punctuation mark at size 10
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // In the first case "守住城" would fill the 45 pixels, but then "！" would start the next line, so
    // 城 goes down with it and "城！堡" fills the second line. In the third case "（" may not end line
    // one, and "）" may not start line three, so 堡 joins it there. The last case has no punctuation
    // and shows the plain break.
    const std::vector<Case> cases{
        {"守住城！堡吧", 45.f, {"守住", "城！堡", "吧"}},
        {"守住城，堡吧。", 45.f, {"守住", "城，堡", "吧。"}},
        {"守住（城堡）吧", 45.f, {"守住", "（城", "堡）吧"}},
        {"守住“城堡”", 45.f, {"守住", "“城", "堡”"}},
        {"Take 5!", 30.f, {"Take", "5!"}},
        {"守住城堡吧", 50.f, {"守住城", "堡吧"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextBlock block = LayoutText(ParseRichText(c.text, Vector4(1.f), 10, true), c.width, 1.f, measure);
        std::vector<std::string> lines;
        // A line may hold several pieces, so they are joined before the comparison; the test is
        // about where lines break, not how they are divided into runs.
        for (const TextLine& line : block.lines) {
            std::string text;
            for (const auto& piece : line.pieces) text += piece.run.text;
            lines.push_back(text);
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(UiTest, TextAlignsAndTruncatesInItsRectangle) {
    auto* canvas = MakeCanvas();
    auto* go = MakeRect("Label", canvas, {100.f, 25.f}, {0.f, 0.f});
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(10);
    text->SetAlignment(TextAnchor::MiddleRight);
    // Three lines of 10 pixels need 30. In a height of 25 the first two fit; with vertical
    // overflow allowed all three count as visible.
    text->SetText("ab\ncdef\ngh");
    EXPECT_EQ(text->VisibleLineCount(), 2u);  // the third line does not fit in 25
    text->SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
    EXPECT_EQ(text->VisibleLineCount(), 3u);
    RecordingPainter p({800.f, 600.f});
    UiPaint paint{p, 1.f, 600.f};
    // "ab" is 10 pixels wide, so it starts at 450 - 10 = 440. The block of three lines is 30 high,
    // so its top is at 300 - 15 = 285.
    text->Draw(paint);
    // Right-aligned in x 350..450, three 10-pixel lines centred on y 300; each line
    // goes to the painter without a wrap width, as it is laid out already.
    EXPECT_EQ(p.Calls().front(), "DrawText 440 285 0 10 10 #ffffffff ab");
}

TEST_F(UiTest, ToggleGroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
    auto* canvas = MakeCanvas();
    auto* groupGo = MakeRect("Group", canvas, {300.f, 100.f});
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    // The toggles are centred at x 300, 400 and 500 on the screen. The listener takes i by value,
    // since each toggle needs its own number, and the log by reference.
    for (int i = 0; i < 3; ++i) {
        auto* go = MakeRect("T" + std::to_string(i), groupGo, {100.f, 100.f}, {-100.f + 100.f * i, 0.f});
        go->AddComponent<Image>();
        auto* t = go->AddComponent<Toggle>();
        t->SetGroup(group);
        t->onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Frames(1);  // the group makes sure one is on
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"0+"}));

    auto& es = EventSystem::Instance();
    // A click is a press and a release with the same pointer id at the same place, on the height
    // of the toggles' centres.
    auto click = [&](float x) {
        es.PointerDown(-1, {x, 300.f});
        es.PointerUp(-1, {x, 300.f});
    };
    log.clear();
    // x 500 hits the third toggle. The log fixes the order of the events: the old toggle reports
    // off before the new one reports on.
    click(500.f);
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
    click(500.f);  // the only one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    // The same click that had no effect before now switches the last toggle off and leaves the
    // group with none on.
    group->allowSwitchOff = true;
    click(500.f);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiTest, ScrollRectCoastsAfterReleaseAndSpringsBackFromTheEdge) {
    auto* canvas = MakeCanvas();
    auto* view = MakeRect("Scroll", canvas, {300.f, 200.f});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // The content is 1000 high, hangs from the view's top edge and stretches to its width. With a
    // view of 200 that leaves 800 to scroll, so the anchored y runs from 0 at the top to 800 at
    // the bottom.
    auto* content = MakeRect("Content", view, {0.f, 1000.f}, {0.f, 0.f}, {0.5f, 1.f}, {0.5f, 1.f});
    RT(content).SetAnchors({0.f, 1.f}, {1.f, 1.f});
    scroll->SetContent(&RT(content));
    std::vector<Vector2> reports;
    scroll->onValueChanged.AddListener([&](Vector2 v) { reports.push_back(v); });
    Frames(1);

    // Half of the 800 is 400. The position changes at once, while the single report is counted
    // after the next frame.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(RT(content).anchoredPosition().y, 400.f);
    Frames(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports.back().y, 0.5f, 1e-4f);

    // The coast starts at 400 with 400 pixels left to the end. The bound is the integral of 600 *
    // 0.135^t, which is 600 / ln(1 / 0.135), about 300, so the edge is not reached and the
    // deceleration alone stops the content. After some five seconds the velocity must be exactly
    // zero, not merely small.
    scroll->SetVelocity({0.f, 600.f});
    Frames(1, 0.1f);
    float first = RT(content).anchoredPosition().y - 400.f;
    Frames(50, 0.1f);
    float total = RT(content).anchoredPosition().y - 400.f;
    EXPECT_GT(first, 0.f);
    EXPECT_GT(total, first * 2.f);
    EXPECT_LT(total, 600.f / std::log(1.f / 0.135f) + 1.f);  // the coast the deceleration allows
    EXPECT_EQ(scroll->velocity(), Vector2(0.f));

    // Pulled past the top, it springs back.
    RT(content).SetAnchoredPosition({0.f, -150.f});
    Frames(60, 1.f / 60.f);
    EXPECT_NEAR(RT(content).anchoredPosition().y, 0.f, 0.5f);
    // With Clamped there is no spring: one frame brings 5000 back to the limit of 800.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    RT(content).SetAnchoredPosition({0.f, 5000.f});
    Frames(1);
    EXPECT_FLOAT_EQ(RT(content).anchoredPosition().y, 800.f);
}

// A scroll view inside a page that grows in from a scale of zero keeps its content where
// it was: a view of no size gives no bounds to move the content by.
TEST_F(UiTest, ScrollRectUnderAParentScaledToNothingKeepsItsContent) {
    auto* canvas = MakeCanvas();
    auto* page = MakeRect("Page", canvas, {400.f, 400.f});
    auto* view = MakeRect("Scroll", page, {300.f, 200.f});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    auto* content = MakeRect("Content", view, {0.f, 1000.f}, {0.f, 0.f}, {0.5f, 1.f}, {0.5f, 1.f});
    RT(content).SetAnchors({0.f, 1.f}, {1.f, 1.f});
    scroll->SetContent(&RT(content));
    // At a scale of zero the request for the bottom must leave the content at 0. Once the page has
    // its size back and a frame has run, the same request moves it to 1000 - 200 = 800.
    page->transform().SetLocalScale(Vector3(0.f));
    Frames(3);
    scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_EQ(RT(content).anchoredPosition(), Vector2(0.f));
    page->transform().SetLocalScale(Vector3(1.f));
    Frames(1);
    scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_FLOAT_EQ(RT(content).anchoredPosition().y, 800.f);
}

TEST_F(UiTest, UiTweensOnTheFrameClock) {
    auto* canvas = MakeCanvas();
    auto* go = MakeRect("Bar", canvas, {100.f, 20.f}, {-200.f, 0.f});
    auto* image = go->AddComponent<Image>();
    // Each tween is checked at a quarter of a second. The position has gone a quarter of the way
    // from -200 to 200, so -100; the fade is half done after 0.25 of 0.5 seconds; the eased fill
    // is 0.25 squared, 0.0625.
    Tweens::AnchorPosX(RT(go), 200.f, 1.f)->SetEase(Ease::Linear);
    Tweens::Fade(*image, 0.f, 0.5f)->SetEase(Ease::Linear);
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.f);
    Tweens::FillAmount(*image, 1.f, 1.f)->SetEase(Ease::InQuad);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(RT(go).anchoredPosition().x, -100.f);
    EXPECT_FLOAT_EQ(RT(go).anchoredPosition().y, 0.f);
    EXPECT_FLOAT_EQ(image->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0625f);
    // One second has now passed in all. The fade ended halfway through, and its alpha must stay at
    // 0 while the other tweens run on.
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(RT(go).anchoredPosition().x, 200.f);
    EXPECT_FLOAT_EQ(image->alpha(), 0.f);
}

namespace {
// Paints every vertex red, as a gradient effect would recolour them.
class AllRed : public ComponentOf<AllRed, BaseMeshEffect> {
public:
    // The stream is a plain triangle list with six vertices a character. It is copied out before
    // Clear, which empties the mesh; without Clear the red triangles would be added to the old
    // ones.
    void ModifyMesh(VertexHelper& vh) override {
        std::vector<UIVertex> stream;
        vh.GetUIVertexStream(stream);
        for (auto& v : stream) v.color = Color32{255, 0, 0, 255};
        vh.Clear();
        vh.AddUIVertexTriangleStream(stream);
    }
};
} // namespace

TEST_F(UiTest, MeshEffectsWorkOnSixVerticesPerCharacter) {
    auto* canvas = MakeCanvas();
    auto* go = MakeRect("Label", canvas, {200.f, 20.f});
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(10);
    text->SetText("a<color=lime>b</color>c");
    go->AddComponent<AllRed>();
    // Tags give no quads, so a, b and c make 3 * 6 = 18 indices.
    EXPECT_EQ(text->mesh().currentIndexCount(), 18);  // three characters
    RecordingPainter p({800.f, 600.f});
    UiPaint paint{p, 1.f, 600.f};
    text->Draw(paint);
    // There is one call for each of the three runs. Red must show in all of them, the lime run
    // included, because the effect works on the finished vertices.
    ASSERT_EQ(p.Calls().size(), 3u);
    for (const auto& call : p.Calls()) EXPECT_NE(call.find("#ff0000ff"), std::string::npos) << call;

    // A shadow on an image is a second copy of its mesh, drawn first.
    auto* box = MakeRect("Box", canvas, {50.f, 50.f});
    auto* image = box->AddComponent<Image>();
    auto* shadow = box->AddComponent<Shadow>();
    shadow->effectDistance = {4.f, -4.f};
    // The distance is assigned directly to the shadow, so the image is told to build its mesh
    // again before the mesh is read.
    image->SetVerticesDirty();
    const auto& vh = image->mesh();
    // Six indices for the shadow and six for the image. Vertex 0 belongs to the shadow: the left
    // edge at -25 moved by 4, in the effect colour.
    ASSERT_EQ(vh.currentIndexCount(), 12);
    EXPECT_FLOAT_EQ(vh.vertices()[0].position.x, -25.f + 4.f);
    EXPECT_EQ(vh.vertices()[0].color, Color32::From(shadow->effectColor));
}

// A dimming panel drawn with the hole shader leaves out the hole given in its canvas's
// units (four quads around it); with no hole set, or a hole over the whole panel, it is
// drawn whole or not at all.
TEST_F(UiTest, APanelWithTheHoleShaderIsDrawnAroundItsHole) {
    auto* canvas = MakeCanvas();
    auto* panel = MakeRect("Panel", canvas, {800.f, 600.f});
    auto* image = panel->AddComponent<Image>();
    auto material = std::make_shared<Material>("Panel", "UI/Guidance");
    image->SetMaterial(material);
    Layout();
    // Draws with a new painter each time, so the result reflects the material's present values,
    // and gives the first call or "nothing" when the panel made none.
    auto drawn = [&] {
        RecordingPainter p({800.f, 600.f});
        UiPaint paint{p, 1.f, 600.f};
        image->Draw(paint);
        return p.Calls().empty() ? std::string("nothing") : p.Calls().front();
    };
    EXPECT_EQ(drawn(), "DrawGeometry 4 6 ") << "no hole yet";
    material->SetVector("_Center", Vector4(100.f, -50.f, 0.f, 0.f));
    material->SetFloat("_SliderX", 60.f);
    material->SetFloat("_SliderY", 40.f);
    // Four quads of 4 vertices and 6 indices each make 16 and 24.
    EXPECT_EQ(drawn(), "DrawGeometry 16 24 ");
    material->SetFloat("_SliderX", 1000.f);
    material->SetFloat("_SliderY", 1000.f);
    EXPECT_EQ(drawn(), "nothing");
    // A hole on the panel's edge leaves three quads.
    material->SetVector("_Center", Vector4(400.f, 0.f, 0.f, 0.f));
    // The hole is centred on the right edge at x 400, so nothing is left to its right, and the
    // quads above, below and to the left remain: 12 vertices and 18 indices.
    material->SetFloat("_SliderX", 50.f);
    material->SetFloat("_SliderY", 50.f);
    EXPECT_EQ(drawn(), "DrawGeometry 12 18 ");
}
