// The throw's pointer rules, its force, the pool's ring and the scene data checks.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "Levels/Basketball/Pool/NetCloth.h"
#include "Platform/Log/Log.h"
#include "Tests/Levels/Basketball/BasketballFixture.h"
#include "Tests/Levels/DataFaults.h"

namespace BasketballTest {
namespace {

using Platform::Pointer;
using Vorn::Game::Component::Sound::WhichSound;

// Runs the frames that apply every queued pointer call, and one more.
void Settle() {
  while (Pointer::Pending() > 0) Player::Step();
  Player::Step();
}

struct Gesture {
  const char* name;
  bool dragOff;
  bool backOn;
  bool thrown;
};

TEST_F(BasketballFixture, OnlyAReleaseOffThePressedBallThrowsIt) {
  const Gesture gestures[] = {
      {"release over the ball", false, false, false},
      {"drag off and back on", true, true, false},
      {"drag off and release", true, false, true},
  };
  for (const Gesture& g : gestures) {
    SCOPED_TRACE(g.name);
    TearDown();
    SetUp();
    Load();
    ZQ_Ball* ball = WaitForBall();
    ASSERT_TRUE(ball);
    const glm::vec2 onBall = ScreenOf(*ball);
    const glm::vec2 off = onBall + glm::vec2(0, 900);

    Pointer::Press(onBall);
    Settle();
    EXPECT_TRUE(ball->IsClick());
    EXPECT_TRUE(thrower->IsReady());
    EXPECT_FALSE(thrower->IsShootable());
    if (g.dragOff) {
      Pointer::MoveTo(off);
      Settle();
      EXPECT_TRUE(thrower->IsShootable());
    }
    if (g.backOn) {
      Pointer::MoveTo(onBall);
      Settle();
      EXPECT_FALSE(thrower->IsShootable());
    }
    Pointer::Release();
    Settle();
    EXPECT_FALSE(ball->IsClick());
    EXPECT_EQ(thrower->CurrentBall() == nullptr, g.thrown);
    EXPECT_EQ(ball->SendSignal(), !g.thrown);
    EXPECT_EQ(CountSound(WhichSound::BasketShoot), g.thrown ? 1 : 0);
  }
}

TEST_F(BasketballFixture, EveryThrowHasForceTenWhateverTheReleasePoint) {
  const glm::vec2 releases[] = {{540, 1000}, {540, 1900}, {100, 1500}, {1000, 1200}};
  Load();
  for (const glm::vec2& release : releases) {
    SCOPED_TRACE(release.x * 10000 + release.y);
    ZQ_Ball* ball = WaitForBall();
    ASSERT_TRUE(ball);
    Pointer::Press(ScreenOf(*ball));
    Settle();
    Pointer::MoveTo(release);
    Settle();
    Pointer::Release();
    Settle();
    ASSERT_EQ(thrower->CurrentBall(), nullptr);

    const glm::vec3 d = glm::normalize(thrower->LastPosition());
    const float vertical = std::clamp(std::abs(d.y), ball->minY, ball->maxY);
    const glm::vec3 expected = glm::vec3(d.x, 3 * vertical, d.z) * 10.0f;
    EXPECT_LT(glm::distance(ball->LastForce(), expected), 1e-4f);
    // The release point, 10 in front of the camera, is what the direction was taken from.
    const glm::vec3 screen = Platform::Camera::main()->WorldToScreenPoint(thrower->LastPosition());
    EXPECT_NEAR(screen.x, release.x, 0.01f);
    EXPECT_NEAR(screen.y, release.y, 0.01f);
    EXPECT_NEAR(screen.z, 10.0f, 1e-3f);
  }
}

TEST_F(BasketballFixture, ABallGoesBackToThePoolFiveSecondsAfterItsThrow) {
  Load();
  ZQ_Ball* ball = WaitForBall();
  ASSERT_TRUE(ball);
  thrower->SetReady(true);
  thrower->SetShoot(true);
  thrower->Throw({0, 0.3f, 0.95f}, 0.3f);
  Player::RunFor(4.9);
  EXPECT_TRUE(ball->sceneObject()->activeSelf());
  EXPECT_FALSE(ball->myRigidbody->isKinematic());
  Player::RunFor(0.2);
  EXPECT_FALSE(ball->sceneObject()->activeSelf());
  EXPECT_TRUE(ball->myRigidbody->isKinematic());
  EXPECT_EQ(ball->transform()->parent(), ball->poolTransform.get());
  EXPECT_EQ(ball->poolTransform->sceneObject()->name(), "BallClone");
}

// A ball taken from the ring while still in flight used to keep falling from the start point, and
// its old return timer sent it back to the pool while it waited to be thrown.
TEST_F(BasketballFixture, ABallReusedInFlightWaitsOnTheStartPoint) {
  RegisterVariant("BasketballOneBall", [](BasketballSceneData& data) { data.poolSize = 1; });
  Load("BasketballOneBall");
  ZQ_Ball* ball = WaitForBall();
  ASSERT_TRUE(ball);
  const glm::vec3 start = thrower->ballStartPosition->position();
  thrower->SetReady(true);
  thrower->SetShoot(true);
  thrower->Throw({0, 0.3f, 0.95f}, 0.3f);
  const float firstId = ball->randomUnitNumber;

  ASSERT_EQ(WaitForBall(1.5), ball) << "the ring of one hands out the same ball";
  EXPECT_NE(ball->randomUnitNumber, firstId);
  Player::RunFor(6.0);  // past the first throw's return time
  EXPECT_TRUE(ball->sceneObject()->activeSelf());
  EXPECT_TRUE(ball->myRigidbody->isKinematic());
  EXPECT_LT(glm::distance(ball->transform()->position(), start), 1e-4f);
  EXPECT_EQ(thrower->CurrentBall(), ball);
  EXPECT_TRUE(ball->SendSignal());
}

TEST_F(BasketballFixture, ThePoolHoldsItsCopiesInactiveAndKnowsOnlyItsTags) {
  Load();
  ASSERT_EQ(pool->pooledParents.size(), 1u);
  EXPECT_EQ(pool->pooledParents[0]->name(), "BallClone");
  EXPECT_EQ(pool->poolDictionary.at("Ball").size(), 8u);
  EXPECT_EQ(pool->basketNet->sphereColliders().size(), 8u);
  EXPECT_EQ(pool->SpawnFromPool("Hoop", glm::vec3(0), glm::quat(1, 0, 0, 0), nullptr), nullptr);

  // Handed out in a ring: the head comes out and goes to the tail.
  Platform::SceneObject* head = pool->poolDictionary.at("Ball").front().get();
  Platform::SceneObject* spawned = pool->SpawnFromPool("Ball", {1, 2, 3}, glm::quat(1, 0, 0, 0), nullptr);
  EXPECT_EQ(spawned, head);
  EXPECT_EQ(pool->poolDictionary.at("Ball").back().get(), head);
  EXPECT_TRUE(spawned->activeSelf());
}

// ---- data file

TEST(BasketballDataTest, TheShippedDataParses) {
  std::string error;
  const auto data = ParseBasketballSceneData(LevelTests::ShippedJson(kBasketballDataPath).dump(), error);
  ASSERT_TRUE(data) << error;
  EXPECT_EQ(data->targetScore, 5);
  EXPECT_EQ(data->totalTime, 30);
  EXPECT_GE(data->ballColors.size(), 4u);
}

TEST(BasketballDataTest, FaultyDataIsRefusedWithItsReason) {
  LevelTests::ExpectEachFaultReported(kBasketballDataPath, {
      {"ball.colors", [](nlohmann::json& j) { j["ball"]["colors"].erase(0); }},  // three colours
      {"pool.size", [](nlohmann::json& j) { j["pool"]["size"] = 0; }},  // empty pool
      {"pool.size", [](nlohmann::json& j) { j["pool"]["size"] = 100000000; }},  // pool filling memory
      {"pool.size", [](nlohmann::json& j) { j["pool"]["size"] = 4294967304LL; }},  // pool size wrapping to 8
      {"totalTime", [](nlohmann::json& j) { j["totalTime"] = 4294967311LL; }},  // clock wrapping to 15
      {"targetScore", [](nlohmann::json& j) { j["targetScore"] = true; }},  // a bool for the target
      {"targetScore", [](nlohmann::json& j) { j["targetScore"] = 0; }},  // no target
      {"totalTime", [](nlohmann::json& j) { j.erase("totalTime"); }},  // no clock
      {"minY", [](nlohmann::json& j) { j["ball"]["minY"] = 3; }},  // minY above maxY
      {"ball.mass", [](nlohmann::json& j) { j["ball"]["mass"] = 0; }},  // weightless ball
      {"hoop.triggerSize", [](nlohmann::json& j) { j["hoop"]["triggerSize"] = {1, 0, 1}; }},  // flat trigger
  }, [](const std::string& text, std::string& error) { return ParseBasketballSceneData(text, error).has_value(); });
  std::string error;
  EXPECT_FALSE(ParseBasketballSceneData("{", error));
}

}  // namespace
}  // namespace BasketballTest
