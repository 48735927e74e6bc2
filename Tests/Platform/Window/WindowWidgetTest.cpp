/*
 * These tests put a dropdown, an input field and a toggle in a window and work them with queued
 * SDL events. Each Frame() pumps the events, steps the player, then renders and presents, so an
 * event has its effect no earlier than the next frame. Results are checked twice over: on the
 * widgets' own state, and on the notes and picture that the window's screenshot writes to a
 * temporary folder. Player and sandbox are global, so they are reset around the tests.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <nlohmann/json.hpp>

#include "Platform/Input/Screen.h"
#include "Tests/Platform/Window/MouseEvents.h"
#include "Platform/Loop/Player.h"
#include "Platform/Sdk/Ads/AdsSdk.h"
#include "Platform/Sdk/Ads/Interstitial.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/UI/Dropdown.h"
#include "Platform/UI/DropdownItem.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Toggle.h"
#include "Platform/Window/Window.h"
#include "Tests/Platform/UI/UITestSupport.h"

// Widgets in a real window (a virtual display in CI): SDL mouse, key and text events reach them the way
// a player's do, and the frame shows their state and the panels that say why the game waits.

namespace {

using namespace Platform;
using UITest::Make;

class WindowWidgetTest : public ::testing::Test {
 protected:
  // Without a display the test is skipped before anything is made. The player is reset before the
  // widgets are created, so they start in an empty world.
  void SetUp() override {
    if (!Window::DisplayAvailable()) GTEST_SKIP() << "no display";
    Player::Reset();
    std::string error;
    ASSERT_TRUE(window.Open({}, error)) << error;
    dropdown = Make<UI::Dropdown>("Dropdown", {540, 1500}, {400, 90});
    dropdown->AddOptions({"English", "Turkish", "French"});
    field = Make<UI::InputField>("Field", {540, 1000}, {400, 90});
    field->SetTextWithoutNotify("6");
    toggle = Make<UI::Toggle>("Toggle", {540, 600}, {90, 90});
  }
  void TearDown() override {
    Player::Reset();
    // Drops settings such as the ad delays below, which would otherwise carry over into the next
    // test.
    Sdk::Sandbox::Reset();
  }

  // The input is handed back because pauseToggled belongs to this one pump; a test must read it
  // from the frame that took the key.
  WindowInput Frame() {
    const WindowInput input = window.Pump();
    Player::Step();
    window.Render();
    window.Present();
    return input;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  SDL_Point WindowPixel(glm::vec2 screen) { return WindowTests::WindowPixel(window.handle(), screen); }
  // Press and release go in separate frames, and one more frame lets the result of the release be
  // drawn before a screenshot.
  void Click(const Component* widget) {
    const SDL_Point at = WindowPixel(UI::ScreenCenterOf(widget));
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event = WindowTests::MouseEvent(window.handle(), type, at);
      ASSERT_EQ(SDL_PushEvent(&event), 1);
      Frame();
    }
    Frame();
  }
  void Key(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(window.handle());
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  void Typed(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(window.handle());
    // The event starts zeroed and the last byte is never written, so the text stays terminated
    // even when it is cut to fit.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }

  // The frame's notes and its picture, written by the window's screenshot.
  nlohmann::json Shot(const std::string& name, SDL_Surface** picture = nullptr) {
    // The folder is shared and kept between runs; a shot of the same name replaces the older one.
    // When a picture is asked for, the caller owns the surface and must free it.
    const auto dir = std::filesystem::temp_directory_path() / "vorn-window-widgets";
    std::filesystem::create_directories(dir);
    const std::string png = (dir / (name + ".png")).string();
    std::string error;
    EXPECT_TRUE(window.SaveScreenshot(png, error)) << error;
    if (picture) *picture = IMG_Load(png.c_str());
    return nlohmann::json::parse(std::ifstream((dir / (name + ".json")).string()));
  }
  static bool HasText(const nlohmann::json& notes, const std::string& text) {
    for (const auto& t : notes["texts"]) {
      if (t["text"] == text) return true;
    }
    return false;
  }

  Window window;
  UI::Dropdown* dropdown = nullptr;
  UI::InputField* field = nullptr;
  UI::Toggle* toggle = nullptr;
};

TEST_F(WindowWidgetTest, TheMousePicksFromTheDrawnListAndTogglesTheSwitch) {
  Click(dropdown);
  ASSERT_NE(dropdown->list(), nullptr);
  const nlohmann::json open = Shot("dropdown-open");
  EXPECT_TRUE(HasText(open, "Turkish")) << "the open list is drawn";
  EXPECT_TRUE(HasText(open, "French"));
  // Children follow the order of AddOptions, counted from 0: English 0, Turkish 1, French 2. The
  // same index is the value expected after the pick.
  const Transform* french = dropdown->list()->transform()->Children().at(2);
  Click(french->sceneObject()->Get<UI::DropdownItem>());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(dropdown->list(), nullptr);
  const nlohmann::json closed = Shot("dropdown-closed");
  EXPECT_FALSE(HasText(closed, "Turkish"));
  // The closed dropdown draws its choice and a small down arrow as one text, so the whole string
  // must match.
  EXPECT_TRUE(HasText(closed, "French  \u25BE"));

  EXPECT_TRUE(HasText(closed, "\u2713"));
  Click(toggle);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(HasText(Shot("toggle-off"), "\u2713"));
}

TEST_F(WindowWidgetTest, KeysTypeIntoTheClickedFieldAndEscapeCancelsWithoutPausing) {
  Typed("9");  // no field is being edited: nothing takes it
  Frames(2);
  EXPECT_EQ(field->text(), "6");

  Click(field);
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(SDL_IsTextInputActive());
  Key(SDLK_BACKSPACE);
  Typed("12");
  Frames(2);
  EXPECT_EQ(field->text(), "12");
  EXPECT_TRUE(HasText(Shot("typing"), "12|"));
  // Return ends the edit and keeps "12", which becomes the text that the later Escape goes back
  // to.
  Key(SDLK_RETURN);
  Frames(2);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(SDL_IsTextInputActive());

  Click(field);
  Typed("3");
  Frames(2);
  // The new edit goes on after the kept text: "12" and "3" give "123".
  EXPECT_EQ(field->text(), "123");
  Key(SDLK_ESCAPE);
  // The same key has two meanings, decided by whether a field is being edited when the window
  // pumps it.
  EXPECT_FALSE(Frame().pauseToggled) << "the edit takes the Escape";
  Frame();
  EXPECT_EQ(field->text(), "12");
  EXPECT_FALSE(field->isFocused());
  Key(SDLK_ESCAPE);
  EXPECT_TRUE(Frame().pauseToggled) << "with no edit going on Escape pauses";
}

TEST_F(WindowWidgetTest, ThePausedPanelIsDrawnInReadableText) {
  window.SetPaused(true);
  Frame();
  SDL_Surface* picture = nullptr;
  const nlohmann::json notes = Shot("paused", &picture);
  ASSERT_TRUE(HasText(notes, "PAUSED"));
  ASSERT_NE(picture, nullptr);
  // The title's glyphs are drawn: white pixels inside its rectangle, over the dimmed frame.
  int white = 0;
  for (const auto& t : notes["texts"]) {
    if (t["text"] != "PAUSED") continue;
    // On a little-endian machine this format lays the bytes out as red, green, blue, alpha, so
    // p[0] to p[2] below are the colours.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ABGR8888, 0);
    for (int y = t["y"].get<int>(); y < t["y"].get<int>() + t["height"].get<int>(); ++y) {
      for (int x = t["x"].get<int>(); x < t["x"].get<int>() + t["width"].get<int>(); ++x) {
        // Rows are stepped by the pitch, since a surface may pad them beyond width times 4 bytes.
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        if (p[0] > 230 && p[1] > 230 && p[2] > 230) ++white;
      }
    }
    SDL_FreeSurface(rgba);
  }
  SDL_FreeSurface(picture);
  EXPECT_GT(white, 200);

  // A click on the paused screen is not kept for later: the game goes on as it was left.
  Click(toggle);
  window.SetPaused(false);
  // Gives a click held back during the pause the chance to arrive; the toggle must still be on
  // afterwards.
  Frames(3);
  EXPECT_FALSE(HasText(Shot("resumed"), "PAUSED"));
  EXPECT_TRUE(toggle->isOn());
}

TEST_F(WindowWidgetTest, AnAdStandInThatHoldsTheGameShowsItsCountdown) {
  Sdk::Sandbox::Set({{"ads", {{"initializeDelay", 0}, {"interstitial", {{"loadDelay", 0}, {"showSeconds", 5.0}}}}}});
  Sdk::Ads::AdsSdk::InitializeSdk();
  ASSERT_TRUE(Player::RunUntil([] { return Sdk::Ads::AdsSdk::IsInitialized(); }, 5));
  Sdk::Ads::Interstitial::Load("unit");
  ASSERT_TRUE(Player::RunUntil([] { return Sdk::Ads::Interstitial::IsReady("unit"); }, 5));
  Sdk::Ads::Interstitial::Show("unit");
  // From here each frame is worth half a second. The first shows 5 s, four more take off 2 s and
  // show 3 s, and another eight add 4 s, which passes the end of the 5 second ad.
  Player::SetFrameDelta(0.5f);
  Frame();
  EXPECT_TRUE(HasText(Shot("ad"), "The game goes on in 5 s"));
  Frames(4);
  EXPECT_TRUE(HasText(Shot("ad-later"), "The game goes on in 3 s"));
  Frames(8);
  EXPECT_FALSE(HasText(Shot("ad-closed"), "AD")) << "the panel goes with the ad";
}

}  // namespace
