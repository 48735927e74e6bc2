// The window's cost of drawing screen texts: a menu of 48 captioned buttons and 8 texts that change at
// every frame (clocks, counters), drawn and shown unpaced in a real window (a virtual display when there
// is none: run it under xvfb-run). Prints the median, mean and 99th percentile of a frame's drawing
// (gathering and drawing until the GPU is done; stepping and showing the frame are left out).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/Bench/bench_WindowTextBench [frames]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/Window/Gl.h"
#include "Platform/Window/Window.h"

namespace UI = Platform::UI;

namespace {

UI::Text* Caption(const std::string& name, glm::vec2 at, glm::vec2 size, const std::string& text) {
  auto* rect = UI::CreateElement(name);
  rect->SetSizeDelta(size);
  rect->SetScreenPosition(at);
  rect->sceneObject()->AddComponent<UI::Image>()->SetColor({0.9f, 0.9f, 0.95f, 1});
  auto* labelRect = UI::CreateElement(name + "Text", rect);
  labelRect->SetSizeDelta(size);
  labelRect->SetScreenPosition(at);
  auto* label = labelRect->sceneObject()->AddComponent<UI::Text>();
  label->SetText(text);
  label->SetFontSize(44);
  return label;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 1200;
  Platform::Player::Reset();
  Platform::Window window;
  std::string error;
  if (!window.Open({}, error)) {
    std::fprintf(stderr, "no window: %s\n", error.c_str());
    return 1;
  }
  for (int i = 0; i < 48; ++i) {
    const glm::vec2 at{140.0f + 270.0f * static_cast<float>(i % 4), 1800.0f - 120.0f * static_cast<float>(i / 4)};
    Caption("Button" + std::to_string(i), at, {250, 100}, "LEVEL " + std::to_string(i + 1));
  }
  std::vector<UI::Text*> clocks;
  for (int i = 0; i < 8; ++i) {
    clocks.push_back(Caption("Clock" + std::to_string(i), {140.0f + 270.0f * static_cast<float>(i % 4), 200.0f + 120.0f * static_cast<float>(i / 4)},
                             {250, 100}, ""));
  }
  std::vector<double> times;
  for (int f = 0; f < frames; ++f) {
    for (size_t i = 0; i < clocks.size(); ++i) {
      const int hundredths = (f * 7 + static_cast<int>(i) * 13) % 6000;
      char text[16];
      std::snprintf(text, sizeof text, "%02d:%02d", hundredths / 100, hundredths % 100);
      clocks[i]->SetText(text);
    }
    window.Pump();
    Platform::Player::Step();
    const auto start = std::chrono::steady_clock::now();
    window.Render();
    glFinish();  // the drawing itself, not only its submission
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    window.Present();
  }
  std::sort(times.begin(), times.end());
  double sum = 0;
  for (double t : times) sum += t;
  std::printf("%-20s %8s %10s %10s %10s\n", "scene", "frames", "median ms", "mean ms", "p99 ms");
  std::printf("%-20s %8d %10.2f %10.2f %10.2f\n", "menu texts", frames, times[times.size() / 2],
              sum / static_cast<double>(frames), times[static_cast<size_t>(0.99 * static_cast<double>(frames - 1))]);
  Platform::Player::Reset();
  return 0;
}
