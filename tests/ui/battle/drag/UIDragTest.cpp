/*
 * Tests the card that follows the finger during a drag, first through the HUD's calls to show,
 * move and close it, then on the page directly. A world point goes through the main camera to the
 * screen and from there onto the UI plane, so a camera has to exist before a position means
 * anything; without a hit the card goes to OffScreen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/resources/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/ui/MainCamera.h"
#include "ui/battle/drag/UIDrag.h"
#include "ui/battle/hud/HudFixture.h"
#include "ui/battle/hud/ControllerHud.h"

using namespace KV;
using engine::Vector3;

namespace {

class DragCardTest : public hud_test::HudTest {
protected:
    ControllerHud& links() { return hud_; }
    static std::shared_ptr<engine::Sprite> Sprite(const char* name, engine::Vector2 pivot) {
        auto sprite = std::make_shared<engine::Sprite>(name);
        sprite->pivot = pivot;
        return sprite;
    }

private:
    // Belongs to the fixture object, which gtest builds anew for each test, so no card state is
    // carried over by it.
    ControllerHud hud_;
};

TEST_F(DragCardTest, TheCardShowsTheDraggedFaceFollowsThePointerAndClosesAtTheDrop) {
    // 6.67 units from the centre to the upper edge match 667 pixels, which gives the 100 pixels
    // per unit used below.
    testing_support::MakeMainCamera({0.f, 0.f, -10.f}, 6.67f);
    // The cast gives null if the HUD shows some other page, which the next line catches.
    auto* card = dynamic_cast<UIDrag*>(links().ShowDragCard("troop_1010"));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isActive());
    EXPECT_TRUE(card->AssignDragItem->activeSelf());
    EXPECT_TRUE(card->AssignDragItemFace->preserveAspect());
    // The controllers pass no background.
    EXPECT_FALSE(card->AssignDragItemBG->gameObject().activeSelf());

    // 1 unit right of the camera's centre is 100 pixels right of it, on the UI plane.
    links().SetDragCardPos({1.f, 0.f, 0.f});
    const Vector3 expected = WQUIRoot::Instance()->MainCanvas->ScreenToWorld({475.f, 667.f});
    const Vector3 at = card->AssignDragRectTransform->position();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
    links().SetDragCardPos({-2.f, 1.f, 0.f});
    // From the centre at 375, 667: two units left is 375 - 200 = 175, one unit up is 667 + 100 =
    // 767.
    const Vector3 moved = WQUIRoot::Instance()->MainCanvas->ScreenToWorld({175.f, 767.f});
    EXPECT_NEAR(card->AssignDragRectTransform->position().x, moved.x, 1e-3f);
    EXPECT_NEAR(card->AssignDragRectTransform->position().y, moved.y, 1e-3f);

    links().CloseDragCard();
    EXPECT_FALSE(card->isActive());
    // Closing switches off the item as well as the page; that is why the later show without a fill
    // comes up empty.
    EXPECT_FALSE(card->AssignDragItem->activeSelf());
    // A closed card does not follow.
    links().SetDragCardPos({3.f, 0.f, 0.f});
    // Had the card followed, three units right would have put it at pixel 675 instead of 175.
    EXPECT_NEAR(card->AssignDragRectTransform->position().x, moved.x, 1e-3f);

    // Shown again without being filled, it shows nothing.
    WQUIPage::ShowPage<UIDrag>();
    EXPECT_TRUE(card->isActive());
    EXPECT_FALSE(card->AssignDragItem->activeSelf());
}

TEST_F(DragCardTest, APointThatMissesTheUiPlaneParksTheCardOffTheScreen) {
    UIDrag* card = WQUIPage::ShowPage<UIDrag>();
    card->SetAssignDragItem(Sprite("comp7", {0.5f, 0.5f}), nullptr);
    // No main camera: nothing to see the point through.
    card->SetAssignDragPos({0.f, 0.f, 0.f});
    EXPECT_EQ(card->AssignDragRectTransform->position(), UIDrag::OffScreen);
    // The card edge-on to the camera.
    testing_support::MakeMainCamera({0.f, 0.f, -10.f}, 6.67f);
    // Turned by 90 degrees about y, the card's plane runs along the camera's line of sight, so the
    // ray is parallel to it and never meets it.
    card->AssignDragRectTransform->SetEulerAngles({0.f, 90.f, 0.f});
    card->SetAssignDragPos({0.f, 0.f, 0.f});
    EXPECT_EQ(card->AssignDragRectTransform->position(), UIDrag::OffScreen);
}

TEST_F(DragCardTest, ABackgroundIsShownPivotedLikeItsSprite) {
    UIDrag* card = WQUIPage::ShowPage<UIDrag>();
    card->SetAssignDragItem(Sprite("troop_1010", {0.5f, 0.5f}), nullptr);
    EXPECT_FALSE(card->AssignDragItemBG->gameObject().activeSelf());
    // Moves the background away first, so that the zero position checked below can only come from
    // the second fill.
    card->AssignDragItemBG->transform().SetLocalPosition({12.f, 4.f, 0.f});
    card->SetAssignDragItem(Sprite("troop_1010", {0.5f, 0.5f}), Sprite("bg", {0.25f, 0.75f}));
    engine::Image& bg = *card->AssignDragItemBG;
    EXPECT_TRUE(bg.gameObject().activeSelf());
    EXPECT_EQ(bg.sprite()->name(), "bg");
    // The rect takes over the sprite's own pivot, here an uneven one that no centred default could
    // match.
    EXPECT_EQ(dynamic_cast<engine::RectTransform&>(bg.transform()).pivot(), engine::Vector2(0.25f, 0.75f));
    EXPECT_EQ(bg.transform().localPosition(), Vector3(0.f));
    EXPECT_TRUE(bg.preserveAspect());
}

} // namespace
