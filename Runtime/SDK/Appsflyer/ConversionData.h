#pragma once
// The attribution SDK's conversion data, a JSON object in a text, read for the three entries the game
// passes on to product analytics. The text comes from outside: anything that is not a JSON object of
// reasonable size is refused with a reason, never thrown.

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::SDK::Appsflyer {

class ConversionData {
 public:
  ConversionData() = delete;

  /// The keys passed on, in the order they are published.
  static constexpr std::array<const char*, 3> kKeys = {"media_source", "af_status", "campaign"};
  /// Real conversion data is a few hundred bytes; a longer text is refused unread.
  static constexpr std::size_t kMaxTextSize = 16 * 1024;
  /// Real data is a flat object; values nested deeper are refused, since writing them back out as text
  /// recurses once a level.
  static constexpr int kMaxDepth = 16;

  using Entry = std::pair<std::string, std::string>;

  /// The entries of `kKeys` that the object holds with a value (not null), in the order of `kKeys`,
  /// each with its value's text (a text as it stands, anything else as JSON). Nothing, with `error`
  /// set, when the text is too long or is not a JSON object.
  static std::vector<Entry> Read(const std::string& text, std::string& error);
};

}  // namespace Vorn::SDK::Appsflyer
