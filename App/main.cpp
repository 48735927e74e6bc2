// vorn: runs the game headless on simulated time, then sends it to the background and quits, as a
// phone does when the player leaves.

#include <cstdio>
#include <memory>
#include <string>

#include "App/Options.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/Worker.h"
#include "Platform/Loop/Player.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Storage/FileSystem.h"
#include "Runtime/Events/BusTrace.h"
#include "Runtime/Events/VornBus.h"
#include "Scenes/SceneNames.h"
#include "Tools/Autoplay/Autoplayer.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = Vorn::App::ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "vorn: %s\n%s", error.c_str(), Vorn::App::Usage());
    return 2;
  }

  Platform::Random::Seed(options->seed);
  if (!options->dataDir.empty()) Platform::Storage::SetPersistentDataPath(options->dataDir);
  if (!options->sandbox.empty() && !Platform::Sdk::Sandbox::UseFile(options->sandbox)) {
    std::fprintf(stderr, "vorn: could not read the sandbox file %s\n", options->sandbox.c_str());
    return 2;
  }
  if (options->trace) {
    Vorn::Events::VornBus::SetTap([](const Vorn::Events::PublishRecord& record) {
      std::puts(Vorn::Events::ToTraceLine(record).c_str());
      std::fflush(stdout);
    });
  }

  Vorn::Scenes::RegisterAll();
  Platform::SceneManager::LoadScene(Vorn::Scenes::FirstScene);
  std::unique_ptr<Vorn::Autoplay::Autoplayer> autoplayer;
  if (!options->autoplay.empty()) {
    autoplayer = std::make_unique<Vorn::Autoplay::Autoplayer>(options->autoplay == "win", [](const std::string& line) {
      std::puts(line.c_str());
      std::fflush(stdout);
    });
    autoplayer->AddAllBots();
    Platform::Player::AddHook(Platform::LoopStage::Update, [&autoplayer] { autoplayer->Update(); });
  }
  Platform::Player::RunUntil([&autoplayer] { return autoplayer && autoplayer->Stuck(); }, options->seconds);

  // Leaving the app: focus goes, then the app pauses; both give the game its chance to save.
  Platform::Worker::WaitIdle();
  Platform::MainThread::Drain();
  Platform::Player::SetFocus(false);
  Platform::Player::SetPaused(true);
  Platform::Player::Quit();
  Platform::Player::Shutdown();
  return 0;
}
