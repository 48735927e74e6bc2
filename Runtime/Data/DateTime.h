#pragma once
// A saved point in time, in 100-nanosecond ticks, and its text form in the save file: ISO 8601 local
// time with the local offset, such as 2024-05-01T12:34:56.1234567+03:00.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vorn::Data {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

/// The smallest date, 0001-01-01T00:00:00: the value of a date that was never set.
DateTime MinDateTime();

/// The largest date the save file holds, 9999-12-31T23:59:59.9999999 universal time.
DateTime MaxDateTime();

/// The wall clock now, in ticks.
DateTime Now();

/// ISO 8601 in local time with the local offset and up to seven fraction digits (trailing zeros dropped).
/// The smallest date is written "0001-01-01T00:00:00", without an offset. A date whose local time
/// falls outside the years 1 to 9999 is written in universal time (+00:00); one outside the calendar
/// itself is written as its nearer end, so the text always has four year digits and reads back.
std::string FormatDateTime(DateTime value);

/// Reads the form above; "Z" and an offset are honoured, a text without an offset is local time.
/// Empty when the text is not such a date.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace Vorn::Data
