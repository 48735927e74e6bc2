#pragma once
// Loads the glass bridge through the level framework and gives the tests its pieces and a few moves.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Levels/Glass/GlassCameraController.h"
#include "Levels/Glass/GlassLevelEvents.h"
#include "Levels/Glass/GlassLevelView.h"
#include "Levels/Glass/GlassPlatformController.h"
#include "Levels/Glass/GlassPlayerController.h"
#include "Levels/Glass/GlassScene.h"
#include "Levels/Glass/GlassTimer.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Loop/Player.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/RectTransform.h"
#include "Tests/Levels/LevelTest.h"

namespace GlassTest {

using namespace Vorn::Game::Levels::Glass;
using Platform::Player;
using Platform::SceneLoader;
using Vorn::Events::LevelEvents;

constexpr bool L = true;
constexpr bool R = false;

class GlassLevelTest : public LevelTests::LevelTest {
 protected:
  GlassLevelTest() : LevelTest(kGlassSceneName, RegisterGlassScene) {}

  /// Loads the level and runs its start phase.
  void Load() {
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    Player::Step();
    ASSERT_NE(Bridge(), nullptr);
    ASSERT_GT(Bridge()->RowCount(), 0);
  }

  static GlassPlatformController* Bridge() { return Find<GlassPlatformController>(); }
  static GlassPlayerController* Hero() { return Find<GlassPlayerController>(); }
  static GlassLevelView* View() { return Find<GlassLevelView>(); }
  static GlassTimer* Timer() { return Find<GlassTimer>(); }
  static GlassPlatform* Tile(int row, bool left) {
    const auto& pair = Bridge()->glassPlatforms.at(row);
    return left ? pair.leftPlatform.get() : pair.rightPlatform.get();
  }
  static bool Broken(const GlassPlatform* tile) { return !tile->sceneObject()->Get<Platform::Renderer>()->enabled(); }
  static glm::vec2 ButtonCentre(bool left) {
    return Platform::UI::ScreenCenterOf(left ? View()->leftButton.get() : View()->rightButton.get());
  }

  /// Taps a jump button once it is shown (it pops in after the start); the click lands on the second frame.
  static void Tap(bool left) {
    Platform::Transform* button = (left ? View()->leftButton : View()->rightButton)->transform();
    Player::RunUntil([button] { return button->localScale().x >= 0.999f; }, 2.0);
    Platform::Pointer::Tap(ButtonCentre(left));
    Player::Step();
    Player::Step();
  }
  /// Steps until the running jump has landed.
  static bool Land() {
    return Player::RunUntil([] { return !Hero()->IsPlayerJumping(); }, 3.0);
  }
  /// Jumps along `sides`, one row each, landing every time.
  static void Walk(const std::vector<bool>& sides) {
    for (bool side : sides) {
      Tap(side);
      ASSERT_TRUE(Hero()->IsPlayerJumping());
      ASSERT_TRUE(Land());
    }
  }
  /// Steps until the clock shows less than `seconds`.
  static bool RunUntilClockBelow(float seconds) {
    return Player::RunUntil([seconds] { return Timer()->timerCount < seconds; }, 60.0);
  }
};

}  // namespace GlassTest
