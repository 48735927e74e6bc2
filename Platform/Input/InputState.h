#pragma once
// Shared state of Input, Pointer and Screen. Internal to Platform/Input.
//
// The state belongs to the current player run: the input hook is registered on first use, and when
// Player::Reset drops the hook the next use starts again from defaults.

#include <deque>
#include <memory>

#include <glm/glm.hpp>

namespace Platform::InputDetail {

struct PointerCommand {
  enum class Kind { Move, Press, Release } kind;
  glm::vec2 position{0};
};

struct State {
  bool held = false;
  bool down = false;
  bool up = false;
  glm::vec2 position{0};
  glm::vec2 delta{0};
  bool kept = false;  // the screen UI keeps the current press: polling does not see it until released
  std::deque<PointerCommand> queue;
  int screenWidth = 0;
  int screenHeight = 0;
  std::weak_ptr<int> hookToken;  // expires when the player drops our hook
};

/// The state of the current run, registering the input hook when there is none.
State& Get();

/// Hides the press that went down this frame, and its release, from Input's polling (the UI event
/// system calls it for a press on a graphic that keeps the pointer).
void KeepPress();

/// Order of the pointer sampling among the input-stage hooks; UI dispatch runs after it.
constexpr int kSampleOrder = -100;

}  // namespace Platform::InputDetail
