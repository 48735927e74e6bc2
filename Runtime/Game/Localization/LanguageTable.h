#pragma once
// Which built-in table each language index loads, and which index a device interface language has.

#include <string>

namespace Vorn::Game::Localization {

/// Number of languages the game speaks (indexes 0 to 27).
inline constexpr int kLanguageCount = 28;

/// The resource name under "Localization/" of a language index; "00English" for an index outside 0-27.
/// The two-digit prefix numbers the resources, not the languages: 5, 6 and 7 load "06Korean",
/// "07Japanese" and "05Russian".
std::string LanguageResourceName(int languageIndex);

/// The language index of a three-letter ISO 639-2 interface language code, 0 when it is not ours.
int LanguageIndexOfCode(const std::string& code);

}  // namespace Vorn::Game::Localization
