/*
 * Loads the names text, cuts it into a list and looks names up by index, either strictly or
 * wrapping round.
 */
#include "Runtime/Game/Component/Leaderboard/Nicknames.h"

#include "Platform/Storage/Resources.h"

namespace Vorn::Game::Component::Leaderboard {

std::optional<std::string> Nicknames::Load() { return Platform::Resources::LoadText(kResource); }

std::vector<std::string> Nicknames::Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    const auto end = text.find(separator, start);
    if (end == std::string::npos) {
      // A separator at the very end leaves start equal to the length, which substr accepts, giving
      // a last empty entry.
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string Nicknames::At(const std::vector<std::string>& names, long long index) {
  if (index < 0 || index >= static_cast<long long>(names.size())) return {};
  return names[static_cast<size_t>(index)];
}

std::string Nicknames::Wrapped(const std::vector<std::string>& names, long long index) {
  if (names.empty()) return {};
  const auto size = static_cast<long long>(names.size());
  // In C++ the remainder of a negative number is not positive, hence the added size: with 3 names,
  // index -1 gives -1, then 2, the last name.
  return names[static_cast<size_t>(((index % size) + size) % size)];
}

}  // namespace Vorn::Game::Component::Leaderboard
