#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context. It draws what the loaded scenes hold, turns
// the mouse into the touch pointer (through Platform::Pointer, as the bots press it), and saves PNG
// screenshots. The game screen keeps its size in pixels (Platform::Screen); the window shows it scaled.

#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace Platform {

namespace WindowDetail {
class GlDrawer;
struct DrawList;
}

struct WindowSettings {
  int height = 800;  // window pixels; the width follows the game screen's aspect
  std::string title = "Vorn";
  std::string fontPath;  // empty: the first system font found
};

/// What the player did to the window since the last pump.
struct WindowInput {
  bool closed = false;        // the window was closed
  bool pauseToggled = false;  // Escape, while no input field is being edited
};

class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Opens the window; false with a reason when there is no display or no OpenGL 3.3.
  bool Open(const WindowSettings& settings, std::string& error);
  bool isOpen() const { return window != nullptr; }

  /// Applies the pending window events: mouse presses, moves and releases go to the pointer (no new
  /// press while the game is paused or an ad holds it); typed text, Backspace, Return and Escape to
  /// the input field being edited (UI::TextEntry).
  WindowInput Pump();
  /// Draws the loaded scenes into the back buffer, and over them what says the game waits (the pause,
  /// a full-screen ad stand-in).
  void Render();
  /// Whether the player has paused the game (the loop sets it; the frame then says so).
  void SetPaused(bool value) { paused = value; }
  /// Writes the back buffer (as last rendered) to a PNG file, and beside it (same name, ".json") the
  /// frame's notes: where its solids and texts were drawn. False with a reason.
  bool SaveScreenshot(const std::string& path, std::string& error);
  /// Shows the back buffer.
  void Present();

  /// Window pixel (top-left origin) to game screen point (bottom-left origin, Platform::Screen pixels).
  glm::vec2 ToScreen(int windowX, int windowY) const;
  glm::ivec2 DrawableSize() const;
  SDL_Window* handle() const { return window; }

  /// True when a video display can be opened here.
  static bool DisplayAvailable();

 private:
  void Key(int key, bool repeat, WindowInput& input);
  bool Held() const;
  void FollowTextInput();
  void QueueMove(glm::vec2 screenPoint);
  void FlushMove();

  SDL_Window* window = nullptr;
  void* context = nullptr;
  std::unique_ptr<WindowDetail::GlDrawer> drawer;
  std::unique_ptr<WindowDetail::DrawList> lastFrame;
  std::optional<glm::vec2> pendingMove;
  bool buttonDown = false;
  bool paused = false;
  bool textInput = false;
};

}  // namespace Platform
