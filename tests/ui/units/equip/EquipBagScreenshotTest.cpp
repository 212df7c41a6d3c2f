#include <gtest/gtest.h>

#include "EquipBagTest.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "support/ScreenshotPixels.h"

using namespace KV;
using namespace equip_bag_test;
using testing_support::PixelAt;
using testing_support::Rgb;

namespace {

class EquipBagScreenshotTest : public EquipBagTest {
protected:
    void SetUp() override {
        EquipBagTest::SetUp();
        engine::RenderPipeline::Instance().Reset();
        engine::UIRenderer::AddToPipeline();
    }
    void TearDown() override {
        engine::RenderPipeline::Instance().Reset();
        EquipBagTest::TearDown();
    }
    // The picture's pixel at the centre of an object (screen y counts up, the picture's down).
    static Rgb CentreOf(SDL_Surface* img, engine::GameObject* go) {
        auto* rect = go->GetComponent<engine::RectTransform>();
        const auto corners = rect->GetScreenCorners();
        const float x = (corners[0].x + corners[2].x) * 0.5f;
        const float y = (corners[0].y + corners[2].y) * 0.5f;
        return PixelAt(img, static_cast<int>(x), static_cast<int>(1334.f - y));
    }
    static int Brightness(const Rgb& c) { return c.r + c.g + c.b; }

    testing_support::TempDir dir;
};

// The packaged equipment in the bag: the browsing grid, then the compose state with one
// item picked, where the items that cannot join it are masked. Set
// BASTION_SCREENSHOT_DIR to keep the pictures.
TEST_F(EquipBagScreenshotTest, TheBagBrowsesAndMasksWhatCannotBeComposed) {
    std::vector<Item> items;
    for (std::int32_t id : {1, 2, 3})
        for (std::int32_t quality : {1, 2})
            for (std::int32_t level : {1, 2, 3}) items.push_back(Push(id, quality, level));
    OpenShow();
    Seconds(0.5f);
    SDL_Surface* img = testing_support::ShotScreen(dir.Path(), "equip-bag.png");
    ASSERT_NE(img, nullptr);
    SDL_FreeSurface(img);

    Click(Part("MainPanel/OperateCommand/Compose"));
    const Item picked = items[0];  // (1, 1): listed last but one row
    ClickItem(picked);
    Seconds(0.2f);
    img = testing_support::ShotScreen(dir.Path(), "equip-bag-compose.png");
    ASSERT_NE(img, nullptr);
    // A masked cell is drawn darker than an active cell with an icon of the same colour.
    const Item sameLook = items[1];   // (1, 1) level 2: active
    const Item otherKind = items[3];  // (1, 2): another quality, masked
    ASSERT_TRUE(Masked(otherKind));
    ASSERT_FALSE(Masked(sameLook));
    EXPECT_LT(Brightness(CentreOf(img, At(CellOf(otherKind), "Content/Face"))),
              Brightness(CentreOf(img, At(CellOf(sameLook), "Content/Face"))));
    SDL_FreeSurface(img);
}

// An empty bag in the compose state says there is nothing to compose, every line of
// the longest of its texts inside its box as the window's font draws it.
TEST_F(EquipBagScreenshotTest, AnEmptyBagSaysWholeThatThereIsNothingToCompose) {
    testing_support::WindowFont font;
    OpenShow();
    Click(Part("MainPanel/OperateCommand/Compose"));
    Seconds(0.5f);
    SDL_Surface* img = testing_support::ShotScreen(dir.Path(), "equip-nothing-to-compose.png");
    ASSERT_NE(img, nullptr);
    SDL_FreeSurface(img);
    engine::GameObject* tip = Part("MainPanel/Panel/Bag/Scroller/Tipes");
    ASSERT_TRUE(tip && tip->activeInHierarchy());
    auto* text = tip->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->text().empty());
    EXPECT_GT(text->Layout().lines.size(), 1u) << "the English text takes two lines";
    EXPECT_EQ(text->VisibleLineCount(), text->Layout().lines.size()) << text->text();
}

} // namespace
