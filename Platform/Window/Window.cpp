/*
 * Owns the SDL window and its OpenGL context, and carries input one way and frames the other. Pump
 * drains the SDL events into the pointer and the edited text field, and hands closing and pausing
 * back to its caller. Render gathers a draw list, keeps it and draws it to the back buffer.
 * SaveScreenshot reads that buffer and describes the kept list, so it belongs after Render and
 * before Present, since a swap leaves the back buffer's content undefined.
 */
#include "Platform/Window/Window.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "Platform/Window/Gl.h"

#include "Platform/Input/Pointer.h"
#include "Platform/Input/Screen.h"
#include "Platform/Log/Log.h"
#include "Platform/UI/TextEntry.h"
#include "Platform/Window/FrameNotes.h"
#include "Platform/Window/GlDrawer.h"
#include "Platform/Window/GlyphAtlas.h"
#include "Platform/Window/Overlays.h"

namespace Platform {

Window::Window() = default;

// The drawer goes first, while the context its OpenGL work depends on still exists; the context
// goes before its window. Quitting video pairs with the init in Open, so it happens only if a
// window was made.
Window::~Window() {
  drawer.reset();
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  if (window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL counts subsystem inits, so this matched pair leaves video running for a window that is
// already open.
bool Window::DisplayAvailable() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const bool any = SDL_GetNumVideoDisplays() > 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return any;
}

bool Window::Open(const WindowSettings& settings, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return false;
  }
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const int height = std::max(100, settings.height);
  // For a 1080 by 1920 game screen, a height of 800 gives a width of 800 * 1080 / 1920 = 450.
  // Working in double keeps the fraction until the rounding.
  const int width = std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * Screen::width() / Screen::height())));
  window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  if (!window) {
    error = std::string("the window could not be made: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    // Each step taken so far is undone here, and the null pointer keeps isOpen false and stops the
    // destructor from destroying the window and quitting video again.
    SDL_DestroyWindow(window);
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // Asks the swap to wait for the display. The result is ignored: where the driver refuses, the
  // window still opens.
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();  // on by default; FollowTextInput turns it on for an edited field
  // Creating the context also made it current, which the drawer's OpenGL calls need.
  drawer = std::make_unique<WindowDetail::GlDrawer>();
  std::string warning;
  const std::string font = settings.fontPath.empty() ? WindowDetail::GlyphAtlas::FindFont() : settings.fontPath;
  if (!drawer->Init(font, warning)) {
    error = "the window's shaders failed: " + warning;
    return false;
  }
  // Init can succeed and still leave a warning; that is logged and the window opens all the same.
  if (!warning.empty()) Log::Warning(warning);
  return true;
}

glm::ivec2 Window::DrawableSize() const {
  int w = 0, h = 0;
  if (window) SDL_GL_GetDrawableSize(window, &w, &h);
  return {w, h};
}

// Mouse events come in window units, which can differ from drawable pixels on a dense display,
// hence SDL_GetWindowSize here. The half pixel aims at the pixel's centre. With a 450 by 800
// window on a 1080 by 1920 screen the scale is 2.4, so the top-left pixel (0, 0) maps to (1.2,
// 1918.8).
glm::vec2 Window::ToScreen(int windowX, int windowY) const {
  int w = 1, h = 1;
  if (window) SDL_GetWindowSize(window, &w, &h);
  const float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, w));
  const float sy = static_cast<float>(Screen::height()) / static_cast<float>(std::max(1, h));
  return {(static_cast<float>(windowX) + 0.5f) * sx, (static_cast<float>(h - windowY) - 0.5f) * sy};
}

// Moves between presses are merged: the pointer only needs where the mouse is at each frame.
void Window::QueueMove(glm::vec2 screenPoint) { pendingMove = screenPoint; }

// Clearing the move after use means a frame without mouse motion sends none.
void Window::FlushMove() {
  if (pendingMove) Pointer::MoveTo(*pendingMove);
  pendingMove.reset();
}

// While an input field is being edited the keyboard is its own: Escape cancels the edit rather than
// pausing the game. The field's focus is as the last frame left it.
void Window::Key(int key, bool repeat, WindowInput& input) {
  if (UI::TextEntry::Focused()) {
    // Tested before the repeat check so that holding Backspace goes on deleting, while Return and
    // Escape act once per key press.
    if (key == SDLK_BACKSPACE) UI::TextEntry::Press(UI::EditKey::Backspace);
    if (repeat) return;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) UI::TextEntry::Press(UI::EditKey::Return);
    if (key == SDLK_ESCAPE) UI::TextEntry::Press(UI::EditKey::Escape);
    return;
  }
  if (key == SDLK_ESCAPE && !repeat) input.pauseToggled = true;
}

// The system's text input (and any on-screen keyboard) is on only while a field is being edited.
void Window::FollowTextInput() {
  const bool wanted = UI::TextEntry::Focused() != nullptr;
  // SDL is called only when the state changes. The flag starts false, which matches Open having
  // stopped text input.
  if (wanted == textInput) return;
  textInput = wanted;
  if (wanted) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

// A paused game or a full-screen ad takes no presses: the panel over the frame is all there is to
// touch, so nothing queues up for the game to receive when it goes on. A press already held is
// released as usual.
bool Window::Held() const { return paused || Sdk::Ads::AdsSdk::Showing().has_value(); }

WindowInput Window::Pump() {
  WindowInput input;
  FollowTextInput();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: input.closed = true; break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) input.closed = true;
        break;
      case SDL_KEYDOWN: Key(event.key.keysym.sym, event.key.repeat != 0, input); break;
      case SDL_TEXTINPUT:
        if (UI::TextEntry::Focused()) UI::TextEntry::Type(event.text.text);
        break;
      case SDL_MOUSEBUTTONDOWN:
        // buttonDown is set only for a press that was delivered, so a press refused while held has
        // its release ignored too.
        if (event.button.button == SDL_BUTTON_LEFT && !buttonDown && !Held()) {
          // The press carries its own position. An older move left pending would be flushed after
          // it and pull the pointer back.
          pendingMove.reset();
          buttonDown = true;
          Pointer::Press(ToScreen(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && buttonDown) {
          // The last move is delivered before the release, so the pointer lets go where the mouse
          // button came up.
          QueueMove(ToScreen(event.button.x, event.button.y));
          FlushMove();
          buttonDown = false;
          Pointer::Release();
        }
        break;
      case SDL_MOUSEMOTION: QueueMove(ToScreen(event.motion.x, event.motion.y)); break;
      default: break;
    }
  }
  FlushMove();
  return input;
}

void Window::Render() {
  if (!window) return;
  lastFrame = std::make_unique<WindowDetail::DrawList>(WindowDetail::Gather());
  const glm::vec2 screen(Screen::width(), Screen::height());
  // The overlays join the kept list, so the notes are written from the same list that was drawn.
  WindowDetail::AddOverlays(*lastFrame, screen, paused, Sdk::Ads::AdsSdk::Showing());
  drawer->Draw(*lastFrame, DrawableSize(), screen);
}

bool Window::SaveScreenshot(const std::string& path, std::string& error) {
  const glm::ivec2 size = DrawableSize();
  if (size.x <= 0 || size.y <= 0) {
    error = "the window has no pixels";
    return false;
  }
  std::vector<unsigned char> pixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
  glReadBuffer(GL_BACK);
  // No padding between rows, so row n of the read pixels starts at n * row in the copy below.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL rows run bottom to top; a PNG's top to bottom.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  const size_t row = static_cast<size_t>(size.x) * 4;
  for (int y = 0; y < size.y; ++y) {
    // The surface may pad its rows, so the target steps by pitch and the source by row. At a
    // height of 800, output row 0 takes source row 799.
    std::memcpy(static_cast<unsigned char*>(surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
                pixels.data() + static_cast<size_t>(size.y - 1 - y) * row, row);
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) error = IMG_GetError();
  SDL_FreeSurface(surface);
  // Before the first Render there is no list to describe, so the image alone counts as success.
  if (!ok || !lastFrame) return ok;
  const std::string notesPath = path.substr(0, path.rfind('.')) + ".json";
  std::ofstream notes(notesPath);
  notes << WindowDetail::FrameNotes(*lastFrame, drawer->drawnTexts(), size, glm::vec2(Screen::width(), Screen::height())).dump(1)
        << "\n";
  // A stream that could not be opened stays failed through the write, so this test catches that
  // case as well.
  if (!notes) {
    error = "could not write " + notesPath;
    return false;
  }
  return true;
}

void Window::Present() {
  if (window) SDL_GL_SwapWindow(window);
}

}  // namespace Platform
