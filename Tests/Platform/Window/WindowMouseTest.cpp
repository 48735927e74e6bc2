/*
 * Two tests drive the running game with SDL mouse events put on SDL's own queue, then look at what
 * the game did. The fixture taps the event bus and keeps the context changes it sees, so a test
 * can wait for a context such as Inlevel or MainMenu instead of guessing a frame count. Queued
 * events take effect when a later Frame() runs, which is why presses, moves and releases are
 * spread over frames. Points are given in game screen units and turned into window pixels just
 * before they are sent.
 */
#include <gtest/gtest.h>

#include <any>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "Platform/Input/Screen.h"
#include "Tests/Platform/Window/GameWindowTest.h"
#include "Tests/Platform/Window/MouseEvents.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/Transform.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/Window/Window.h"
#include "Runtime/Events/ContextEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/GameContext.h"
#include "Scenes/SceneNames.h"
#include "Tools/Autoplay/RedGreenBot.h"
#include "Levels/Carousel/CarouselCameraController.h"
#include "Levels/Carousel/CarouselLevelController.h"
#include "Levels/Carousel/CarouselPlayerController.h"
#include "Platform/Render/Camera.h"

// The real game in a real window (a virtual display in CI): SDL mouse events reach the game through the
// window's pointer, as a player's clicks and drags do.

namespace {

using Vorn::Context::GameContext;

class WindowMouseTest : public WindowTests::GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The tap sees records of other events too, so the key is compared first. The pointer form of
    // any_cast gives null on another payload type instead of throwing, and such a record is passed
    // over.
    Vorn::Events::VornBus::SetTap([this](const Vorn::Events::PublishRecord& record) {
      if (record.key != Vorn::Events::ContextEvents::ON_CONTEXT_CHANGE.key || !record.payload) return;
      if (const auto* context = std::any_cast<GameContext>(record.payload)) contexts.push_back(*context);
    });
  }
  // The condition is tested before each frame and once more after the last one, so a change made
  // by frame number limit still counts. With a limit of 0 it is tested once and no frame runs.
  bool FramesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  bool Saw(GameContext context) const { return std::find(contexts.begin(), contexts.end(), context) != contexts.end(); }

  // Window pixel of a game screen point (the inverse of Window::ToScreen).
  SDL_Point WindowPixel(glm::vec2 screen) { return WindowTests::WindowPixel(window.handle(), screen); }
  // This puts the event on the queue and runs no frame; the caller must call Frame() for the game
  // to get it.
  void Mouse(Uint32 type, SDL_Point at) {
    SDL_Event event = WindowTests::MouseEvent(window.handle(), type, at);
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }

  std::vector<GameContext> contexts;
};

Platform::UI::Button* FailNextButton() {
  for (Platform::Scene* scene : Platform::SceneLoader::Loaded()) {
    for (Platform::SceneObject* root : scene->GetRootSceneObjects()) {
      if (auto* found = root->transform()->Find("Popups/FailPopup/NextButton")) {
        auto* button = found->sceneObject()->Get<Platform::UI::Button>();
        // A popup that exists but is still hidden does not count, so waiting for a non-null result
        // means waiting until the button shows.
        if (button && button->sceneObject()->activeInHierarchy()) return button;
      }
    }
  }
  return nullptr;
}

TEST_F(WindowMouseTest, AClickOnTheResultScreensNextButtonReachesTheGame) {
  Vorn::Scenes::RegisterAll();
  Platform::SceneLoader::LoadScene(Vorn::Scenes::FirstScene);
  // The first level's bot plays it to a loss; then the fail screen waits for the player.
  Vorn::Autoplay::RedGreenBot loser(false);
  // Stops at the first Fail context, or after 7200 frames; the wait below then decides whether the
  // loss came.
  for (int i = 0; i < 60 * 120 && !Saw(GameContext::Fail); ++i) {
    loser.FrameStep();
    Frame();
  }
  ASSERT_TRUE(FramesUntil([] { return FailNextButton() != nullptr; }, 60 * 20));
  // The condition is never true, so this runs exactly 90 frames.
  FramesUntil([] { return false; }, 90);  // the popup settles
  Platform::UI::Button* next = FailNextButton();
  ASSERT_NE(next, nullptr);
  // Forget the contexts seen on the way here, or a MainMenu from before the click would satisfy
  // the last check.
  contexts.clear();
  const SDL_Point at = WindowPixel(Platform::UI::ScreenCenterOf(next));
  Mouse(SDL_MOUSEMOTION, at);
  Mouse(SDL_MOUSEBUTTONDOWN, at);
  Frame();
  Mouse(SDL_MOUSEBUTTONUP, at);
  EXPECT_TRUE(FramesUntil([this] { return Saw(GameContext::MainMenu); }, 60 * 20));
}

TEST_F(WindowMouseTest, ADragOnTheCarouselsStickRunsThePlayer) {
  using Vorn::Game::Levels::Carousel::CarouselLevelController;
  Platform::Sdk::Sandbox::Patch({{"remoteConfig", {{"values", {{"level_order", "9"}}}}}});
  Vorn::Scenes::RegisterAll();
  Platform::SceneLoader::LoadScene(Vorn::Scenes::FirstScene);
  auto level = [] { return CarouselLevelController::Instance(); };
  // The order matters: the instance may still be null while the scene loads, and && stops before
  // it is used.
  ASSERT_TRUE(FramesUntil([&] { return level() && level()->cameraController && Saw(GameContext::Inlevel); }, 60 * 30));

  // A click starts the round; then the stick shows and a drag runs the player.
  const SDL_Point start = WindowPixel({540, 1000});
  Mouse(SDL_MOUSEBUTTONDOWN, start);
  Frame();
  Mouse(SDL_MOUSEBUTTONUP, start);
  ASSERT_TRUE(FramesUntil([&] {
    const auto* player = level()->playerController.get();
    const auto* stick = level()->joyStickObj.get();
    return player && player->IsStarted() && stick && stick->activeInHierarchy();
  }, 60 * 10));
  const glm::vec3 before = level()->playerController->transform()->position();
  const SDL_Point base = WindowPixel({540, 600});
  Mouse(SDL_MOUSEBUTTONDOWN, base);
  Frame();
  for (int i = 1; i <= 30; ++i) {
    // Each step moves 7 units right, so the 30th is at 540 + 210 = 750, where the button is
    // released below.
    Mouse(SDL_MOUSEMOTION, WindowPixel({540.0f + 7.0f * static_cast<float>(i), 600}));
    Frame();
  }
  const glm::vec3 after = level()->playerController->transform()->position();
  Mouse(SDL_MOUSEBUTTONUP, WindowPixel({750, 600}));
  Frame();
  // Screen right is world +x on the carousel.
  EXPECT_GT(after.x - before.x, 0.2f) << "from " << before.x << " to " << after.x;
}

}  // namespace
