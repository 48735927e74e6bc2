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
#include "Platform/Device/Haptics.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/Levels/Common/LevelScope.h"
#include "Runtime/Utils/VibrationUtils.h"
#include "Tools/Autoplay/DalgonaBot.h"
#include "Tools/Autoplay/LevelHarness.h"

namespace DalgonaTests {

using namespace Vorn::Game::Levels::DalgonaChallange;
using Platform::Player;
using Platform::SceneLoader;
using Vorn::Autoplay::DalgonaBot;
using Vorn::Autoplay::LevelHarness;
using Vorn::Events::LevelEvents;
using Vorn::Events::VornBus;

class DalgonaTest : public ::testing::Test {
 protected:
  static constexpr const char* kChangedScene = "DalgonaChanged";

  void SetUp() override {
    Player::Reset();
    Vorn::Data::DataView::Clear();
    VornBus::ResetForTests();
    Vorn::Context::VornContext::ResetForTests();
    Vorn::Utils::VibrationUtils::Reset();
    Platform::Haptics::Clear();
    RegisterDalgonaScene();
  }
  void TearDown() override {
    Vorn::Game::Levels::Common::LevelScope::SetParentScope(nullptr);
    Player::Reset();
    VornBus::ResetForTests();
    Vorn::Context::VornContext::ResetForTests();
    Vorn::Data::DataView::Clear();
    Vorn::Utils::VibrationUtils::Reset();
  }

  static DalgonaSceneData FileData() {
    auto data = DalgonaSceneData::Load();
    EXPECT_TRUE(data.has_value());
    return data.value_or(DalgonaSceneData{});
  }

  /// Loads the level (built from `data` when given) and runs until its components have started.
  void Load(LevelHarness& harness, std::optional<DalgonaSceneData> data = std::nullopt) {
    std::string scene = kDalgonaSceneName;
    if (data) {
      scene = kChangedScene;
      SceneLoader::Register(scene, [used = *data](Platform::Scene& s) { BuildDalgonaScene(s, used); });
    }
    ASSERT_TRUE(harness.Load(scene));
    control = SceneLoader::FindFirst<DalgonaLevelCameraPinController>();
    level = SceneLoader::FindFirst<DalgonaLevelController>();
    timer = SceneLoader::FindFirst<DalgonaLevelCountdownTimer>();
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

  static int Count(const LevelHarness& harness, const std::string& key, const std::string& description = {}) {
    int count = 0;
    for (const auto& r : harness.Records()) count += r.key == key && (description.empty() || r.description == description);
    return count;
  }

  DalgonaLevelCameraPinController* control = nullptr;
  DalgonaLevelController* level = nullptr;
  DalgonaLevelCountdownTimer* timer = nullptr;
  DalgonaLevelUIPinController* pin = nullptr;
  glm::vec2 pressNeedle{0};
};

}  // namespace DalgonaTests
