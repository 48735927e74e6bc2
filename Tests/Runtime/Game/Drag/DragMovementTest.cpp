/*
 * Checks a pointer drag that moves a scene object along two chosen axes, and a hand search that
 * fills while it stays on a marked object. For the drag, a test changes the Pointer, a frame step
 * turns that into objectNextPos, and a separate physics step moves the target part of the way
 * there. The drag is a plain object on the test's stack, so it advances only when MyUpdate and
 * MyFixedUpdate are called by hand. The search tests call the trigger handlers directly in the
 * same manner. Player, Pointer and DataView state is shared by the tests, hence the resets around
 * each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "Platform/Animation/Animator.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Game/Component/Drag/DragMovement.h"
#include "Runtime/Game/Component/Drag/HandDragSearch.h"
#include "Runtime/Utils/VibrationUtils.h"

using namespace Vorn::Game::Component::Drag;
using Platform::Player;
using Platform::Pointer;
using Type = DragMovement::MovementType;

namespace {

// The three components differ and none is zero, so a swapped axis or a position that was never
// written shows up in the comparisons.
constexpr glm::vec3 kStart{0.1f, 0.2f, 0.3f};

class DragMovementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    Vorn::Data::DataView::Clear();
    target = Platform::SceneLoader::CreateSceneObject("Target")->transform();
    target->SetLocalPosition(kStart);
  }
  void TearDown() override {
    Player::Reset();
    Vorn::Utils::VibrationUtils::Reset();
    Vorn::Data::DataView::Clear();
  }

  // One frame of input, then the drag's frame step, as its owner runs it.
  void Frame(DragMovement& drag) {
    // The pointer change made before this call has to pass through the player's step first, so
    // that the drag reads it in the same frame.
    Player::Step();
    drag.MyUpdate();
  }

  // Press at (100, 100) and drag by (dx, dy) pixels.
  void PressAndDrag(DragMovement& drag, float dx, float dy) {
    // The press needs a frame of its own: it gives the drag its starting point, and the move in
    // the second frame is then measured from there.
    Pointer::Press({100, 100});
    Frame(drag);
    Pointer::MoveTo({100 + dx, 100 + dy});
    Frame(drag);
  }

  Platform::Transform* target = nullptr;
};

// The first letter of the type takes the horizontal movement and the second the vertical. For YX,
// y becomes 0.2 + 3 = 3.2, x becomes 0.1 + 2 = 2.1, and z keeps its 0.3.
struct AxisCase {
  Type type;
  glm::vec3 next;  // target after a drag of +3 local units across and +2 up (10 px a unit)
};

class DragAxisTest : public DragMovementTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(DragAxisTest, HorizontalAndVerticalDragDriveTheTypesAxes) {
  // After the target come the limits of the two axes, the divider (pixels per local unit) and the
  // speed. The limits of -10 to 10 are wide enough that no case here is clamped.
  DragMovement drag(target, -10, 10, -10, 10, 10, 5, GetParam().type);
  PressAndDrag(drag, 30, 20);
  EXPECT_TRUE(drag.IsInputDown());
  const glm::vec3 next = drag.objectNextPos;
  EXPECT_NEAR(next.x, GetParam().next.x, 1e-5f);
  EXPECT_NEAR(next.y, GetParam().next.y, 1e-5f);
  EXPECT_NEAR(next.z, GetParam().next.z, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Types, DragAxisTest,
                         ::testing::Values(AxisCase{Type::XY, {3.1f, 2.2f, 0.3f}}, AxisCase{Type::XZ, {3.1f, 0.2f, 2.3f}},
                                           AxisCase{Type::YZ, {0.1f, 3.2f, 2.3f}}, AxisCase{Type::YX, {2.1f, 3.2f, 0.3f}},
                                           AxisCase{Type::ZX, {2.1f, 0.2f, 3.3f}}, AxisCase{Type::ZY, {0.1f, 2.2f, 3.3f}}));

TEST_F(DragMovementTest, TargetIsClampedPerAxisAndNegationFlipsTheDrag) {
  DragMovement drag(target, -1, 0.5f, 0, 4, 10, 5, Type::XY);
  // Unclamped this would reach x = 0.1 + 30 and y = 0.2 - 30, so x stops at its upper limit and y
  // at its lower one.
  PressAndDrag(drag, 300, -300);
  EXPECT_FLOAT_EQ(drag.objectNextPos.x, 0.5f);
  EXPECT_FLOAT_EQ(drag.objectNextPos.y, 0.0f);

  drag.isNegatedX = true;
  drag.isNegatedY = true;
  Pointer::MoveTo({110, 80});  // +1 across, -2 up, both flipped
  Frame(drag);
  // The offset counts from the press at (100, 100), not from the previous pointer position. The
  // results, -0.9 and 2.2, lie inside the limits, so clamping can't hide a wrong sign.
  EXPECT_FLOAT_EQ(drag.objectNextPos.x, kStart.x - 1);
  EXPECT_FLOAT_EQ(drag.objectNextPos.y, kStart.y + 2);
}

TEST_F(DragMovementTest, EachPhysicsStepClosesTheFractionSpeedTimesStep) {
  DragMovement drag(target, -10, 10, -10, 10, 10, 5, Type::XY);  // 5 * 0.02 = a tenth a step
  PressAndDrag(drag, 30, 20);
  const glm::vec3 next = drag.objectNextPos;
  drag.MyFixedUpdate();
  EXPECT_NEAR(glm::distance(target->localPosition(), kStart + 0.1f * (next - kStart)), 0.0f, 1e-5f);
  drag.MyFixedUpdate();
  // Each step covers a tenth of what is left, not of the whole way: 0.1 + 0.1 * 0.9 = 0.19.
  EXPECT_NEAR(glm::distance(target->localPosition(), kStart + 0.19f * (next - kStart)), 0.0f, 1e-5f);

  drag.UpdateInterpolation(10, 500);  // the fraction is capped at the whole way
  // 500 * 0.02 would be ten times the distance; without the cap the object would overshoot its
  // goal.
  drag.MyFixedUpdate();
  EXPECT_NEAR(glm::distance(target->localPosition(), next), 0.0f, 1e-5f);
}

TEST_F(DragMovementTest, ReleaseStopsWhereTheObjectIs) {
  DragMovement drag(target, -10, 10, -10, 10, 10, 5, Type::XY);
  PressAndDrag(drag, 30, 20);
  drag.MyFixedUpdate();
  // One step covers only a tenth of the way, so the object is still short of objectNextPos and any
  // movement after the release would be noticed.
  const glm::vec3 reached = target->localPosition();
  Pointer::Release();
  Frame(drag);
  EXPECT_FALSE(drag.IsInputDown());
  drag.MyFixedUpdate();
  EXPECT_EQ(target->localPosition(), reached);
}

TEST_F(DragMovementTest, LockedOrUnknownTypeDoesNotMove) {
  DragMovement locked(target, -10, 10, -10, 10, 10, 5, Type::XY);
  locked.isInputLocked = true;
  PressAndDrag(locked, 30, 20);
  EXPECT_FALSE(locked.IsInputDown());

  DragMovement unknown(target, -10, 10, -10, 10, 10, 5, static_cast<Type>(9));
  PressAndDrag(unknown, 30, 20);
  // No axis pair matches the value 9, so the next position keeps its initial zero instead of
  // becoming something based on kStart.
  EXPECT_EQ(unknown.objectNextPos, glm::vec3(0.0f));
}

TEST_F(DragMovementTest, LerpAmountsReadLocalXAndYUnclamped) {
  DragMovement drag(target, -1, 1, 0, 2, 10, 5, Type::ZX);
  // x = 0 lies halfway between -1 and 1. y = 3 lies beyond its range of 0 to 2 and gives 1.5, not
  // 1. The ZX type has no influence on which coordinates are read.
  target->SetLocalPosition({0, 3, 7});
  EXPECT_FLOAT_EQ(drag.GetXLerpAmount(), 0.5f);
  EXPECT_FLOAT_EQ(drag.GetYLerpAmount(), 1.5f);
}

TEST_F(DragMovementTest, HandSearchFillsWhileHeldOverAMarkedObjectAndRevealsIt) {
  auto* handObject = Platform::SceneLoader::CreateSceneObject("Hand");
  handObject->AddComponent<Platform::Animator>();
  auto* search = handObject->AddComponent<HandDragSearch>();
  search->dragMovementData.dragObject = target;
  search->dragMovementData.xMin = -1;
  search->dragMovementData.xMax = 1;
  search->dragMovementData.yMin = -1;
  search->dragMovementData.yMax = 1;
  search->dragMovementData.interpolationDivider = 100;
  search->fillSpeed = 2;  // full in half a second of physics steps
  auto* found = Platform::SceneLoader::CreateSceneObject("Found")->transform();
  found->SetPosition({5, 0, 0});
  search->foundItemTransform = found;

  auto* item = Platform::SceneLoader::CreateSceneObject("Item");
  // The tag is what marks the object as one the hand can search.
  item->SetTag("Mal");
  auto* collider = item->AddComponent<Platform::BoxCollider>();
  auto* outline = item->AddComponent<Platform::Outline>();
  // Switched off first, so that the enabled state checked below can only come from entering the
  // trigger.
  outline->SetEnabled(false);
  auto* searchObject = item->AddComponent<SearchObject>();
  searchObject->itemOutline = {outline};

  search->StartHand({0, 0, 0});
  Pointer::Press({100, 100});
  Player::Step();
  search->OnTriggerBegin(*collider);
  EXPECT_TRUE(outline->enabled());

  // Each stay adds 0.02 * 2 = 0.04, so 24 of them reach 0.96, just short of full; the 25th in the
  // second round completes it.
  for (int i = 0; i < 24; ++i) search->OnTriggerStay(*collider);
  EXPECT_FALSE(search->fillCompleted);
  search->OnTriggerEnd(*collider);  // leaving resets the fill
  EXPECT_FALSE(outline->enabled());
  EXPECT_FLOAT_EQ(search->fillTimer, 0.0f);

  search->OnTriggerBegin(*collider);
  for (int i = 0; i < 25; ++i) search->OnTriggerStay(*collider);
  EXPECT_TRUE(search->fillCompleted);
  // The reveal takes time, so the player has to run before the item is found at foundItemTransform
  // with its outline off.
  Player::RunFor(1.0);
  EXPECT_FALSE(outline->enabled());
  EXPECT_NEAR(glm::distance(item->transform()->position(), found->position()), 0.0f, 1e-4f);
}

TEST_F(DragMovementTest, ADividerOfZeroOrLessIsRefusedAndTheLastGoodOneKept) {
  // NaN is listed because every ordered comparison with it is false, so a plain test for "zero or
  // less" would let it through.
  for (const float bad : {0.0f, -10.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(bad);
    target->SetLocalPosition(kStart);
    // The capture has to exist before the drag, since the constructor's own refusal is one of the
    // lines counted.
    Platform::Log::Capture log;
    DragMovement drag(target, -10, 10, -10, 10, bad, 5, Type::XY);
    EXPECT_EQ(drag.interpolationDivider, 1.0f);
    drag.UpdateInterpolation(10, 5);
    drag.UpdateInterpolation(bad, 6);
    drag.UpdateInterpolation(bad, 6);  // refused every frame, logged once
    EXPECT_EQ(drag.interpolationDivider, 10.0f);
    // Only the divider is refused; the speed passed along with it still takes effect.
    EXPECT_EQ(drag.interpolationSpeed, 6.0f);
    // Three refusals give two lines: one from the constructor and one for the pair of updates.
    EXPECT_EQ(log.Count(Platform::Log::Level::Error, "drag divider"), 2);
    PressAndDrag(drag, 30, 20);
    drag.MyFixedUpdate();
    EXPECT_FALSE(std::isnan(target->localPosition().x));
    EXPECT_NEAR(drag.objectNextPos.x, kStart.x + 3, 1e-5f);
    // Lifted at the end of each pass, so that the next one starts with a fresh press.
    Pointer::Release();
    Frame(drag);
  }
}

// Two marked objects under the hand: only the one the search started on fills the bar, and leaving
// the other changes nothing.
TEST_F(DragMovementTest, HandSearchFollowsOnlyTheObjectItStartedOn) {
  auto* handObject = Platform::SceneLoader::CreateSceneObject("Hand");
  auto* search = handObject->AddComponent<HandDragSearch>();
  search->dragMovementData.dragObject = target;
  search->dragMovementData.interpolationDivider = 100;
  search->fillSpeed = 2;
  struct Item {
    Platform::BoxCollider* collider;
    SearchObject* object;
  };
  auto makeItem = [](const char* name) {
    auto* item = Platform::SceneLoader::CreateSceneObject(name);
    item->SetTag("Mal");
    return Item{item->AddComponent<Platform::BoxCollider>(), item->AddComponent<SearchObject>()};
  };
  const Item first = makeItem("First");
  const Item second = makeItem("Second");

  search->StartHand({0, 0, 0});
  Pointer::Press({100, 100});
  Player::Step();
  search->OnTriggerBegin(*first.collider);
  search->OnTriggerBegin(*second.collider);
  EXPECT_EQ(search->searchObject.get(), first.object);
  for (int i = 0; i < 10; ++i) {
    search->OnTriggerStay(*first.collider);
    search->OnTriggerStay(*second.collider);
  }
  // Ten stays of one object give 10 * 0.02 * 2 = 0.4; had the second object counted as well, it
  // would be 0.8.
  EXPECT_NEAR(search->fillTimer, 10 * Platform::Time::fixedDeltaTime() * 2, 1e-5f);
  search->OnTriggerEnd(*second.collider);
  EXPECT_GT(search->fillTimer, 0.0f);
  EXPECT_EQ(search->searchObject.get(), first.object);

  // Once the first is left, the next object entered is searched from 0.
  search->OnTriggerEnd(*first.collider);
  EXPECT_EQ(search->fillTimer, 0.0f);
  search->OnTriggerBegin(*second.collider);
  EXPECT_EQ(search->searchObject.get(), second.object);
  // The roles are now swapped: the first object's stay has to be ignored although it was the one
  // searched before.
  search->OnTriggerStay(*first.collider);
  EXPECT_EQ(search->fillTimer, 0.0f);
  search->OnTriggerStay(*second.collider);
  EXPECT_GT(search->fillTimer, 0.0f);
}

}  // namespace
