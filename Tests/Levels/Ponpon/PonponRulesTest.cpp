// The ponpon level's rules, with the ball's contacts made by hand on a ball that hangs in the air: the
// count of hits still needed, the re-bounce window, hits before the first press, the push against
// gravity and its cap.
#include <string>
#include <vector>

#include "Levels/Ponpon/PonponEvents.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Time/Time.h"
#include "Runtime/Events/VornBus.h"
#include "Tests/Levels/Ponpon/PonponFixture.h"

namespace PonponTesting {
namespace {

using Platform::Player;
using Vorn::Events::LevelEvents;
using Vorn::Game::Component::Sound::WhichSound;

class PonponRulesTest : public PonponFixture {
 public:
  // The ball floats where it is, so only the test's contacts reach it.
  void Load() {
    PonponFixture::Load();
    ball->Body()->SetUseGravity(false);
    ball->reverseGravityForce = 0.0f;
    ball->jumpForce = 0.0f;
  }
  void FirstPress() {
    Platform::Pointer::Tap({540, 700});
    Player::RunFor(0.1);
    ASSERT_FALSE(player->IsFirstTouch());
  }
  // A kick once the re-bounce window has closed again.
  void KickAndWait() {
    Kick();
    Player::RunFor(0.15);
  }
  std::string Label() const { return view->bounceLabel->text(); }
};

TEST_F(PonponRulesTest, FourKicksAGroundTouchThenFiveKicksWinOnTheLast) {
  Load();
  FirstPress();
  EXPECT_EQ(Label(), "5");
  std::vector<std::string> labels;
  for (int i = 0; i < 4; ++i) {
    KickAndWait();
    labels.push_back(Label());
  }
  HitGround();
  Player::RunFor(0.15);
  labels.push_back(Label());
  for (int i = 0; i < 4; ++i) {
    KickAndWait();
    labels.push_back(Label());
  }
  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_EQ(Count("ponpon_events.level_completed"), 0) << "won before the fifth hit of the run";
  Kick();
  labels.push_back(Label());
  harness->RunFor(0.5);

  EXPECT_EQ(labels, (std::vector<std::string>{"4", "3", "2", "1", "5", "4", "3", "2", "1", "0"}));
  EXPECT_EQ(Count("ponpon_events.level_completed", "true"), 1);
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
  EXPECT_EQ(CountSound(WhichSound::Hit2), 9);
  EXPECT_EQ(CountSound(WhichSound::HitMen), 1);
  EXPECT_FALSE(ball->sceneObject()->activeSelf());
}

TEST_F(PonponRulesTest, TheBodyFollowsTheLegSidewaysUntilTheEnd) {
  Load();
  Platform::Transform* body = player->playerAnimator->transform();
  Platform::Transform* target = player->dragObjectTransform.get();
  Platform::Pointer::Press({540, 700});
  Player::Step();
  Platform::Pointer::MoveTo({840, 700});
  Player::RunFor(0.5);
  EXPECT_GT(target->position().x, 1.0f) << "the drag moves the leg";
  EXPECT_NEAR(body->position().x, target->position().x, 0.01f);
  Platform::Pointer::Release();
  for (int i = 0; i < 5; ++i) KickAndWait();
  ASSERT_EQ(Count("ponpon_events.level_completed", "true"), 1);
  const float stood = body->position().x;
  target->SetPosition(target->position() - glm::vec3(2, 0, 0));
  Player::Step();
  EXPECT_FLOAT_EQ(body->position().x, stood) << "the rig lets go at the end";
}

TEST_F(PonponRulesTest, AfterTheWinHitsAndGroundTouchesAreIgnored) {
  Load();
  for (int i = 0; i < 5; ++i) KickAndWait();
  ASSERT_TRUE(view->isLevelOn);
  // What would still arrive from the ball in the frame of the win.
  Vorn::Events::VornBus::Publish(PonponEvents::BALL_HIT_GROUND);
  Vorn::Events::VornBus::Publish(PonponEvents::PLAYER_HIT_BALL);
  harness->RunFor(0.5);
  EXPECT_EQ(Label(), "0");
  EXPECT_EQ(Count("ponpon_events.level_completed"), 1);
  EXPECT_EQ(harness->EndCount(), 1);
}

// A second contact of the leg inside the re-bounce window neither pushes nor counts.
TEST_F(PonponRulesTest, TheReBounceWindowCountsOneHitPerWindow) {
  struct Case {
    float gap;
    int hits;
  };
  for (const Case c : {Case{0.05f, 1}, Case{0.08f, 1}, Case{0.15f, 2}}) {
    SCOPED_TRACE(c.gap);
    TearDown();
    SetUp();
    Load();
    ASSERT_TRUE(Player::RunUntil([&] { return ball->isFallState; }, 2.0));
    ball->Body()->SetVelocity(glm::vec3(0.0f));
    ball->jumpForce = 10.0f;  // small enough for the cap to leave it alone
    ball->Body()->SetDrag(0.0f);  // the push alone moves the ball
    Kick();
    Player::RunFor(c.gap);
    Kick();
    Player::RunFor(0.2);
    EXPECT_EQ(Count("ponpon_events.player_hit_ball"), c.hits);
    // Each push is jumpForce over one physics step.
    const float push = ball->jumpForce * Platform::Time::fixedDeltaTime() / ball->Body()->mass();
    EXPECT_NEAR(ball->Body()->velocity().y, c.hits * push, 1e-4f);
    EXPECT_EQ(ball->bounceParticle->playCount(), c.hits);
    EXPECT_EQ(Label(), std::to_string(5 - c.hits));
    EXPECT_TRUE(ball->canBounceAgain) << "the window never opened again";
  }
}

TEST_F(PonponRulesTest, AHitBeforeTheFirstPressCountsSilentlyAndTheClockWaits) {
  Load();
  Player::RunFor(2.0);
  KickAndWait();
  EXPECT_EQ(Label(), "4");
  HitGround();
  Player::RunFor(0.1);
  EXPECT_EQ(Label(), "5");
  EXPECT_EQ(Count("sound_events.play"), 0);
  EXPECT_FALSE(timer->isCountDownOn);
  EXPECT_FLOAT_EQ(timer->timerCount, 30.0f);
  EXPECT_EQ(timer->timerLabel->text(), "30:00");
  EXPECT_TRUE(view->tutorialGO->activeSelf());

  FirstPress();
  Player::RunFor(1.0);
  EXPECT_TRUE(timer->isCountDownOn);
  EXPECT_LT(timer->timerCount, 30.0f);
  EXPECT_FALSE(view->tutorialGO->activeSelf());
  EXPECT_EQ(Count("ponpon_events.player_started"), 1);
  KickAndWait();
  EXPECT_EQ(CountSound(WhichSound::Hit2), 1);
  FirstPress();  // a later press starts nothing again
  EXPECT_EQ(Count("ponpon_events.player_started"), 1);
}

TEST_F(PonponRulesTest, TheScreenOpensHalfASecondAfterTheStart) {
  Load();
  EXPECT_EQ(view->timerUI->localScale(), glm::vec3(0.0f));
  Player::RunFor(1.2);
  EXPECT_EQ(view->timerUI->localScale(), glm::vec3(1.0f));
  EXPECT_EQ(view->tutorialGO->transform()->localScale(), glm::vec3(1.0f));
}

// Velocity after one push against gravity: velocity += n * force * dt, n the normalised direction (none
// when it is of length zero), then the vertical part capped at maxVelocityY.
TEST_F(PonponRulesTest, ThePushAgainstGravityAndItsCap) {
  struct Case {
    const char* what;
    glm::vec3 direction;
    glm::vec3 before;
    float pushed;  // how much of force * dt is added upwards
    bool capped;
  };
  const Case cases[] = {
      {"upward direction pushes up", {0, 1, 0}, {1, -2, 0}, 1, false},
      {"direction is normalised", {0, 3, 0}, {1, -2, 0}, 1, false},
      {"zero direction gives no push", {0, 0, 0}, {1, -2, 0}, 0, false},
      {"zero direction still caps the rise", {0, 0, 0}, {1, 9, 0}, 0, true},
      {"a push past the cap is capped", {0, 1, 0}, {1, 4.49f, 0}, 1, true},
  };
  Load();
  ball->reverseGravityForce = 6.5f;
  ball->ReleaseBall();
  Player::Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ball->gravityDirection = c.direction;
    ball->Body()->SetVelocity(c.before);
    ball->ReverseGravity();
    const glm::vec3 after = ball->Body()->velocity();
    const float expected = c.capped ? ball->maxVelocityY : c.before.y + c.pushed * 6.5f * Platform::Time::deltaTime();
    EXPECT_FLOAT_EQ(after.y, expected);
    EXPECT_FLOAT_EQ(after.x, c.before.x);
  }
}

}  // namespace
}  // namespace PonponTesting
