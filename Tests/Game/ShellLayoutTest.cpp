// The shell's screens as the 450x800 window shows them: on each screen a player meets (a level's start
// under the menu, the settings popup, the win screen with its buttons, the fail screen), every text of the
// game scene reads at least 16 px tall and no two of them overlap; and the popups lie over the level.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/PointerDispatch.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Component/Fail/FailView.h"
#include "Runtime/Game/Component/Success/SuccessView.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/UI/Menus/MainMenu/MainMenuView.h"
#include "Tests/Game/GameHarness.h"

namespace VornTest {
namespace {

using Platform::SceneLoader;
using Vorn::Context::GameContext;
using Vorn::Context::VornContext;
using Result = Vorn::Events::LevelEvents::GameResult;
namespace UI = Platform::UI;

constexpr float kWindowHeight = 800.0f;  // the window's pixels for the canvas's 1920 units
constexpr float kCanvasHeight = 1920.0f;

struct ShownText {
  std::string name, text;
  UI::Rect rect;
  float pixels;  // its font size in window pixels
};

/// The texts of the game scene that the window draws now.
std::vector<ShownText> ShownTexts() {
  std::vector<ShownText> shown;
  for (const auto& object : SceneLoader::GetSceneByName("GameScene")->Objects()) {
    auto* text = object->Get<UI::Text>();
    auto* element = object->Get<UI::RectTransform>();
    if (!text || !element || !text->enabled() || !object->activeInHierarchy() || text->text().empty()) continue;
    const UI::Rect drawn = element->DrawnScreenRect();
    if (drawn.width <= 0.01f || drawn.height <= 0.01f || text->color().a <= 0.001f) continue;
    const float scale = drawn.height / element->ScreenRect().height;
    shown.push_back({object->name(), text->text(), drawn,
                     static_cast<float>(text->fontSize()) * scale * kWindowHeight / kCanvasHeight});
  }
  return shown;
}

bool Overlap(const UI::Rect& a, const UI::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class ShellLayoutTest : public GameTest {
 public:
  /// Waits for the first play of a launched game and finds its screens.
  void Find() {
    ASSERT_TRUE(InLevel());
    menu = SceneLoader::FindFirst<Vorn::Game::UI::Menus::MainMenu::MainMenuView>(true);
    success = SceneLoader::FindFirst<Vorn::Game::Component::Success::SuccessView>(true);
    fail = SceneLoader::FindFirst<Vorn::Game::Component::Fail::FailView>(true);
    ASSERT_TRUE(menu && success && fail);
  }
  static bool InLevel() {
    return RunUntil([] { return Level() && VornContext::CurrentContextType() == GameContext::Inlevel; });
  }

  Vorn::Game::UI::Menus::MainMenu::MainMenuView* menu = nullptr;
  Vorn::Game::Component::Success::SuccessView* success = nullptr;
  Vorn::Game::Component::Fail::FailView* fail = nullptr;
};

TEST_F(ShellLayoutTest, EveryScreensTextsReadSixteenPixelsOrMoreAndNoneOverlaps) {
  struct Screen {
    const char* name;
    std::function<void(ShellLayoutTest&)> reach;
  };
  const Screen screens[] = {
      {"a level's start under the menu", [](ShellLayoutTest&) {}},
      {"the settings popup", [](ShellLayoutTest& t) { Press(t.menu->settingBtn); }},
      {"the win screen with multiply and next",
       [](ShellLayoutTest& t) {
         Level()->Finish(Result::Success);
         ASSERT_TRUE(RunUntil([&] { return Shown(t.success->nextBtn); }));
       }},
      {"the fail screen with replay and next",
       [](ShellLayoutTest& t) {
         Level()->Finish(Result::Fail);
         ASSERT_TRUE(RunUntil([&] { return Shown(t.fail->nextBtn); }));
       }},
  };
  bool first = true;
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    if (first) {
      Launch();
    } else {
      Restart();  // a fresh game for each screen
    }
    first = false;
    Find();
    screen.reach(*this);
    const std::vector<ShownText> texts = ShownTexts();
    EXPECT_GE(texts.size(), 3u);
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_GE(texts[i].pixels, 16.0f) << texts[i].name << " \"" << texts[i].text << "\"";
      for (size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(Overlap(texts[i].rect, texts[j].rect))
            << texts[i].name << " \"" << texts[i].text << "\" and " << texts[j].name << " \"" << texts[j].text << "\"";
      }
    }
  }
}

// A level's own UI lies over the menu, but the shell's popups lie over the level's UI: with the settings
// popup open during play, a panel covering the whole screen in the level's scene takes no tap.
TEST_F(ShellLayoutTest, ThePopupsLieOverTheLevelsOwnUi) {
  Launch();
  Find();
  Press(menu->settingBtn);
  auto* panel = UI::CreateElement(*Level()->sceneObject()->scene(), "LevelPanel");
  panel->SetAnchors({0, 0}, {1, 1});
  panel->SetSizeDelta({0, 0});
  panel->sceneObject()->AddComponent<UI::Image>();
  for (const glm::vec2 at : {glm::vec2(540, 960), glm::vec2(100, 100), glm::vec2(980, 1800)}) {
    UI::Graphic* top = UI::PointerDispatch::Raycast(at);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->sceneObject()->scene()->name(), "GameScene") << top->sceneObject()->name();
  }
}

}  // namespace
}  // namespace VornTest
