#pragma once
// Checks a web address before the game hands it to the platform's browser: only an absolute http or
// https address with a host is opened, never a local file, an app link or a text with spaces in it.

#include <string>

namespace Vorn::Utils {

class WebAddress {
 public:
  WebAddress() = delete;

  /// True for "http://host..." or "https://host..." (scheme in any case), with a non-empty host and no
  /// space, control character or backslash anywhere.
  static bool IsOpenable(const std::string& address);
};

}  // namespace Vorn::Utils
