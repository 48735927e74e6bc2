#pragma once
// The league file's text as the league page reads it: entries separated by ",", each either a bare
// name or a "#"-separated record whose third field is the name. The reading stops at a record with
// fewer than three fields; the entries after it have no name.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Game::Component::Leaderboard {

struct LeadFileNames {
  /// The name of each entry read, in order ("" for an empty entry or one after the record that ended
  /// the reading).
  std::vector<std::string> names;
  /// The index of the record that ended the reading, if one did.
  std::optional<std::size_t> stoppedAt;
};

/// The names of the first `count` entries of `text` (all of them when it holds fewer). Memory is that
/// of the names kept, whatever the text holds.
LeadFileNames ReadLeadFile(std::string_view text, std::size_t count);

}  // namespace Vorn::Game::Component::Leaderboard
