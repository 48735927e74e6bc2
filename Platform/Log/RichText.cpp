#include "Platform/Log/RichText.h"

#include <array>
#include <cctype>
#include <optional>
#include <vector>

namespace Platform::Log {
namespace {

struct Rgb {
  int r, g, b;
};

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<Rgb> ParseColor(std::string_view value) {
  if (value.size() != 7 && value.size() != 9) return std::nullopt;
  if (value[0] != '#') return std::nullopt;
  std::array<int, 3> c{};
  for (int i = 0; i < 3; ++i) {
    const int hi = Hex(value[1 + 2 * i]), lo = Hex(value[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    c[i] = hi * 16 + lo;
  }
  if (value.size() == 9 && (Hex(value[7]) < 0 || Hex(value[8]) < 0)) return std::nullopt;
  return Rgb{c[0], c[1], c[2]};
}

enum class TagKind { NotATag, Color, CloseColor, Other };

// Reads a tag starting at text[at] == '<'; sets `length` and, for a colour, `color`.
TagKind ReadTag(std::string_view text, size_t at, size_t& length, Rgb& color) {
  const size_t close = text.find('>', at);
  if (close == std::string_view::npos) return TagKind::NotATag;
  std::string_view body = text.substr(at + 1, close - at - 1);
  length = close - at + 1;
  if (body.rfind("color=", 0) == 0) {
    auto parsed = ParseColor(body.substr(6));
    if (!parsed) return TagKind::NotATag;
    color = *parsed;
    return TagKind::Color;
  }
  if (body == "/color") return TagKind::CloseColor;
  static constexpr std::string_view kOthers[] = {"b", "/b", "i", "/i", "/size"};
  for (auto other : kOthers) {
    if (body == other) return TagKind::Other;
  }
  if (body.rfind("size=", 0) == 0) return TagKind::Other;
  return TagKind::NotATag;
}

template <class OnTag>
std::string Rewrite(std::string_view text, OnTag&& onTag) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      size_t length = 0;
      Rgb color{};
      const TagKind kind = ReadTag(text, i, length, color);
      if (kind != TagKind::NotATag) {
        onTag(out, kind, color);
        i += length;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

}  // namespace

std::string StripRichText(std::string_view text) {
  return Rewrite(text, [](std::string&, TagKind, const Rgb&) {});
}

std::string RichTextToAnsi(std::string_view text) {
  std::vector<Rgb> open;  // nested colours: a closing tag returns to the one outside
  auto emit = [](std::string& out, const Rgb* c) {
    if (!c) {
      out += "\x1b[0m";
      return;
    }
    out += "\x1b[38;2;" + std::to_string(c->r) + ";" + std::to_string(c->g) + ";" + std::to_string(c->b) + "m";
  };
  std::string out = Rewrite(text, [&](std::string& o, TagKind kind, const Rgb& color) {
    if (kind == TagKind::Color) {
      open.push_back(color);
      emit(o, &open.back());
    } else if (kind == TagKind::CloseColor && !open.empty()) {
      open.pop_back();
      emit(o, open.empty() ? nullptr : &open.back());
    }
  });
  if (!open.empty()) emit(out, nullptr);
  return out;
}

}  // namespace Platform::Log
