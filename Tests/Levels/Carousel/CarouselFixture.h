/*
 * Gives the carousel tests a loaded level, a way to start it and short handles to its parts. A
 * test calls Load first, then either Start or a bot sets the ride going. The handles look their
 * object up on every call, and all but UI and Level itself go through the level controller's
 * instance, so they must not be used before Load or after an unload.
 */
#pragma once
// Loads the carousel through the level framework and gives the tests its pieces.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Levels/Carousel/CarouselCameraController.h"
#include "Levels/Carousel/CarouselExCharController.h"
#include "Levels/Carousel/CarouselLevelController.h"
#include "Levels/Carousel/CarouselLevelEvents.h"
#include "Levels/Carousel/CarouselPlayerController.h"
#include "Levels/Carousel/CarouselScene.h"
#include "Levels/Carousel/CarouselUIController.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneLoader.h"
#include "Runtime/Events/VornBus.h"
#include "Tests/Levels/LevelTest.h"
#include "Tools/Autoplay/CarouselBot.h"

namespace CarouselTest {

using namespace Vorn::Game::Levels::Carousel;
using Platform::Player;
using Platform::SceneLoader;
using Vorn::Autoplay::CarouselBot;
using Vorn::Events::LevelEvents;
using Vorn::Events::VornBus;
namespace Log = Platform::Log;

class CarouselLevelTest : public LevelTests::LevelTest {
 protected:
  CarouselLevelTest() : LevelTest(kCarouselSceneName, RegisterCarouselScene, 11) {}

  void Load(uint32_t seed = 11) {
    // Seeding comes before loading, so random draws made while the scene is built repeat for the
    // same seed.
    Platform::Random::Seed(seed);
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    Player::Step();
    ASSERT_NE(Level(), nullptr);
    ASSERT_EQ(Level()->exCharControllers.size(), 25u);
  }

  /// Taps to start and steps through the intro until the colours are dealt.
  void Start() {
    Platform::Pointer::Tap({540.0f, 1000.0f});
    // Three seconds leave ample room for the camera's turn between the tap and the start.
    ASSERT_TRUE(Player::RunUntil([] { return Hero()->IsStarted(); }, 3.0));
  }

  static CarouselLevelController* Level() { return CarouselLevelController::Instance(); }
  static CarouselPlayerController* Hero() { return Level()->playerController.get(); }
  static CarouselCameraController* Camera() { return Level()->cameraController.get(); }
  static CarouselUIController* UI() { return Find<CarouselUIController>(); }
  static CarouselExCharController* Person(int k) { return Level()->exCharControllers.at(k).get(); }
};

}  // namespace CarouselTest
