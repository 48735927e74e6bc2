/*
 * Appends each call to the queue in the shared input state; position and button stay unchanged
 * until the input stage samples it.
 */
#include "Platform/Input/Pointer.h"

#include "Platform/Input/InputState.h"

namespace Platform {

using InputDetail::PointerCommand;

void Pointer::Press(glm::vec2 screenPosition) {
  InputDetail::Get().queue.push_back({PointerCommand::Kind::Press, screenPosition});
}

void Pointer::MoveTo(glm::vec2 screenPosition) {
  InputDetail::Get().queue.push_back({PointerCommand::Kind::Move, screenPosition});
}

// The empty position is never applied: sampling a release leaves the pointer where it was.
void Pointer::Release() { InputDetail::Get().queue.push_back({PointerCommand::Kind::Release, {}}); }

void Pointer::Tap(glm::vec2 screenPosition) {
  Press(screenPosition);
  Release();
}

int Pointer::Pending() { return static_cast<int>(InputDetail::Get().queue.size()); }

}  // namespace Platform
