/*
 * Walks the text entry by entry with string views and copies only the names it keeps.
 */
#include "Runtime/Game/Component/Leaderboard/LeadFile.h"

namespace Vorn::Game::Component::Leaderboard {
namespace {

// The name of one entry; empty when it is a record with fewer than three fields.
std::optional<std::string_view> NameOf(std::string_view entry) {
  const auto first = entry.find('#');
  if (first == std::string_view::npos) return entry;
  const auto second = entry.find('#', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto third = entry.find('#', second + 1);
  // In "7#x#Ann#5" the second mark is at 3 and the third at 7, so 7 - 3 - 1 = 3 characters from 4
  // give "Ann".
  return entry.substr(second + 1, third == std::string_view::npos ? std::string_view::npos : third - second - 1);
}

}  // namespace

LeadFileNames ReadLeadFile(std::string_view text, std::size_t count) {
  LeadFileNames read;
  std::size_t start = 0;
  while (read.names.size() < count) {
    const auto end = text.find(',', start);
    const std::string_view entry = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Later entries still get an empty name, so indexes keep matching the file's places.
    if (read.stoppedAt) {
      read.names.emplace_back();
    } else if (const auto name = NameOf(entry)) {
      read.names.emplace_back(*name);
    } else {
      read.stoppedAt = read.names.size();
      read.names.emplace_back();
    }
    // The last entry has no comma after it; "a,b," therefore gives three names, the last one
    // empty.
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return read;
}

}  // namespace Vorn::Game::Component::Leaderboard
