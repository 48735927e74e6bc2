/*
 * Queues pointer calls and checks the button flags, position and delta that Input then reports.
 * The calls only fill a queue; the frames run by Player::Step apply it, so the tests read state
 * from a FrameStep hook or right after a step. The fixture resets the player around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Input/Input.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Input/Screen.h"
#include "Platform/Loop/Player.h"
#include "Tests/Platform/UI/UITestSupport.h"

using namespace Platform;

namespace {

struct Frame {
  bool down, held, up;
  bool operator==(const Frame&) const = default;
};

Frame Read() { return {Input::Pressed(0), Input::Held(0), Input::Released(0)}; }

class InputTest : public UITest::Fixture {};

TEST_F(InputTest, PressAndReleaseTakeEffectAtTheNextFramesInputStage) {
  Pointer::Press({10, 20});
  EXPECT_EQ(Read(), (Frame{false, false, false})) << "nothing changes before the frame runs";
  std::vector<Frame> seen;
  Player::AddHook(LoopStage::FrameStep, [&] { seen.push_back(Read()); });
  Player::Step();
  Player::Step();
  Pointer::Release();
  Player::Step();
  Player::Step();
  // One entry per frame: the press frame is both down and held, the next only held, and the
  // release frame is up but no longer held.
  EXPECT_EQ(seen, (std::vector<Frame>{{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}}));
  EXPECT_EQ(Input::mousePosition(), glm::vec3(10, 20, 0));
}

TEST_F(InputTest, QueuedTapSpansTwoFramesAndMovesLandBeforeTheRelease) {
  Pointer::Press({1, 1});
  Pointer::MoveTo({5, 5});
  Pointer::Release();
  // A release queued together with its press waits for the second step, and the move queued before
  // it waits too; 5 - 1 gives the delta of 4.
  Player::Step();
  EXPECT_TRUE(Input::Pressed(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec3(1, 1, 0));
  Player::Step();
  EXPECT_TRUE(Input::Released(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec3(5, 5, 0));
  EXPECT_EQ(Input::mouseDelta(), glm::vec2(4, 4));
  EXPECT_EQ(Pointer::Pending(), 0);
  EXPECT_FALSE(Input::Held(1)) << "only the primary button is driven";
}

TEST_F(InputTest, PlayerResetDropsAHeldPointerAndTheScreenSize) {
  Screen::SetSize(640, 480);
  Pointer::Press({3, 3});
  Player::Step();
  ASSERT_TRUE(Input::Held(0));
  Player::Reset();
  EXPECT_FALSE(Input::Held(0));
  EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
  EXPECT_EQ(Screen::height(), Screen::kDefaultHeight);
  Pointer::Tap({1, 1});
  Player::Step();
  EXPECT_TRUE(Input::Pressed(0)) << "the input stage runs again after a reset";
}

}  // namespace
