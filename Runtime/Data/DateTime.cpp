/*
 * Writes a moment as local wall time with its offset and up to seven fraction digits, and reads
 * such text back to the same moment. Both directions count in universal time and take the zone
 * from LocalOffset, which the parser asks only when the text carries no offset. The earliest
 * moment has a fixed text without an offset that both sides handle apart, so it survives a change
 * of zone.
 */
#include "Runtime/Data/DateTime.h"

#include <date/date.h>

#include <ctime>
#include <fmt/format.h>

namespace Vorn::Data {
namespace {

using std::chrono::seconds;

constexpr std::string_view kMinText = "0001-01-01T00:00:00";

// Offset of local time from universal time at `utc`, in whole minutes (zero where the zone has none).
seconds LocalOffset(std::chrono::sys_seconds utc) {
  const std::time_t t = static_cast<std::time_t>(utc.time_since_epoch().count());
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return seconds{0};
  const long offset = local.tm_gmtoff;
  // The text holds offsets as hours and minutes, so one of 3208 seconds (53 min 28 s) would read
  // back 28 seconds off.
  if (offset % 60 != 0) return seconds{0};  // old local mean times: write those in universal time
  return seconds{offset};
}

// Takes exactly `count` digits, no sign or space; on failure `pos` and `out` stay unchanged.
bool ReadDigits(std::string_view text, size_t& pos, int count, int& out) {
  if (pos + static_cast<size_t>(count) > text.size()) return false;
  int value = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[pos + static_cast<size_t>(i)];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += static_cast<size_t>(count);
  out = value;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

DateTime MinDateTime() {
  return DateTime{std::chrono::duration_cast<Ticks>(
      date::sys_days{date::year{1} / date::January / 1}.time_since_epoch())};
}

// One tick before year 10000, the last moment whose year fits four digits.
DateTime MaxDateTime() {
  return DateTime{std::chrono::duration_cast<Ticks>(
                      date::sys_days{date::year{10000} / date::January / 1}.time_since_epoch()) -
                  Ticks{1}};
}

DateTime Now() { return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now()); }

std::string FormatDateTime(DateTime value) {
  if (value <= MinDateTime()) return std::string(kMinText);
  if (value > MaxDateTime()) value = MaxDateTime();
  // Floor keeps the fraction non-negative before 1970: 0.25 s before it is second -1 with fraction
  // 7500000, where truncation would give a negative fraction.
  const auto utcSeconds = std::chrono::floor<seconds>(value);
  const std::int64_t fraction = (value - utcSeconds).count();
  seconds offset = LocalOffset(std::chrono::sys_seconds{utcSeconds.time_since_epoch()});
  auto day = std::chrono::floor<date::days>(utcSeconds + offset);
  date::year_month_day ymd{date::sys_days{day.time_since_epoch()}};
  if (ymd.year() < date::year{1} || ymd.year() > date::year{9999}) {
    // Local time has left the calendar at one of its ends: universal time is still inside it.
    offset = seconds{0};
    day = std::chrono::floor<date::days>(utcSeconds);
    ymd = date::year_month_day{date::sys_days{day.time_since_epoch()}};
  }
  const auto local = utcSeconds + offset;
  const date::hh_mm_ss<seconds> time{std::chrono::duration_cast<seconds>(local - day)};

  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                                 static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                                 time.hours().count(), time.minutes().count(), time.seconds().count());
  if (fraction != 0) {
    // Padded to seven places before trailing zeros go: 2500000 becomes .25 and 50 becomes .000005.
    std::string digits = fmt::format("{:07}", fraction);
    while (digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  const long minutes = static_cast<long>(offset.count() / 60);
  const long absMinutes = minutes < 0 ? -minutes : minutes;
  // The sign is written apart from the size: -30 minutes gives -00:30, where zero hours alone
  // would lose the minus.
  text += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', absMinutes / 60, absMinutes % 60);
  return text;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
      !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
      !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
      !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second)) {
    return std::nullopt;
  }
  const date::year_month_day ymd{date::year{year}, date::month{static_cast<unsigned>(month)},
                                 date::day{static_cast<unsigned>(day)}};
  // ok() refuses month 13 or 30 February; hour 24 and second 60 are refused too.
  if (year < 1 || !ymd.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

  std::int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      if (++digits > 7) return std::nullopt;
      fraction = fraction * 10 + (text[pos] - '0');
      ++pos;
    }
    if (digits == 0) return std::nullopt;
    // Scales the digits to ticks: .25 is read as 25, then five more zeros make 2500000.
    for (int i = digits; i < 7; ++i) fraction *= 10;
  }

  const auto civil = date::sys_days{ymd} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
                     seconds{second};
  std::optional<seconds> offset;
  if (pos < text.size()) {
    const char sign = text[pos++];
    if (sign == 'Z') {
      offset = seconds{0};
    } else if (sign == '+' || sign == '-') {
      int offHours = 0, offMinutes = 0;
      if (!ReadDigits(text, pos, 2, offHours) || !Expect(text, pos, ':') ||
          !ReadDigits(text, pos, 2, offMinutes) || offHours > 23 || offMinutes > 59) {
        return std::nullopt;
      }
      const seconds size = std::chrono::hours{offHours} + std::chrono::minutes{offMinutes};
      offset = sign == '-' ? -size : size;
    } else {
      return std::nullopt;
    }
  }
  if (pos != text.size()) return std::nullopt;

  if (!offset) {
    if (text == kMinText) return MinDateTime();
    // Local wall time: take the offset in force at that moment (checked once more across a change).
    seconds guess = LocalOffset(civil);
    // The first lookup took the wall time as if it were universal. If a zone goes from +1 to +2 at
    // 01:00 universal, wall time 01:30 first gets +2; looking again at 23:30 the day before gives
    // the right +1.
    const seconds again = LocalOffset(civil - guess);
    if (again != guess) guess = again;
    offset = guess;
  }
  // The offset is subtracted to reach universal time: 12:00+02:00 is 10:00.
  return DateTime{std::chrono::duration_cast<Ticks>((civil - *offset).time_since_epoch()) + Ticks{fraction}};
}

}  // namespace Vorn::Data
