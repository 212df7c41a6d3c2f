/*
 * Checks the vertex colour effects on two levels: directly, by passing hand-made vertices to the
 * effect, and through an Image, whose mesh() is built with the effects on the same object applied.
 * Direct calls fix the heights, so interpolation and rounding can be worked out by hand. The image
 * cases show when a setter marks the mesh dirty and that a disabled effect drops out. A
 * frame-driven shine and the effects' object pools are tested at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"
#include "uikit/effect/GradientAlpha.h"
#include "uikit/effect/GradientColor.h"
#include "uikit/effect/UIGradient.h"
#include "uikit/effect/UIGradientExtension.h"
#include "uikit/effect/UITextGradient.h"
#include "uikit/effect/UiEffectListPool.h"

using namespace engine;

namespace {

const Vector4 Red{1.f, 0.f, 0.f, 1.f};
const Vector4 White{1.f};

// Two characters of six vertices each: the first 10 high, the second 20, side by side.
std::vector<UIVertex> TwoCharacters() {
    std::vector<UIVertex> out;
    auto character = [&out](float x, float height) {
        Vector3 ll(x, 0.f, 0.f), ul(x, height, 0.f), ur(x + 10.f, height, 0.f), lr(x + 10.f, 0.f, 0.f);
        // Two triangles in stream order: in each group of six, index 1 is a top vertex and index 0
        // a bottom one. The second character starts at 6, which makes 7 its upper left.
        for (const Vector3& p : {ll, ul, ur, ur, lr, ll}) out.push_back({p, Color32{}, Vector2(0.f)});
    };
    character(0.f, 10.f);
    character(10.f, 20.f);
    return out;
}

Color32 C(int r, int g, int b, int a = 255) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
            static_cast<std::uint8_t>(a)};
}

class GradientTest : public ui_test::UiTest {
protected:
    // An image of 100 x 100 on a canvas: its mesh is one quad.
    GameObject* Picture() { return MakeRect("Picture", MakeCanvas(), {100.f, 100.f}); }
};

} // namespace

TEST_F(GradientTest, ColourGradientOverTheWholeGraphicOrEachCharacter) {
    auto* gradient = Picture()->AddComponent<KV::GradientColor>();
    gradient->SetColorTop(Red);
    struct Case {
        const char* name;
        bool split;
        float offset;
        // Vertex 1 (first character's top, y 10), vertex 0 (its bottom), vertex 7 (second's top, y 20).
        Color32 firstTop, bottom, secondTop;
    };
    // With red over white and heights 0 to 20, y 10 lies half way: 255 x 0.5 = 127.5 becomes 128.
    // Splitting gives each six vertices their own range, so y 10 is then a full top. An offset of
    // 0.5 is added to the position: 0 becomes 0.5, 0.5 becomes 1, and the top stays at the top
    // colour.
    const Case cases[] = {
        {"whole", false, 0.f, C(255, 128, 128), C(255, 255, 255), C(255, 0, 0)},
        {"each character", true, 0.f, C(255, 0, 0), C(255, 255, 255), C(255, 0, 0)},
        {"offset half", false, 0.5f, C(255, 0, 0), C(255, 128, 128), C(255, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gradient->SetSplitTextGradient(c.split);
        gradient->SetGradientOffsetVertical(c.offset);
        auto stream = TwoCharacters();
        gradient->ModifyVertices(stream);
        EXPECT_EQ(stream[1].color, c.firstTop);
        EXPECT_EQ(stream[0].color, c.bottom);
        EXPECT_EQ(stream[7].color, c.secondTop);
    }

    // The gradient multiplies the vertex's own colour; a flat graphic takes the bottom.
    gradient->SetSplitTextGradient(false);
    gradient->SetGradientOffsetVertical(0.f);
    gradient->SetColorBottom({0.f, 0.f, 1.f, 1.f});
    // All heights are equal, so there is no range to divide by; only x varies. Blue at alpha 1
    // times white at alpha 128 leaves the alpha at 128.
    std::vector<UIVertex> flat(6, UIVertex{Vector3(0.f), C(255, 255, 255, 128), Vector2(0.f)});
    for (std::size_t i = 0; i < flat.size(); ++i) flat[i].position.x = static_cast<float>(i);
    gradient->ModifyVertices(flat);
    for (const auto& v : flat) EXPECT_EQ(v.color, C(0, 0, 255, 128));
}

TEST_F(GradientTest, AlphaGradientLeavesTheColours) {
    auto* gradient = Picture()->AddComponent<KV::GradientAlpha>();
    // The factor runs from 0 at the top to the default 1 at the bottom, so alpha 200 becomes 0,
    // 200 x 0.5 = 100 and 200.
    gradient->SetAlphaTop(0.f);
    auto stream = TwoCharacters();
    for (auto& v : stream) v.color = C(10, 20, 30, 200);
    gradient->ModifyVertices(stream);
    EXPECT_EQ(stream[7].color, C(10, 20, 30, 0));    // the top
    EXPECT_EQ(stream[1].color, C(10, 20, 30, 100));  // half way up
    EXPECT_EQ(stream[0].color, C(10, 20, 30, 200));  // the bottom
}

TEST_F(GradientTest, SettersClampAndRebuildOnlyOnAChange) {
    auto* picture = Picture();
    auto* image = picture->AddComponent<Image>();
    auto* alpha = picture->AddComponent<KV::GradientAlpha>();
    auto* colour = picture->AddComponent<KV::GradientColor>();
    alpha->SetAlphaTop(1.5f);
    EXPECT_FLOAT_EQ(alpha->alphaTop(), 1.f);
    colour->SetGradientOffsetHorizontal(-3.f);
    EXPECT_FLOAT_EQ(colour->gradientOffsetHorizontal(), -1.f);

    // Building the mesh clears the dirty flag; without it the checks below could not tell a
    // setter's effect from the pending first build.
    image->mesh();
    ASSERT_FALSE(image->verticesDirty());
    // These three calls pass the value already held; alphaTop is 1 because 1.5 was clamped above.
    alpha->SetAlphaTop(1.f);
    colour->SetColorTop(White);
    colour->SetSplitTextGradient(false);
    EXPECT_FALSE(image->verticesDirty());
    colour->SetColorTop(Red);
    EXPECT_TRUE(image->verticesDirty());

    // The mesh hook: the quad's top edge turns red, its bottom stays white.
    const auto& mesh = image->mesh();
    ASSERT_EQ(mesh.vertices().size(), 6u);
    for (const auto& v : mesh.vertices()) EXPECT_EQ(v.color, v.position.y > 0.f ? C(255, 0, 0) : C(255, 255, 255));
    colour->SetEnabled(false);
    for (const auto& v : image->mesh().vertices()) EXPECT_EQ(v.color, C(255, 255, 255));
}

TEST_F(GradientTest, TextGradientReplacesColoursAndAFlatGraphicTakesTheBottomColour) {
    auto* picture = Picture();
    auto* image = picture->AddComponent<Image>();
    auto* gradient = picture->AddComponent<KV::UITextGradient>();
    gradient->topColor = C(255, 0, 0);
    gradient->bottomColor = C(0, 0, 255);
    // The two colours are plain fields, so assigning them does not mark the image; the test must
    // do so before reading the mesh.
    image->SetVerticesDirty();
    for (const auto& v : image->mesh().vertices())
        EXPECT_EQ(v.color, v.position.y > 0.f ? C(255, 0, 0) : C(0, 0, 255));

    VertexHelper flat;
    for (int i = 0; i < 4; ++i) flat.AddVert({static_cast<float>(i), 5.f, 0.f}, C(1, 2, 3), Vector2(0.f));
    gradient->ModifyMesh(flat);
    for (const auto& v : flat.vertices()) EXPECT_EQ(v.color, C(0, 0, 255));

    // Channels are cut to whole values: a quarter of the way gives 63, not 64.
    VertexHelper ramp;
    ramp.AddVert({0.f, 0.f, 0.f}, C(0, 0, 0), Vector2(0.f));
    ramp.AddVert({0.f, 1.f, 0.f}, C(0, 0, 0), Vector2(0.f));
    ramp.AddVert({0.f, 4.f, 0.f}, C(0, 0, 0), Vector2(0.f));
    gradient->ModifyMesh(ramp);
    // Heights 0, 1 and 4 put this vertex at 0.25: red 255 x 0.25 = 63.75 is cut to 63 and blue 255
    // x 0.75 = 191.25 to 191.
    EXPECT_EQ(ramp.vertices()[1].color, C(63, 0, 191));
}

TEST_F(GradientTest, FourColourGradientFollowsItsRotation) {
    auto* picture = Picture();
    auto* image = picture->AddComponent<Image>();
    auto* gradient = picture->AddComponent<KV::UIGradient>();
    const Vector4 colours[] = {Red, {0.f, 1.f, 0.f, 1.f}, {0.f, 0.f, 1.f, 1.f}, {0.f, 0.f, 0.f, 1.f}};
    for (int i = 0; i < 4; ++i) gradient->SetColor(i + 1, colours[i]);
    // Corners of the quad: lower left, upper left, upper right, lower right.
    auto corner = [&](int vertex) { return image->mesh().vertices()[static_cast<std::size_t>(vertex)].color; };
    EXPECT_EQ(corner(1), C(255, 0, 0));
    EXPECT_EQ(corner(2), C(0, 255, 0));
    EXPECT_EQ(corner(0), C(0, 0, 255));
    EXPECT_EQ(corner(3), C(0, 0, 0));
    gradient->SetRotation(180.f);
    EXPECT_EQ(corner(3), C(255, 0, 0));
    EXPECT_EQ(corner(1), C(0, 0, 0));
}

TEST_F(GradientTest, ShineTurnsTheGradientAndSwingsItsColoursOnce) {
    auto* picture = Picture();
    picture->AddComponent<Image>();
    auto* gradient = picture->AddComponent<KV::UIGradient>();
    auto* shine = picture->AddComponent<KV::UIGradientExtension>();
    gradient->SetRotation(179.f);
    shine->StartGradientShine();
    Frames(1, 0.1f);
    // The angle lands on -180 exactly; the surplus of 6 degrees is not carried over to -174.
    EXPECT_FLOAT_EQ(gradient->rotation(), -180.f);  // 179 + 7 passed 180
    // colorPoint starts at 0.001 and gains 1.5 per second: 0.001 + 1.5 x 0.1 = 0.151.
    EXPECT_NEAR(shine->colorPoint, 0.151f, 1e-5f);
    EXPECT_NEAR(gradient->color(1).r, 1.f - 0.5f * 0.151f, 1e-5f);

    shine->sign = -1.f;
    shine->StartGradientShine();
    EXPECT_FLOAT_EQ(shine->colorPoint, 0.001f);
    EXPECT_FLOAT_EQ(shine->sign, 1.f);

    int frames = 0;
    float highest = 0.f;
    // The limit of 200 frames turns a shine that never ends into a failed check instead of an
    // endless loop.
    while (shine->isStartedShine && frames < 200) {
        Frames(1, 0.02f);
        highest = std::max(highest, shine->colorPoint);
        ++frames;
    }
    EXPECT_FALSE(shine->isStartedShine);
    EXPECT_FLOAT_EQ(highest, 1.f);
    // Up to 1 and back at 1.5 per second takes 2 / 1.5 = 1.33 seconds; the tolerance covers
    // rounding to whole frames.
    EXPECT_NEAR(frames * 0.02f, 2.f / 1.5f, 0.05f);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(gradient->color(i), White);
}

TEST_F(GradientTest, PoolsKeepWhatComesBackAndReportADoubleRelease) {
    KV::UiEffectObjectPool<std::vector<int>> pool({}, [](std::vector<int>& v) { v.clear(); });
    auto a = pool.Get();
    auto b = pool.Get();
    a->push_back(4);
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 2);
    log::Capture capture;
    pool.Release(a);
    pool.Release(a);
    EXPECT_EQ(capture.Count("Internal error. Trying to destroy object that is already released to pool."), 1);
    // The second release is logged but still stored, so both idle entries are a while b remains
    // out. That is why the next two calls to Get return the same object.
    EXPECT_EQ(pool.countInactive(), 2);
    EXPECT_TRUE(a->empty());
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.countAll(), 2);

    auto list = KV::UiEffectListPool<int>::Get();
    list->assign({1, 2, 3});
    KV::UiEffectListPool<int>::Release(list);
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(KV::UiEffectListPool<int>::Get(), list);
}
