/*
 * Reads integers and dates strictly: surrounding whitespace is dropped, then the whole remaining
 * text must match or an exception is thrown. Dates are tried against each day form, alone and then
 * with each time form, after any AM or PM mark has been cut off and remembered.
 */
#include "Runtime/Utils/ConvertUtils.h"

#include <sstream>

#include <date/date.h>

namespace Vorn::Utils {

namespace {

std::string_view Trim(std::string_view text) {
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

int ConvertUtils::ParseInt(std::string_view text) {
  std::string_view digits = Trim(text);
  // std::from_chars rejects a leading plus sign, so it is removed first.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int value = 0;
  const char* end = digits.data() + digits.size();
  auto [stop, error] = std::from_chars(digits.data(), end, value);
  // Tested before the format check, so a number that is too large reports its range even with
  // trailing characters.
  if (error == std::errc::result_out_of_range) {
    throw std::out_of_range("Value was either too large or too small for an Int32.");
  }
  if (digits.empty() || error != std::errc() || stop != end) {
    throw std::invalid_argument("Input string was not in a correct format.");
  }
  return value;
}

ConvertUtils::LocalDateTime ConvertUtils::ToDateTime(const std::string& text) {
  // The device culture of this build is "en-US", so a text in "MM/dd/yyyy h:mm tt" needs no rewrite
  // before it is read by the "en-US" rules.
  static const char* const kDateForms[] = {"%m/%d/%Y", "%Y-%m-%d"};
  static const char* const kTimeForms[] = {" %H:%M:%S", " %H:%M", "T%H:%M:%S"};
  const auto fail = [&] { return std::invalid_argument("String '" + text + "' was not recognized as a valid DateTime."); };

  std::string body(Trim(text));
  int meridiem = 0;  // 1 AM, 2 PM
  // Takes a two-letter ending after a space: "5/6/2024 3:07 PM" leaves "5/6/2024 3:07".
  if (body.size() > 3 && body[body.size() - 3] == ' ') {
    std::string mark = body.substr(body.size() - 2);
    for (char& c : mark) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (mark == "AM" || mark == "PM") {
      meridiem = mark == "AM" ? 1 : 2;
      body.resize(body.size() - 3);
    }
  }
  auto read = [&](const std::string& form, LocalDateTime& out) {
    std::istringstream in(body);
    in >> date::parse(form, out);
    // Leftover text refuses the form, so a date-only form cannot silently drop a time. The fail
    // test comes first because peek at the end can itself set the fail bit.
    return !in.fail() && in.peek() == std::char_traits<char>::eof();
  };
  for (const char* day : kDateForms) {
    LocalDateTime parsed;
    // A date with AM or PM but no time matches nothing and ends in the error.
    if (meridiem == 0 && read(day, parsed)) return parsed;
    for (const char* time : kTimeForms) {
      if (!read(std::string(day) + time, parsed)) continue;
      if (meridiem == 0) return parsed;
      const auto midnight = date::floor<date::days>(parsed);
      auto hour = std::chrono::duration_cast<std::chrono::hours>(parsed - midnight).count();
      if (hour < 1 || hour > 12) throw fail();
      // Hour 12 counts as 0 before PM adds its half day: 12:30 AM becomes 0:30, 12:30 PM stays
      // 12:30 and 3:00 PM becomes 15:00.
      if (hour == 12) parsed -= std::chrono::hours(12);
      if (meridiem == 2) parsed += std::chrono::hours(12);
      return parsed;
    }
  }
  throw fail();
}

}  // namespace Vorn::Utils
