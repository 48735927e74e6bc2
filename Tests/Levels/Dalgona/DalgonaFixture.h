#pragma once
// Loads the dalgona level through the level framework (from its data file or from changed data) and
// finds its components, for the level's tests.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Levels/Dalgona/DalgonaLevelCameraPinController.h"
#include "Levels/Dalgona/DalgonaLevelController.h"
#include "Levels/Dalgona/DalgonaLevelCountdownTimer.h"
#include "Levels/Dalgona/DalgonaLevelUIPinController.h"
#include "Levels/Dalgona/DalgonaScene.h"
#include "Levels/Dalgona/DalgonaSceneData.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Tests/Levels/LevelTest.h"
#include "Tools/Autoplay/DalgonaBot.h"

namespace DalgonaTests {

using namespace Vorn::Game::Levels::DalgonaChallange;
using Platform::Player;
using Platform::SceneLoader;
using Vorn::Autoplay::DalgonaBot;
using Vorn::Events::LevelEvents;

class DalgonaTest : public LevelTests::LevelTest {
 protected:
  static constexpr const char* kChangedScene = "DalgonaChanged";

  DalgonaTest() : LevelTest(kDalgonaSceneName, RegisterDalgonaScene) {}

  static DalgonaSceneData FileData() {
    auto data = DalgonaSceneData::Load();
    EXPECT_TRUE(data.has_value());
    return data.value_or(DalgonaSceneData{});
  }

  /// Loads the level (built from `data` when given) and runs until its components have started.
  void Load(std::optional<DalgonaSceneData> data = std::nullopt) {
    std::string scene = kDalgonaSceneName;
    if (data) {
      scene = kChangedScene;
      SceneLoader::Register(scene, [used = *data](Platform::Scene& s) { BuildDalgonaScene(s, used); });
    }
    ASSERT_NO_FATAL_FAILURE(LoadLevel(scene));
    control = Find<DalgonaLevelCameraPinController>();
    level = Find<DalgonaLevelController>();
    timer = Find<DalgonaLevelCountdownTimer>();
    pin = control ? control->dalgonaLevelUIPinController.get() : nullptr;
    ASSERT_TRUE(control && level && timer && pin);
    ASSERT_TRUE(Player::RunUntil([&] { return control->dragMovement != nullptr; }, 1.0));
  }

  /// Taps to start and steps until carving has begun.
  void StartCarving() {
    Platform::Pointer::Tap({540, 960});
    ASSERT_TRUE(Player::RunUntil([&] { return control->_isStarted && !control->_onAnim; }, 3.0));
  }

  /// Plays with the winning bot until the cracking phase takes taps.
  void CarveEverything(DalgonaBot& bot) {
    ASSERT_TRUE(Player::RunUntil(
        [&] {
          if (control->_isPhase2) {
            return !control->_onAnim && !Platform::Input::Held(0) && Platform::Pointer::Pending() == 0;
          }
          bot.FrameStep();  // the bot lets go during the move to the cracking pose
          return false;
        },
        40.0));
  }

  /// Holds the pointer and steers the needle towards `local` (needle-space x, y) for `seconds`.
  void HoldNeedleAt(glm::vec2 local, double seconds) {
    if (!Platform::Input::Held(0)) {
      Platform::Pointer::Press({540, 960});
      Player::Step();
      pressNeedle = glm::vec2(control->penTransform->localPosition());
    }
    Platform::Pointer::MoveTo(glm::vec2(540, 960) + (local - pressNeedle) * control->interDivider);
    Player::RunFor(seconds);
  }

  DalgonaLevelCameraPinController* control = nullptr;
  DalgonaLevelController* level = nullptr;
  DalgonaLevelCountdownTimer* timer = nullptr;
  DalgonaLevelUIPinController* pin = nullptr;
  glm::vec2 pressNeedle{0};
};

}  // namespace DalgonaTests
