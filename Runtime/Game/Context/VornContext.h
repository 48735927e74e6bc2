#pragma once
// The one stack of screens and overlays the player is in. Every change is announced on
// "context_events.on_context_change" with the new top. Main thread only.
#include <string>
#include <vector>

#include "Runtime/Game/Context/GameContext.h"

namespace Vorn::Context {

class VornContext {
 public:
  VornContext() = delete;

  /// Puts the context on the stack at its level: level 0 starts a new stack, a higher level first
  /// drops the stack down to that many entries. A context without a name and level is not created.
  static void CreateContext(GameContext context);
  /// Removes the first occurrence of the context (from the bottom), if present.
  static void DestroyContext(GameContext context);
  /// Removes the top, unless the stack holds fewer than two entries.
  static void DestroyLastContext();

  /// The top; None when the stack is empty.
  static GameContext CurrentContextType();
  /// The top's snake-case name; "none" when the stack is empty.
  static std::string CurrentContext();
  /// The stack, bottom first.
  static const std::vector<GameContext>& ActiveGameContexts();

  /// Empties the stack. Tests only; the game never resets it.
  static void ResetForTests();

  /// The enumerator's name ("MainMenu"); nullptr for a value outside the enumeration.
  static const char* EnumeratorName(GameContext context);

 private:
  struct ContextInfo {
    const char* name;
    int level;
  };
  static const ContextInfo* Find(GameContext context);
  static std::vector<GameContext>& Stack();
};

}  // namespace Vorn::Context
