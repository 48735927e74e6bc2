#pragma once
// Where the game's utilities write their error lines (the guarded call, the button-binding copy).

#include <string_view>

namespace Vorn::Utils {

/// Writes one error line to the game log.
void WriteErrorLine(std::string_view text);

}  // namespace Vorn::Utils
