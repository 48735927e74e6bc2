#pragma once
// Mouse events as a real mouse sends them, for the window tests to push on SDL's queue, and the window
// pixel of a point of the game screen.

#include <SDL2/SDL.h>

#include <glm/vec2.hpp>

#include "Platform/Input/Screen.h"

namespace WindowTests {

/// The window pixel (top-left origin) of a game screen point (bottom-left origin).
inline SDL_Point WindowPixel(SDL_Window* window, glm::vec2 screen) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return {static_cast<int>(screen.x / static_cast<float>(Platform::Screen::width()) * static_cast<float>(w)),
          static_cast<int>(static_cast<float>(h) -
                           screen.y / static_cast<float>(Platform::Screen::height()) * static_cast<float>(h))};
}

/// A left button press or release at `at`, or (SDL_MOUSEMOTION) a move there with the left button held.
inline SDL_Event MouseEvent(SDL_Window* window, Uint32 type, SDL_Point at) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.windowID = SDL_GetWindowID(window);
    event.motion.x = at.x;
    event.motion.y = at.y;
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.button.windowID = SDL_GetWindowID(window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = at.x;
    event.button.y = at.y;
  }
  return event;
}

}  // namespace WindowTests
