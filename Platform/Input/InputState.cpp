/*
 * Holds the pointer and screen state of one player run and advances it once per input stage.
 * Queued commands wait in the state until Sample takes them, stopping at the first real button
 * change.
 */
#include "Platform/Input/InputState.h"

#include "Platform/Input/Screen.h"
#include "Platform/Loop/Player.h"

namespace Platform::InputDetail {
namespace {

State& Raw() {
  static State s;
  return s;
}

// Applies the queued moves up to and including the next press or release.
void Sample() {
  State& s = Raw();
  s.down = false;
  s.up = false;
  const glm::vec2 before = s.position;
  while (!s.queue.empty()) {
    const PointerCommand command = s.queue.front();
    s.queue.pop_front();
    if (command.kind == PointerCommand::Kind::Move) {
      s.position = command.position;
      continue;
    }
    if (command.kind == PointerCommand::Kind::Press) {
      s.position = command.position;
      // A press while already held only moves the pointer and does not use up the frame; likewise
      // a release with nothing held is skipped.
      if (s.held) continue;
      s.held = true;
      s.down = true;
      // Cleared by the next press rather than by the release, so the release of a kept press stays
      // hidden too.
      s.kept = false;
      break;
    }
    if (!s.held) continue;
    s.held = false;
    s.up = true;
    break;
  }
  s.delta = s.position - before;
}

}  // namespace

void KeepPress() {
  State& s = Get();
  if (s.down) s.kept = true;
}

State& Get() {
  State& s = Raw();
  if (s.hookToken.expired()) {
    s = State{};
    s.screenWidth = Screen::kDefaultWidth;
    s.screenHeight = Screen::kDefaultHeight;
    auto token = std::make_shared<int>(0);
    s.hookToken = token;
    Player::AddHook(LoopStage::Input, [token] { Sample(); }, kSampleOrder);
  }
  return s;
}

}  // namespace Platform::InputDetail
