/*
 * Holds the pause state and the clock, and calls the window and the player in a fixed order. The
 * tests that end the run sit between input and stepping, so the pass that ends it steps, draws and
 * counts no frame.
 */
#include "Platform/Window/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "Platform/Loop/Player.h"

namespace Platform {

WindowRunResult RunWindowed(Window& window, const WindowRunSettings& settings) {
  using clock = std::chrono::steady_clock;
  WindowRunResult result;
  // At 60 frames a second the budget is about 16.7 ms; the floor of 1 prevents a division by zero.
  const auto frameBudget = std::chrono::duration<double>(1.0 / std::max(1, settings.framesPerSecond));
  const auto start = clock::now();
  auto last = start;
  bool paused = false;
  while (true) {
    const auto frameStart = clock::now();
    const WindowInput input = window.Pump();
    if (input.closed) {
      result.closed = true;
      break;
    }
    if (input.pauseToggled) {
      paused = !paused;
      window.SetPaused(paused);
      // Pausing drops focus first and resuming restores it last, so the two sequences mirror each
      // other.
      if (paused) {
        Player::SetFocus(false);
        Player::SetPaused(true);
      } else {
        Player::SetPaused(false);
        Player::SetFocus(true);
      }
    }
    if (settings.done && settings.done()) break;
    if (settings.seconds > 0 && std::chrono::duration<double>(frameStart - start).count() >= settings.seconds) break;

    // A long stall (a debugger, a dragged window) counts as one tenth of a second, as a phone's does.
    const double delta = std::clamp(std::chrono::duration<double>(frameStart - last).count(), 1e-4, 0.1);
    // Moved on while paused as well, so the first step after resuming does not include the time
    // spent paused.
    last = frameStart;
    if (!paused) {
      Player::SetFrameDelta(static_cast<float>(delta));
      Player::Step();
    }
    window.Render();
    if (settings.afterRender) settings.afterRender(window);
    // Taken before Present, so the wait for the display is not counted.
    if (settings.frameTime) settings.frameTime(std::chrono::duration<double>(clock::now() - frameStart).count());
    window.Present();
    ++result.frames;
    const auto spent = clock::now() - frameStart;
    if (spent < frameBudget) std::this_thread::sleep_for(frameBudget - spent);
  }
  return result;
}

}  // namespace Platform
