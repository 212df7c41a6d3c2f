/*
 * Feeds timed pointer events from a script into Input and checks the touch and mouse state frame
 * by frame. Touches and mouse come from the same events, so one script drives both views. Events
 * take effect when a frame runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "support/EngineTest.h"

using engine::Input;
using engine::ScriptedInput;
using engine::TouchPhase;

namespace {

class InputTest : public testing_support::EngineTest {
protected:
    std::shared_ptr<ScriptedInput> feed = std::make_shared<ScriptedInput>();
    void SetUp() override {
        EngineTest::SetUp();
        Input::SetBackend(feed);
    }
    // Reads the touch at index 0, so the tests check touchCount first where a touch might be
    // missing.
    TouchPhase Phase() { return Input::GetTouch(0).phase; }
};

// With frames of 0.1 s the events fall on frames 1, 3 and 5, and the frames between report
// Stationary. The move of (6, 8) appears as axis values of a tenth. An ended touch is still listed
// for one frame.
TEST_F(InputTest, TouchLifeFromDownToGone) {
    const float dt = 0.1f;
    feed->Down(0.1f, {10, 20}).Move(0.3f, {16, 28}).Up(0.5f, {16, 28});
    Frames(1, dt);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Phase(), TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frames(1, dt);
    EXPECT_EQ(Phase(), TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Frames(1, dt);
    EXPECT_EQ(Phase(), TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vector2(6, 8));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.6f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.8f);
    Frames(1, dt);
    EXPECT_EQ(Phase(), TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);
    Frames(1, dt);
    EXPECT_EQ(Phase(), TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(16, 28, 0));
    Frames(1, dt);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(feed->Finished());
}

TEST_F(InputTest, DownAndUpInOneFrameAreSeenOnTwoFrames) {
    // Both events are due within the first frame. The release is held back to the second, so that
    // neither phase is lost.
    feed->Tap(0.f, {5, 5}, 0.001f);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Phase(), TouchPhase::Began);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Phase(), TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, SecondFingerOnlyWithMultiTouch) {
    for (bool multi : {false, true}) {
        // Each pass starts from a reset engine with a new script, so nothing of the first pass
        // reaches the second.
        testing_support::ResetEngineState();
        feed = std::make_shared<ScriptedInput>();
        Input::SetBackend(feed);
        Input::setMultiTouchEnabled(multi);
        feed->Down(0.f, {1, 1}, 1).Down(0.f, {50, 50}, 2);
        Frames(1);
        EXPECT_EQ(Input::touchCount(), multi ? 2 : 1) << multi;
        EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    }
}

// The mouse starts at the origin, so moving to x = 30 gives an axis value of 3.
TEST_F(InputTest, HoverMovesTheMouseWithoutATouch) {
    feed->Add(0.f, engine::PointerEvent::Kind::Hover, {30, 40});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(30, 40, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.f);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

} // namespace
