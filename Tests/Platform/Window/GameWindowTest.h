#pragma once
// The fixture of the window tests that run the whole game in a real window: skipped without a display;
// the frame loop and the bus start empty, and the sandbox patches go with the test.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Loop/Player.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Window/Window.h"
#include "Runtime/Events/VornBus.h"

namespace WindowTests {

class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Platform::Window::DisplayAvailable()) GTEST_SKIP() << "no display";
    Platform::Player::Reset();
    Vorn::Events::VornBus::ResetForTests();
    std::string error;
    ASSERT_TRUE(window.Open({}, error)) << error;
  }
  void TearDown() override {
    Platform::Player::Reset();
    Vorn::Events::VornBus::ResetForTests();
    Platform::Sdk::Sandbox::Reset();
  }

  /// One frame as the window runs it, drawn so that the GL path runs too.
  void Frame() {
    window.Pump();
    Platform::Player::Step();
    window.Render();
    window.Present();
  }

  Platform::Window window;
};

}  // namespace WindowTests
