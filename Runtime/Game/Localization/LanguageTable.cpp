/*
 * Maps device language codes to indexes and indexes to resource names, through two constant tables
 * that must agree on the index order. For example, "rus" gives 7, and position 7 names
 * "05Russian".
 */
#include "Runtime/Game/Localization/LanguageTable.h"

#include <array>
#include <map>

namespace Vorn::Game::Localization {

std::string LanguageResourceName(int languageIndex) {
  // The position in this list is the language index, so reordering the names by their prefix would
  // load the wrong languages.
  static const std::array<const char*, kLanguageCount> names = {
      "00English",  "01Turkish",   "02French",    "03Spanish",  "04Portuguese", "06Korean",   "07Japanese",
      "05Russian",  "08German",    "09Italian",   "10Polish",   "11Dutch",      "12Hungarian", "13Czech",
      "14Arabic",   "15Romanian",  "16Vietnamese", "17Swedish", "18Indonesia",  "19Ukrainian", "20Thai",
      "21Indian",   "22Kazakh",    "23Filipino",  "24Malaysian", "25Uzbek",     "26Hebrew",   "27Azerice"};
  // Rejects negatives as well, before the cast below would turn them into huge positions.
  if (languageIndex < 0 || languageIndex >= kLanguageCount) return names[0];
  return names[static_cast<size_t>(languageIndex)];
}

int LanguageIndexOfCode(const std::string& code) {
  // Indonesian devices report "ind"; "jav" (Javanese) is kept as it points at the same table.
  static const std::map<std::string, int> indexes = {
      {"eng", 0},  {"tur", 1},  {"fra", 2},  {"spa", 3},  {"por", 4},  {"kor", 5},  {"jpn", 6},  {"rus", 7},
      {"deu", 8},  {"ita", 9},  {"pol", 10}, {"nld", 11}, {"hun", 12}, {"ces", 13}, {"ara", 14}, {"ron", 15},
      {"vie", 16}, {"swe", 17}, {"jav", 18}, {"ind", 18}, {"ukr", 19}, {"tha", 20}, {"hin", 21}, {"kaz", 22},
      {"fil", 23}, {"msa", 24}, {"uzb", 25}, {"heb", 26}, {"aze", 27}};
  // Looked up with find, since operator[] cannot be used on a const map; an unlisted code falls
  // back to English.
  const auto found = indexes.find(code);
  return found == indexes.end() ? 0 : found->second;
}

}  // namespace Vorn::Game::Localization
