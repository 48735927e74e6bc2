// The developer panel in a real window (a virtual display in CI): worked by SDL mouse clicks and typed
// keys only, as a tester works it.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <SDL2/SDL.h>

#include "DevPanel/Component/Cheat/CheatView.h"
#include "Platform/Input/Screen.h"
#include "Tests/Platform/Window/MouseEvents.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/DropdownItem.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/Window/Window.h"
#include "Runtime/Data/DataView.h"
#include "Tests/Game/GameHarness.h"

namespace VornTest {
namespace {

using Vorn::Data::DataView;
using Vorn::Game::Component::Cheat::CheatView;

// Feeds SDL events through the window's own queue, so the path from the system event to the saved
// value is covered.
class CheatPanelWindowTest : public GameTest {
 protected:
  // Without a display the skip returns from here and the test body does not run.
  void SetUp() override {
    if (!Platform::Window::DisplayAvailable()) GTEST_SKIP() << "no display";
    GameTest::SetUp();
    std::string error;
    ASSERT_TRUE(window.Open({}, error)) << error;
    Launch();
    // Waits for the first level load as well as the panel, so that start-up is over before the
    // first click.
    ASSERT_TRUE(RunUntil([&] { return View() != nullptr && std::find(journal.begin(), journal.end(), "level load") != journal.end(); }));
  }

  static CheatView* View() { return Platform::SceneLoader::FindFirst<CheatView>(true); }

  // Pumping comes before the step so that queued events are handled in this same frame, and
  // drawing comes last to show their effect.
  void Frame() {
    window.Pump();
    Platform::Player::Step();
    window.Render();
    window.Present();
  }
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  // Press and release get a frame each, as separate states of the mouse; the extra frame lets the
  // result settle.
  void Click(const Platform::Component* widget) {
    const SDL_Point at = WindowTests::WindowPixel(window.handle(), Platform::UI::ScreenCenterOf(widget));
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      Push(WindowTests::MouseEvent(window.handle(), type, at));
      Frame();
    }
    Frame();
  }
  // Sends the press alone, without a release.
  void Key(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.state = SDL_PRESSED;
    Push(event);
    Frame();
  }
  void Typed(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event is zeroed and the copy stops one byte short, so the text stays terminated.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    Push(event);
    Frame();
  }

  Platform::Window window;
};

// The field starts at "1"; replacing it with "3" stores level 2, as levels count from 0.
TEST_F(CheatPanelWindowTest, LanguageLevelAndAdsChangeByMouseAndKeyboard) {
  auto* opener = View()->transform()->parent()->Find("CheatPanelButton");
  ASSERT_NE(opener, nullptr);
  Click(opener->sceneObject()->Get<Platform::UI::Button>());
  ASSERT_TRUE(View()->sceneObject()->activeInHierarchy());

  auto* languages = View()->languageDrp->dropDown.get();
  Click(languages);
  ASSERT_NE(languages->list(), nullptr);
  // Entry 5 of the open list is language 5, whose caption is Korean.
  Click(languages->list()->transform()->Children().at(5)->sceneObject()->Get<Platform::UI::DropdownItem>());
  EXPECT_EQ(DataView::Data().Language, 5);
  EXPECT_EQ(languages->captionText(), "Korean");

  auto* field = View()->levelInputFld->field.get();
  EXPECT_EQ(field->text(), "1");
  Click(field);
  ASSERT_TRUE(field->isFocused());
  Key(SDLK_BACKSPACE);
  Typed("3");
  Key(SDLK_RETURN);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(DataView::Data().CurrentLevel, 2);

  auto* ads = View()->adToggle->toogle.get();
  ASSERT_TRUE(ads->isOn());
  Click(ads);
  EXPECT_FALSE(ads->isOn());
  EXPECT_FALSE(DataView::Data().IsAdActive);
}

}  // namespace
}  // namespace VornTest
