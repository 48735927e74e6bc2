/*
 * Checks that whatever a level component puts in its bag ends with the component. Holder fills its
 * bag in Start with two subscriptions, a delay, a routine, a tween and a cancellation source. The
 * first test steps the player so that Start runs, destroys the object and looks at what is left;
 * the second adds to a bag that is already disposed.
 */
#include <gtest/gtest.h>

#include "Platform/Async/CancellationSource.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Tween/Routine.h"
#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"
#include "Runtime/Utils/TimerUtils.h"

using namespace Vorn::Game::Levels::Common;
using Platform::Player;
using Vorn::Events::Topic;
using Vorn::Events::VornBus;

namespace {

constexpr Topic<> kPing{"bag_events.ping"};
constexpr Topic<int> kValue{"bag_events.value"};

class Holder : public LevelBehaviour {
 public:
  int pings = 0, values = 0, waits = 0, steps = 0;
  Platform::Async::CancellationSource source;
  Platform::Tweening::Tween tween;

  void Start() override {
    Bag().Subscribe(kPing, this, &Holder::Ping);
    Bag().Subscribe(kValue, this, &Holder::Value);
    Bag().Add(Vorn::Utils::TimerUtils::Delay(0.5f)).OnComplete([this] { ++waits; });
    Bag().Add(Platform::Tweening::Routine::Start(transform(), [this] { ++steps; return false; }));
    // The tween moves another object, which outlives the holder, so destroying the holder's own
    // object doesn't take the tween's target away. The bag has to end it.
    tween = Bag().Add(Platform::Tweening::MoveXTo(target, 10, 1));
    Bag().Add(source);
  }
  void Ping() { ++pings; }
  void Value(int) { ++values; }

  Platform::Transform* target = nullptr;
};

class LevelBagTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    VornBus::ResetForTests();
    Vorn::Data::DataView::Clear();
  }
  void TearDown() override {
    Player::Reset();
    VornBus::ResetForTests();
    Vorn::Data::DataView::Clear();
  }
};

TEST_F(LevelBagTest, DestroyingTheComponentReleasesEverythingItStarted) {
  auto* holder = Platform::SceneLoader::CreateSceneObject("Holder")->AddComponent<Holder>();
  // Must be set before the first step, because Start builds the tween on it.
  holder->target = Platform::SceneLoader::CreateSceneObject("Target")->transform();
  Player::Step();
  VornBus::Publish(kPing);
  VornBus::Publish(kValue, 1);
  EXPECT_EQ(holder->pings, 1);
  EXPECT_EQ(holder->values, 1);

  // Copies, because the component is gone after the next step and its fields can't be read then.
  auto source = holder->source;
  auto tween = holder->tween;
  holder->sceneObject()->Destroy();
  Player::Step();
  EXPECT_TRUE(source.IsCancellationRequested());
  EXPECT_FALSE(tween.IsActive());

  // A publish that finds no listener is marked as stored, and each such mark adds 1. A sum of 2
  // means that neither topic still has the holder as a subscriber.
  int stored = 0;
  VornBus::SetTap([&](const Vorn::Events::PublishRecord& r) { stored += r.stored; });
  VornBus::Publish(kPing);
  VornBus::Publish(kValue, 2);
  EXPECT_EQ(stored, 2);
  Player::RunFor(1.0);  // the wait would have completed, the routine stepped: neither may touch the holder
}

TEST_F(LevelBagTest, DisposedBagReleasesLateAdditionsAtOnce) {
  LevelBag bag;
  bag.Dispose();
  bool released = false;
  // The release has to run inside Add itself: no player step follows before the check, and nothing
  // stays in the bag.
  bag.Add([&] { released = true; });
  EXPECT_TRUE(released);
  EXPECT_EQ(bag.Count(), 0u);
}

}  // namespace
