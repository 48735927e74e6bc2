/*
 * Reads and sets the screen size kept in the shared input state, so it is reset together with the
 * pointer.
 */
#include "Platform/Input/Screen.h"

#include <algorithm>

#include "Platform/Input/InputState.h"

namespace Platform {

int Screen::width() { return InputDetail::Get().screenWidth; }
int Screen::height() { return InputDetail::Get().screenHeight; }

void Screen::SetSize(int width, int height) {
  auto& s = InputDetail::Get();
  // SetSize(0, 1920) stores 1 by 1920.
  s.screenWidth = std::max(1, width);
  s.screenHeight = std::max(1, height);
}

}  // namespace Platform
