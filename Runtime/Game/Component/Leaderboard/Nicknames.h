#pragma once
// The rivals' nicknames of both league views: a text asset of names separated by ",", in Resources/.

#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Component::Leaderboard {

class Nicknames {
 public:
  Nicknames() = delete;

  /// The resource the shipped scenes take the names from.
  static inline const char* kResource = "League/Nicknames";

  /// The names asset (empty when it is missing).
  static std::optional<std::string> Load();
  /// `text` split at every ",", empty entries kept ("a,,b" gives three, "" gives one empty entry).
  static std::vector<std::string> Split(const std::string& text, char separator = ',');
  /// The name at `index`, or the empty text when the index is outside the list.
  static std::string At(const std::vector<std::string>& names, long long index);
  /// The name at `index` taken modulo the list's length (negative indexes too); empty for an empty list.
  static std::string Wrapped(const std::vector<std::string>& names, long long index);
};

}  // namespace Vorn::Game::Component::Leaderboard
