/*
 * Applies the developer panel's input to the shared game data in memory, without calling a save
 * itself. Language and level are checked first, and a refused value leaves the stored one
 * unchanged.
 */
#include "DevPanel/Component/Cheat/CheatService.h"

#include <charconv>
#include <limits>

#include "Runtime/Data/DataView.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Component::Cheat {

using Utils::VornLogger;

// kLastLevel is the largest level whose season's last level still fits an int.
static_assert(CheatService::kLastLevel / 10 * 10 + 9 <= std::numeric_limits<int>::max());
// One level more gives 2147483640 + 9 = 2147483649, past the int limit of 2147483647; 1LL keeps
// the check itself from overflowing.
static_assert((CheatService::kLastLevel + 1LL) / 10 * 10 + 9 > std::numeric_limits<int>::max());

void CheatService::OnShowSuccessBtnClicked() { VornLogger::Log("success"); }

void CheatService::OnLanguageChange(int value) {
  if (value < 0 || value >= kLanguageCount) {
    VornLogger::LogWarning("Developer panel: language " + std::to_string(value) + " is not one of the game's.");
    return;
  }
  Data::DataView::Data().Language = value;
}

void CheatService::OnAdChange(bool state) { Data::DataView::Data().IsAdActive = state; }

void CheatService::OnLevelInputFieldChange(const std::string& value) {
  if (const auto level = ParseLevelNumber(value)) Data::DataView::Data().CurrentLevel = *level - 1;
}

std::optional<int> CheatService::ParseLevelNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;  // more than an int holds
  // Zero is refused because it would be stored as -1; leading zeros pass, so "007" gives 7 and is
  // stored as 6.
  if (number < 1 || number > kLastLevel + 1) return std::nullopt;
  return number;
}

}  // namespace Vorn::Game::Component::Cheat
