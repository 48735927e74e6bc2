// Leaving the program with a level scene still loaded: the scenes must be torn down while the bus and
// the other process-wide state still exist, on every way out.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Scenes/SceneNames.h"
#include "Tools/Autoplay/LevelHarness.h"

namespace {

// Runs `body` in a child process and returns how it ended: its exit code, or 128 + the signal.
int InChild(const std::function<void()>& body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    alarm(60);  // a hang ends the child too
    body();
    std::_Exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void LoadLevelsAndLeave(const std::function<void()>& leave) {
  Platform::Player::Reset();
  Vorn::Events::VornBus::ResetForTests();
  Vorn::Context::VornContext::ResetForTests();
  Vorn::Data::DataView::Clear();
  Vorn::Scenes::RegisterAll();
  // Kept alive to the end, as a test's or the game's own objects are when the program leaves.
  static Vorn::Autoplay::LevelHarness* harness = new Vorn::Autoplay::LevelHarness();
  for (int i = 0; i < 3; ++i) {
    if (i > 0 && !harness->Unload()) std::_Exit(3);
    if (!harness->Load("RedGreenLight")) std::_Exit(4);
    Platform::Player::RunFor(0.5);
  }
  leave();
}

// In a fresh child the scene store is made before the bus, so static destruction would take the bus
// first and the scenes' components would then unsubscribe from freed tables.
TEST(ExitTest, ExitingWithALevelSceneLoadedEndsCleanly) {
  const struct {
    const char* name;
    std::function<void()> leave;
  } ways[] = {
      {"exit with the level loaded", [] { std::exit(0); }},
      {"quit then exit", [] {
         Platform::Player::Quit();
         std::exit(0);
       }},
      {"the app's way: quit, shut down, exit", [] {
         Platform::Player::Quit();
         Platform::Player::Shutdown();
         std::exit(Platform::SceneLoader::sceneCount() == 0 ? 0 : 5);
       }},
      {"shut down with the level loaded", [] {
         Platform::Player::Shutdown();
         std::exit(Platform::SceneLoader::sceneCount() == 0 ? 0 : 5);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    EXPECT_EQ(InChild([&] { LoadLevelsAndLeave(way.leave); }), 0);
  }
}

}  // namespace
