#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>
#include <SDL2/SDL.h>
#include "Tests/Platform/Window/GameWindowTest.h"
#include "Tests/Platform/Window/MouseEvents.h"

#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Window/Window.h"
#include "Runtime/Events/VornBus.h"
#include "Scenes/SceneNames.h"

// A player's view of the game: tug of war played to a win by mouse clicks alone, each decided from the
// frame notes the window writes beside its screenshots (where the bar's marker and target zone were
// drawn, which texts were on screen), never from the scene.

namespace {

struct Box {
  float x = 0, y = 0, width = 0, height = 0;
  float CenterX() const { return x + width / 2; }
  bool Holds(float px, float py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
};

Box BoxOf(const nlohmann::json& r) {
  return {r.value("x", 0.0f), r.value("y", 0.0f), r.value("width", 0.0f), r.value("height", 0.0f)};
}

class WindowMousePlaysALevelTest : public WindowTests::GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    folder = std::filesystem::temp_directory_path() / ("vorn-mouse-play-" + std::to_string(SDL_GetTicks()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    GameWindowTest::TearDown();
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }

  // The notes of the frame just drawn, as the window writes them beside a screenshot.
  nlohmann::json Notes() {
    const std::string shot = (folder / "frame.png").string();
    std::string error;
    EXPECT_TRUE(window.SaveScreenshot(shot, error)) << error;
    std::ifstream in((folder / "frame.json").string());
    return nlohmann::json::parse(in, nullptr, false);
  }

  static std::optional<Box> RectOf(const nlohmann::json& notes, const std::string& object) {
    if (!notes.contains("rects")) return std::nullopt;
    for (const auto& r : notes["rects"]) {
      if (r.value("object", "") == object) return BoxOf(r);
    }
    return std::nullopt;
  }
  static bool ShowsText(const nlohmann::json& notes, const std::string& text) {
    if (!notes.contains("texts")) return false;
    for (const auto& t : notes["texts"]) {
      if (t.value("text", "") == text) return true;
    }
    return false;
  }
  // A point of the screen that no rectangle of another scene (menu, popup, strip) covers, nearest the
  // middle of its lower half, so the click lands on the level itself and on no button. A backdrop
  // over the whole screen is no button and does not count.
  static std::optional<SDL_FPoint> OpenPoint(const nlohmann::json& notes, const std::string& level) {
    const float w = notes.value("width", 0.0f), h = notes.value("height", 0.0f);
    for (int ring = 0; ring < 10; ++ring) {
      for (int side : {1, -1}) {
        const float px = w * 0.5f, py = h * (0.6f + 0.035f * static_cast<float>(ring * side));
        bool covered = false;
        for (const auto& r : notes.value("rects", nlohmann::json::array())) {
          const Box box = BoxOf(r);
          const bool backdrop = box.width >= 0.9f * w && box.height >= 0.9f * h;
          covered = covered || (r.value("scene", "") != level && !backdrop && box.Holds(px, py));
        }
        if (!covered) return SDL_FPoint{px, py};
      }
    }
    return std::nullopt;
  }

  // A left click at a point of the notes' image, through SDL's event queue as a real mouse sends it.
  void Click(const nlohmann::json& notes, SDL_FPoint at) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window.handle(), &w, &h);
    const int x = static_cast<int>(at.x * static_cast<float>(w) / notes["width"].get<float>());
    const int y = static_cast<int>(at.y * static_cast<float>(h) / notes["height"].get<float>());
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event = WindowTests::MouseEvent(window.handle(), type, {x, y});
      ASSERT_EQ(SDL_PushEvent(&event), 1);
      Frame();
    }
  }

  std::filesystem::path folder;
};

TEST_F(WindowMousePlaysALevelTest, TugOfWarIsWonByClicksReadFromTheFrameNotes) {
  Platform::Sdk::Sandbox::Patch({{"remoteConfig", {{"values", {{"level_order", "5"}}}}}});
  Vorn::Scenes::RegisterAll();
  Platform::SceneLoader::LoadScene(Vorn::Scenes::FirstScene);

  // Click whenever the marker has fallen into the left part of the target zone (or left of it): each
  // click moves it right by less than the zone's width, so it stays in the zone and the rivals are
  // dragged over. Notes are read every few frames, about as often as a person looks.
  constexpr int kLookEvery = 4;
  bool started = false, won = false, lost = false;
  int clicks = 0;
  for (int frame = 0; frame < 60 * 150 && !won && !lost; ++frame) {
    Frame();
    if (frame % kLookEvery != 0) continue;
    const nlohmann::json notes = Notes();
    ASSERT_FALSE(notes.is_discarded());
    won = ShowsText(notes, "LEVEL COMPLETED!");
    lost = ShowsText(notes, "LEVEL FAILED");
    const std::optional<Box> marker = RectOf(notes, "Icon"), zone = RectOf(notes, "TargetBar");
    if (!marker || !zone) continue;
    const bool tap = !started || marker->CenterX() < zone->CenterX() - 0.15f * zone->width;
    if (!tap) continue;
    const std::optional<SDL_FPoint> at = OpenPoint(notes, "TugOfWar");
    ASSERT_TRUE(at) << "no open point to click";
    Click(notes, *at);
    started = true;
    ++clicks;
  }
  EXPECT_TRUE(started) << "the bar and its target zone never showed";
  EXPECT_FALSE(lost) << "after " << clicks << " clicks";
  EXPECT_TRUE(won) << "after " << clicks << " clicks";
}

}  // namespace
