#pragma once
// Loads the ponpon level through the level framework for a test and finds its pieces; fabricates the
// ball's contacts with the leg and the ground.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Levels/Ponpon/PonponBall.h"
#include "Levels/Ponpon/PonponLevelview.h"
#include "Levels/Ponpon/PonponPlayerController.h"
#include "Levels/Ponpon/PonponScene.h"
#include "Levels/Ponpon/PonponTimer.h"
#include "Platform/Loop/Player.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/Levels/Common/LevelScope.h"
#include "Tools/Autoplay/LevelHarness.h"

namespace PonponTesting {

using namespace Vorn::Game::Levels::Ponpon;

constexpr const char* kHit2 = "25";   // WhichSound::Hit2 as the bus trace writes it
constexpr const char* kHitMen = "20";  // WhichSound::HitMen

inline int Count(const Vorn::Autoplay::LevelHarness& harness, const std::string& key,
                 const std::string& description = {}) {
  int count = 0;
  for (const auto& r : harness.Records()) count += r.key == key && (description.empty() || r.description == description);
  return count;
}

class PonponFixture : public ::testing::Test {
 public:
  void SetUp() override {
    Platform::Player::Reset();
    Vorn::Data::DataView::Clear();
    Vorn::Events::VornBus::ResetForTests();
    Vorn::Context::VornContext::ResetForTests();
    RegisterPonponScene();
    harness = std::make_unique<Vorn::Autoplay::LevelHarness>();
  }
  void TearDown() override {
    harness.reset();
    Vorn::Game::Levels::Common::LevelScope::SetParentScope(nullptr);
    Platform::Player::Reset();
    Vorn::Events::VornBus::ResetForTests();
    Vorn::Context::VornContext::ResetForTests();
    Vorn::Data::DataView::Clear();
  }

  /// Loads the level and steps until the input manager runs the player.
  void Load() {
    ASSERT_TRUE(harness->Load(kPonponSceneName));
    ball = Platform::SceneLoader::FindFirst<PonponBall>();
    view = Platform::SceneLoader::FindFirst<PonponLevelview>();
    player = Platform::SceneLoader::FindFirst<PonponPlayerController>();
    timer = Platform::SceneLoader::FindFirst<PonponTimer>();
    ASSERT_TRUE(ball && view && player && timer);
    ASSERT_TRUE(Platform::Player::RunUntil([&] { return player->GetDragMovement() != nullptr; }, 1.0));
    leg = player->dragObjectTransform->sceneObject()->Get<Platform::Collider>();
    Platform::Scene* scene = Platform::SceneLoader::GetSceneByName(kPonponSceneName);
    ASSERT_TRUE(scene);
    for (Platform::SceneObject* o : scene->GetRootSceneObjects()) {
      if (o->CompareTag(PonponBall::kGroundTag)) ground = o->Get<Platform::Collider>();
    }
    ASSERT_TRUE(leg && ground && ground->sceneObject()->CompareTag(PonponBall::kGroundTag));
  }

  /// The ball's contact callback, as the physics step delivers it, with `other`.
  void Touch(Platform::Collider* other) {
    Platform::Collision contact;
    contact.otherCollider = Platform::Ref<Platform::Collider>(other);
    static_cast<Platform::Component*>(ball)->OnContactBegin(contact);
  }
  void Kick() { Touch(leg); }
  void HitGround() { Touch(ground); }

  std::unique_ptr<Vorn::Autoplay::LevelHarness> harness;  // made after the resets, it taps the bus
  PonponBall* ball = nullptr;
  PonponLevelview* view = nullptr;
  PonponPlayerController* player = nullptr;
  PonponTimer* timer = nullptr;
  Platform::Collider* leg = nullptr;
  Platform::Collider* ground = nullptr;
};

}  // namespace PonponTesting
