#pragma once
// A bus topic: its exact string key, with the payload type every publish to it carries (void: none).
#include <string_view>

namespace Vorn::Events {

template <class T = void>
struct Topic {
  std::string_view key;
  // The bus's record of this key, found on first use and kept, so a publish does not look the key up.
  mutable void* slot = nullptr;

  constexpr explicit Topic(std::string_view k) : key(k) {}
};

}  // namespace Vorn::Events
