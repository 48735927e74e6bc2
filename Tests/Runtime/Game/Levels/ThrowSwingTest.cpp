// A throwing hand's swing: out and back over the "Throw" clip, its object and what it holds untouched.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "Platform/Animation/Animator.h"
#include "Platform/Loop/Player.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Levels/Common/BaseLayer.h"
#include "Runtime/Game/Levels/Common/ThrowSwing.h"

namespace {

using Platform::Player;
namespace Common = Vorn::Game::Levels::Common;

class ThrowSwingTest : public ::testing::Test {
 protected:
  void SetUp() override { Player::Reset(); }
  void TearDown() override { Player::Reset(); }
};

TEST_F(ThrowSwingTest, TheHandSwingsOutAndBackWhileTheThrowPlays) {
  Platform::SceneObject* hand = Platform::SceneLoader::CreateSceneObject("Hand");
  hand->transform()->SetPosition({0, 2, -0.4f});
  auto* animator = hand->AddComponent<Platform::Animator>(Common::IdleAndActionController("Throw", 1.0f, 0.6f, 0.0f));
  auto* palm = hand->AddComponent<Platform::Primitive>();
  palm->SetCenter({0, -0.3f, 0});
  Common::AddThrowSwing(animator, palm, {0, 0.15f, 0.35f});
  Player::RunFor(0.5);
  EXPECT_EQ(palm->center(), glm::vec3(0, -0.3f, 0)) << "still between throws";

  animator->Play(Platform::Animator::StringToHash("Throw"));
  Player::RunFor(0.3);  // the middle of the 0.6 s clip
  EXPECT_NEAR(palm->center().z, 0.35f, 0.02f);
  EXPECT_NEAR(palm->center().y, -0.15f, 0.02f);
  EXPECT_EQ(hand->transform()->position(), glm::vec3(0, 2, -0.4f)) << "the hand's object stays";

  Player::RunFor(0.6);  // the clip is over, back to idle
  EXPECT_EQ(palm->center(), glm::vec3(0, -0.3f, 0));
}

}  // namespace
