#include "Platform/Window/Overlays.h"

#include <cmath>
#include <string>

namespace Platform::WindowDetail {
namespace {

void AddText(DrawList& list, const char* object, const std::string& text, glm::vec2 centre, glm::vec2 size,
             int fontSize) {
  UiTextItem item;
  item.rect = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
  item.text = text;
  item.markup = text;
  item.fontSize = fontSize;
  item.color = Color::white();
  item.object = object;
  item.group = object;
  list.ui.push_back({std::nullopt, item});
}

// A dimmed screen with a title and one line under it; sizes are fractions of the screen height so that
// the texts read at any window size.
void AddPanel(DrawList& list, glm::vec2 screen, const char* object, const std::string& title, const std::string& line) {
  list.ui.push_back({UiRectItem{{0, 0, screen.x, screen.y}, Color(0, 0, 0, 0.6f), object, "", object}, std::nullopt});
  const float h = screen.y;
  AddText(list, object, title, {screen.x * 0.5f, h * 0.55f}, {screen.x, h * 0.08f}, static_cast<int>(h * 0.055f));
  AddText(list, object, line, {screen.x * 0.5f, h * 0.47f}, {screen.x * 0.9f, h * 0.05f}, static_cast<int>(h * 0.028f));
}

}  // namespace

void AddOverlays(DrawList& list, glm::vec2 screen, bool paused, const std::optional<Sdk::Ads::AdOnScreen>& ad) {
  if (paused) {
    AddPanel(list, screen, kPauseOverlay, "PAUSED", "Press Esc to go on");
    return;
  }
  if (ad) {
    const int seconds = static_cast<int>(std::ceil(ad->secondsLeft - 1e-6));
    AddPanel(list, screen, kAdOverlay, "AD", "The game goes on in " + std::to_string(seconds) + " s");
  }
}

}  // namespace Platform::WindowDetail
