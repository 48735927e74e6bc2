/*
 * Gives the five-stones play tests a loaded level, direct pointers to its parts, and helpers that
 * turn widgets and world positions into screen points for the pointer. Load comes first, because
 * the other helpers go through the pointers it fills. RunToTutorial then taps start and stops in
 * the pause, and TapTutorial ends the pause so that the stone falls.
 */
#pragma once
// Loads the five-stones scene through the level framework and finds its components.

#include <gtest/gtest.h>

#include "Levels/FiveStones/FStoneBall.h"
#include "Levels/FiveStones/FStoneCamManager.h"
#include "Levels/FiveStones/FStoneGameLogic.h"
#include "Levels/FiveStones/FStoneGameManager.h"
#include "Levels/FiveStones/FStoneUIManager.h"
#include "Levels/FiveStones/FiveStonesScene.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Loop/Player.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"
#include "Platform/UI/RectTransform.h"
#include "Tests/Levels/LevelTest.h"

namespace FiveStonesTests {

using namespace Vorn::Game::Levels::FStone;
using Platform::Player;

class FiveStonesFixture : public LevelTests::LevelTest {
 protected:
  FiveStonesFixture() : LevelTest(kFiveStonesSceneName, RegisterFiveStonesScene, 7) {}

  void Load() {
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    ASSERT_TRUE(FindParts(logic, manager, ui, cams));
  }

  static glm::vec2 CentreOf(Platform::Component* widget) {
    return widget->sceneObject()->Get<Platform::UI::RectTransform>()->ScreenPosition();
  }

  void TapStart() {
    Platform::Pointer::Tap(CentreOf(ui->tapToStart.get()));
    Player::RunFor(0.1);
  }

  /// Taps start and steps until the tutorial pauses the game.
  void RunToTutorial() {
    TapStart();
    // A failed ASSERT returns from this helper only; the calling test goes on unless it checks for
    // fatal failures itself.
    ASSERT_TRUE(Player::RunUntil([&] { return ui->catchBallText->activeSelf(); }, 10.0));
    Player::RunFor(0.05);
  }

  void TapTutorial() {
    Platform::Pointer::Tap(CentreOf(ui->swipeToPlay.get()));
    Player::RunFor(0.05);
  }

  // Both flags are needed: a stone can be in play before the hand may catch it.
  bool Falling() const { return logic->marbleInAir && logic->catchPhase; }

  // Projects a point at the hand's own height and z = 0, the plane the pointer's ray is met with,
  // so a press there should bring the hand back to the same x.
  glm::vec2 ScreenOf(float x) const {
    const glm::vec3 p = cams->MainCamera()->WorldToScreenPoint({x, logic->handTransform->position().y, 0});
    return {p.x, p.y};
  }

  FStoneGameLogic* logic = nullptr;
  FStoneGameManager* manager = nullptr;
  FStoneUIManager* ui = nullptr;
  FStoneCamManager* cams = nullptr;
};

}  // namespace FiveStonesTests
