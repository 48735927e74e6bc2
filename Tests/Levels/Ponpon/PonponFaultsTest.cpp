// Faults the ponpon level guards against: a release left over from an earlier reset (or from before
// the end) letting the ball go early, and waits that outlive their component.
#include <functional>

#include "Levels/Ponpon/PonponEvents.h"
#include "Platform/Log/Log.h"
#include "Runtime/Events/VornBus.h"
#include "Tests/Levels/Ponpon/PonponFixture.h"

namespace PonponTesting {
namespace {

using Platform::Player;
using Vorn::Events::VornBus;

class PonponFaultsTest : public PonponFixture {
 public:
  bool Held() const {
    return !ball->isFallState && ball->Body()->isKinematic() &&
           ball->transform()->localPosition() == ball->startPos;
  }
};

TEST_F(PonponFaultsTest, ASecondGroundTouchHoldsTheBallTheFullTimeAfterIt) {
  Load();
  ASSERT_TRUE(Player::RunUntil([&] { return ball->isFallState; }, 2.0));
  HitGround();
  Player::RunFor(0.2);
  ASSERT_TRUE(Held());
  HitGround();  // the first touch's release is still waiting
  Player::RunFor(0.15);
  EXPECT_TRUE(Held()) << "the earlier touch's release let the ball go early";
  Player::RunFor(0.2);
  EXPECT_TRUE(ball->isFallState) << "the later touch's release never came";
  EXPECT_FALSE(ball->Body()->isKinematic());
  EXPECT_FALSE(ball->IsReleasePending());
}

TEST_F(PonponFaultsTest, AReleaseWaitingAtTheEndNeverWakesTheBall) {
  Load();
  ASSERT_TRUE(Player::RunUntil([&] { return ball->IsReleasePending(); }, 2.0));
  VornBus::Publish(PonponEvents::LEVEL_COMPLETED, false);
  Player::RunFor(0.5);
  EXPECT_FALSE(ball->sceneObject()->activeSelf());
  EXPECT_FALSE(ball->isFallState);
  EXPECT_TRUE(ball->Body()->isKinematic());
}

// Every wait a component starts is its own and ends with it: disposing the component before the wait
// is over means the wait's follow-up never runs.
TEST_F(PonponFaultsTest, EveryWaitEndsWithItsComponent) {
  struct Case {
    const char* wait;
    std::function<void(PonponFaultsTest&)> arrange;  // leaves the wait pending
    std::function<void(PonponFaultsTest&)> dispose;
    std::function<bool(PonponFaultsTest&)> followUpRan;
  };
  const glm::vec3 aside(-4.0f, 3.0f, 0.0f);
  const Case cases[] = {
      {"the ball's first delay",
       [&](PonponFaultsTest& t) {
         ASSERT_FALSE(t.ball->isFallState);
         ASSERT_FALSE(t.ball->IsReleasePending()) << "the first reset came already";
         t.ball->transform()->SetLocalPosition(aside);
       },
       [](PonponFaultsTest& t) { t.ball->Dispose(); },
       [&](PonponFaultsTest& t) { return t.ball->transform()->localPosition() != aside || t.ball->isFallState; }},
      {"the ball's release",
       [](PonponFaultsTest& t) {
         ASSERT_TRUE(Player::RunUntil([&] { return t.ball->IsReleasePending(); }, 2.0));
       },
       [](PonponFaultsTest& t) { t.ball->Dispose(); }, [](PonponFaultsTest& t) { return t.ball->isFallState; }},
      {"the re-bounce window",
       [](PonponFaultsTest& t) {
         t.Kick();
         ASSERT_FALSE(t.ball->canBounceAgain);
       },
       [](PonponFaultsTest& t) { t.ball->Dispose(); }, [](PonponFaultsTest& t) { return t.ball->canBounceAgain; }},
      {"the screen's opening",
       [](PonponFaultsTest& t) { ASSERT_EQ(t.view->timerUI->localScale(), glm::vec3(0.0f)); },
       [](PonponFaultsTest& t) { t.view->Dispose(); },
       [](PonponFaultsTest& t) { return t.view->timerUI->localScale() != glm::vec3(0.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wait);
    TearDown();
    SetUp();
    Load();
    c.arrange(*this);
    Platform::Log::Capture log;
    c.dispose(*this);
    Player::RunFor(1.0);
    EXPECT_FALSE(c.followUpRan(*this));
    EXPECT_EQ(log.Count(Platform::Log::Level::Error), 0);
  }
}

}  // namespace
}  // namespace PonponTesting
