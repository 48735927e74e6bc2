// vorn: runs the game in a window when a display is there (or headless on simulated time), then sends it
// to the background and quits, as a phone does when the player leaves.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "App/DataFolder.h"
#include "App/Options.h"
#include "App/Screenshots.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/Worker.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Storage/FileSystem.h"
#include "Platform/Window/Window.h"
#include "Platform/Window/WindowLoop.h"
#include "Runtime/Events/BusTrace.h"
#include "Runtime/Events/VornBus.h"
#include "Scenes/SceneNames.h"
#include "Tools/Autoplay/Autoplayer.h"

int main(int argc, char** argv) {
  const auto parsed = Vorn::App::ParseOptions(argc, argv);
  if (!parsed.options) {
    std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  const auto& options = *parsed.options;
  // This has to come before the path is read back, so that the folder checked below is the one the
  // run will use.
  if (!options.dataDir.empty()) Platform::Storage::SetPersistentDataPath(options.dataDir);
  const std::string dataFolder = Platform::Storage::PersistentDataPath();
  if (const auto problem = Vorn::App::DataFolderProblem(dataFolder)) {
    std::fprintf(stderr, "vorn: the data folder %s cannot be used: %s\n", dataFolder.c_str(), problem->c_str());
    return 2;
  }

  // Stays null both when headless is asked for and when no window can be opened; the choice of
  // loop further down depends on that alone.
  std::unique_ptr<Platform::Window> window;
  if (!options.headless) {
    window = std::make_unique<Platform::Window>();
    std::string reason;
    if (!window->Open({}, reason)) {
      window.reset();
      // Falling back to headless is fine for a plain run, but requested screenshots could never be
      // taken, so that case ends with exit code 2.
      if (!options.screenshotDir.empty()) {
        std::fprintf(stderr, "vorn: --screenshot needs a window, and %s\n", reason.c_str());
        return 2;
      }
      Platform::Log::Info("vorn runs headless: " + reason);
    }
  }
  if (!options.screenshotDir.empty()) {
    // A failure here does not stop the run: each shot that cannot be saved logs its own error.
    std::error_code ignored;
    std::filesystem::create_directories(options.screenshotDir, ignored);
  }

  Platform::Random::Seed(options.seed);
  if (!options.sandbox.empty() && !Platform::Sdk::Sandbox::UseFile(options.sandbox)) {
    std::fprintf(stderr, "vorn: could not read the sandbox file %s\n", options.sandbox.c_str());
    return 2;
  }
  Vorn::App::Screenshots screenshots(options.screenshotDir);
  // Set before the first scene loads, so that publishes made during loading are seen too. The tap
  // holds references to locals of main, which must exist for as long as it is called.
  Vorn::Events::VornBus::SetTap([&options, &screenshots](const Vorn::Events::PublishRecord& record) {
    if (options.trace) {
      std::puts(Vorn::Events::ToTraceLine(record).c_str());
      // Flushed per line, so a program reading through a pipe gets each event as it happens.
      std::fflush(stdout);
    }
    screenshots.Observe(record);
  });

  Vorn::Scenes::RegisterAll();
  Platform::SceneLoader::LoadScene(Vorn::Scenes::FirstScene);
  // Declared outside the block because the frame hook and the stuck check both refer to this
  // pointer after the block ends.
  std::unique_ptr<Vorn::Autoplay::Autoplayer> autoplayer;
  if (!options.autoplay.empty()) {
    autoplayer = std::make_unique<Vorn::Autoplay::Autoplayer>(options.autoplay == "win", [](const std::string& line) {
      std::puts(line.c_str());
      std::fflush(stdout);
    });
    autoplayer->AddAllBots();
    Platform::Player::AddHook(Platform::LoopStage::FrameStep, [&autoplayer] { autoplayer->FrameStep(); });
  }
  // Without an autoplayer this is false, so only the time limit or the window itself ends the run.
  const auto stuck = [&autoplayer] { return autoplayer && autoplayer->Stuck(); };
  if (window) {
    Platform::WindowRunSettings run;
    run.seconds = options.seconds.value_or(0);
    run.done = stuck;
    run.afterRender = [&screenshots](Platform::Window& w) { screenshots.AfterRender(w); };
    Platform::RunWindowed(*window, run);
  } else {
    // A run with no --seconds stops after 60 simulated seconds, or sooner if the autoplayer gets
    // stuck.
    Platform::Player::RunUntil(stuck, options.seconds.value_or(60));
  }

  // Leaving the app (time up, or the window closed): focus goes, then the app pauses; both give the
  // game its chance to save.
  Platform::Worker::WaitIdle();
  // Draining follows the wait, so whatever the last worker jobs posted to the main thread is
  // handled before the game sees focus go.
  Platform::MainThread::Drain();
  Platform::Player::SetFocus(false);
  Platform::Player::SetPaused(true);
  Platform::Player::Quit();
  Platform::Player::Shutdown();
  return 0;
}
