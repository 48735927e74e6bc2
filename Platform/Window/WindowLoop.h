#pragma once
// Drives Platform::Player from a window on real time: each frame the window's input is applied, one
// frame of the measured real delta is stepped (fixed steps are unchanged), the scenes are drawn and the
// frame is shown, paced to the display (and to 60 frames a second where it does not wait). Escape
// pauses and resumes the app as a phone's background does; closing the window ends the run.

#include <functional>

#include "Platform/Window/Window.h"

namespace Platform {

struct WindowRunSettings {
  double seconds = 0;                         // real seconds to run; 0 or less: until the window closes
  std::function<bool()> done;                 // ends the run when it holds
  std::function<void(Window&)> afterRender;   // after each frame is drawn, before it is shown
  std::function<void(double)> frameTime;      // seconds spent stepping and drawing each frame
  int framesPerSecond = 60;
};

struct WindowRunResult {
  bool closed = false;  // the player closed the window
  long frames = 0;
};

WindowRunResult RunWindowed(Window& window, const WindowRunSettings& settings);

}  // namespace Platform
