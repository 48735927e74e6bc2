/*
 * Scans tagged text from left to right and gives it back as runs, plain text or terminal text.
 * Walk does the scanning: at each '<' it asks ReadTag for a tag, then hands the whole tag or a
 * single character to the caller's callbacks, so the three public functions agree on what counts
 * as a tag. Open tags are kept on stacks local to each call, so calls share no changing state.
 */
#include "Platform/Log/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace Platform::Log {
namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast to unsigned char matters: tolower is undefined for a negative char, which a byte of
  // UTF-8 text can be.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<Color> ParseHex(std::string_view digits) {
  if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  // All digits are checked first, so the channel arithmetic below never meets Hex's -1.
  for (char c : digits) {
    if (Hex(c) < 0) return std::nullopt;
  }
  // #RGB repeats each digit; #RRGGBB is opaque.
  auto channel = [&](int i) {
    // "F80" gives 15 * 17 = 255, 8 * 17 = 136 and 0; in "FF8000" channel 1 reads digits 2 and 3, 8
    // * 16 + 0 = 128.
    const int value = digits.size() == 3 ? Hex(digits[i]) * 17 : Hex(digits[2 * i]) * 16 + Hex(digits[2 * i + 1]);
    return static_cast<float>(value) / 255.0f;
  };
  return Color(channel(0), channel(1), channel(2), digits.size() == 8 ? channel(3) : 1.0f);
}

std::optional<Color> ParseColor(std::string_view value) {
  // One pair of quotes is dropped, so "red" in quotes reads like red. The size test keeps a lone
  // quote from counting as both ends.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (!value.empty() && value[0] == '#') return ParseHex(value.substr(1));
  static const std::pair<std::string_view, Color> kNames[] = {
      {"black", Color(0, 0, 0)},        {"blue", Color(0, 0, 1)},          {"green", Color(0, 0.5f, 0)},
      {"orange", Color(1, 0.5f, 0)},    {"purple", Color(0.63f, 0.13f, 0.94f)}, {"red", Color(1, 0, 0)},
      {"white", Color(1, 1, 1)},        {"yellow", Color(1, 1, 0)}};
  // Names match exactly, in lower case only; hex digits may be in either case.
  for (const auto& [name, color] : kNames) {
    if (value == name) return color;
  }
  return std::nullopt;
}

// Accepts a whole, non-negative decimal number that fits an int. "12px" stops short of the end,
// "-3" is below zero and a huge number sets the error, so each gives nullopt and the tag stays
// text.
std::optional<int> ParseCount(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || value < 0) return std::nullopt;
  return value;
}

enum class TagKind { NotATag, Color, CloseColor, Size, CloseSize, Sprite, LineBreak, Style };

// The length counts both angle brackets. It is set even when the kind stays NotATag, so the kind
// must be checked before the length is used to skip ahead.
struct Tag {
  TagKind kind = TagKind::NotATag;
  size_t length = 0;
  Color color;
  int value = 0;  // a size or a sprite index
};

// Reads a tag starting at text[at] == '<'.
Tag ReadTag(std::string_view text, size_t at) {
  Tag tag;
  const size_t close = text.find('>', at);
  if (close == std::string_view::npos) return tag;
  const std::string_view body = text.substr(at + 1, close - at - 1);
  tag.length = close - at + 1;
  // Gives what follows "name=", or nullopt if the body does not start that way. For "size=20" it
  // gives "20"; "size=" gives an empty value, which ParseCount then refuses.
  auto valueOf = [&](std::string_view name) -> std::optional<std::string_view> {
    if (body.size() <= name.size() || body.substr(0, name.size()) != name || body[name.size()] != '=') return std::nullopt;
    return body.substr(name.size() + 1);
  };
  // A known name with an unreadable value leaves the kind at NotATag, so "<color=foo>" is shown as
  // written.
  if (auto value = valueOf("color")) {
    if (auto color = ParseColor(*value)) {
      tag.kind = TagKind::Color;
      tag.color = *color;
    }
  } else if (auto size = valueOf("size")) {
    if (auto n = ParseCount(*size)) {
      tag.kind = TagKind::Size;
      tag.value = *n;
    }
  } else if (auto sprite = valueOf("sprite")) {
    if (auto n = ParseCount(*sprite)) {
      tag.kind = TagKind::Sprite;
      tag.value = *n;
    }
  } else if (body == "/color") {
    tag.kind = TagKind::CloseColor;
  } else if (body == "/size") {
    tag.kind = TagKind::CloseSize;
  } else if (body == "br" || body == "br/") {
    tag.kind = TagKind::LineBreak;
  } else if (body == "b" || body == "/b" || body == "i" || body == "/i") {
    tag.kind = TagKind::Style;
  }
  return tag;
}

// Walks the text, handing each tag to `onTag(tag)` and each character that is not part of a tag
// to `onChar(c)`.
template <class OnChar, class OnTag>
void Walk(std::string_view text, OnChar&& onChar, OnTag&& onTag) {
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      const Tag tag = ReadTag(text, i);
      if (tag.kind != TagKind::NotATag) {
        onTag(tag);
        i += tag.length;
        continue;
      }
    }
    // A '<' that opens no tag moves on by one character only, so a real tag later is still found:
    // in "1 < 2<br>" the first '<' is text and the "<br>" is still read.
    onChar(text[i++]);
  }
}

// Rounds to the nearest step, so 0.5 becomes 127.5 and then 128; the clamp keeps channels outside
// 0 to 1 within a byte.
int Byte(float channel) { return std::clamp(static_cast<int>(std::lround(channel * 255.0f)), 0, 255); }

}  // namespace

// Text gathers in `current` until a tag or line break ends the run. "a<color=red>b</color>c" gives
// "a" without a colour, "b" in red and "c" without a colour again.
std::vector<RichRun> ParseRichText(std::string_view text) {
  std::vector<RichRun> runs;
  std::vector<Color> colors;  // open tags, innermost last: a closing tag returns to the one outside
  std::vector<int> sizes;
  RichRun current;
  auto style = [&](RichRun run) {
    if (!colors.empty()) run.color = colors.back();
    if (!sizes.empty()) run.size = sizes.back();
    return run;
  };
  // Must run before a stack changes, since the gathered text belongs to the style that was open
  // while it was read.
  auto flush = [&] {
    if (!current.text.empty()) runs.push_back(std::move(current));
    current = style({});
  };
  auto lineBreak = [&] {
    flush();
    RichRun br;
    br.lineBreak = true;
    runs.push_back(br);
  };
  Walk(
      text,
      [&](char c) {
        if (c == '\n') {
          lineBreak();
        } else {
          current.text.push_back(c);
        }
      },
      [&](const Tag& tag) {
        switch (tag.kind) {
          case TagKind::Color: flush(); colors.push_back(tag.color); break;
          // A closing tag with nothing open is dropped from the output and changes no style.
          case TagKind::CloseColor: flush(); if (!colors.empty()) colors.pop_back(); break;
          case TagKind::Size: flush(); sizes.push_back(tag.value); break;
          case TagKind::CloseSize: flush(); if (!sizes.empty()) sizes.pop_back(); break;
          case TagKind::LineBreak: lineBreak(); break;
          case TagKind::Sprite: {
            flush();
            // The sprite carries the open colour and size too, so drawing can tint and scale it
            // with the text around it.
            RichRun icon = style({});
            icon.sprite = tag.value;
            runs.push_back(icon);
            break;
          }
          case TagKind::Style:
          case TagKind::NotATag: break;
        }
        // Flush styled the new run from the stacks before the push or pop, so it is styled again
        // here. The text is carried over because a style tag does not flush: "a<b>b" stays one
        // run, "ab".
        RichRun next;
        next.text = std::move(current.text);
        current = style(std::move(next));
      });
  flush();
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  // Enough for the whole result: a tag adds at most one character and is always longer than that.
  out.reserve(text.size());
  Walk(
      text, [&](char c) { out.push_back(c); },
      [&](const Tag& tag) {
        if (tag.kind == TagKind::LineBreak) out.push_back('\n');
      });
  return out;
}

std::string RichTextToAnsi(std::string_view text) {
  std::vector<Color> open;  // nested colours: a closing tag returns to the one outside
  std::string out;
  out.reserve(text.size());
  auto emit = [&](const Color* c) {
    if (!c) {
      out += "\x1b[0m";
      return;
    }
    // Alpha is left out, as the terminal sequence has only red, green and blue.
    out += "\x1b[38;2;" + std::to_string(Byte(c->r)) + ";" + std::to_string(Byte(c->g)) + ";" + std::to_string(Byte(c->b)) + "m";
  };
  Walk(
      text, [&](char c) { out.push_back(c); },
      [&](const Tag& tag) {
        if (tag.kind == TagKind::Color) {
          open.push_back(tag.color);
          emit(&open.back());
        } else if (tag.kind == TagKind::CloseColor && !open.empty()) {
          open.pop_back();
          // Terminals keep no stack of colours, so the outer colour is sent again; the reset is
          // sent only when none is left open.
          emit(open.empty() ? nullptr : &open.back());
        } else if (tag.kind == TagKind::LineBreak) {
          out.push_back('\n');
        }
      });
  // Without this, a colour tag left open would tint whatever the console prints next.
  if (!open.empty()) emit(nullptr);
  return out;
}

}  // namespace Platform::Log
