/*
 * Judges an address by scanning its text, not by parsing it in full: refused characters first,
 * then the scheme, then whether a host is left.
 */
#include "Runtime/Utils/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Vorn::Utils {
namespace {

// `prefix` must be lower case, since only `text` is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool IsUnsafeCharacter(char c) {
  // Without the cast, bytes from 0x80 up could be negative where char is signed and be refused as
  // control characters.
  const auto u = static_cast<unsigned char>(c);
  return u <= 0x20 || u == 0x7f || c == '\\';
}

}  // namespace

bool WebAddress::IsOpenable(const std::string& address) {
  if (std::any_of(address.begin(), address.end(), IsUnsafeCharacter)) return false;
  std::string_view rest(address);
  if (StartsWithNoCase(rest, "https://")) {
    rest.remove_prefix(8);
  } else if (StartsWithNoCase(rest, "http://")) {
    rest.remove_prefix(7);
  } else {
    return false;
  }
  // The host runs to the first path, query or fragment mark; a user part before an '@' is not a host.
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  const auto at = authority.rfind('@');
  if (at != std::string_view::npos) authority.remove_prefix(at + 1);
  const std::string_view host = authority.substr(0, authority.rfind(':') == std::string_view::npos
                                                         ? authority.size()
                                                         : authority.rfind(':'));
  return !host.empty();
}

}  // namespace Vorn::Utils
