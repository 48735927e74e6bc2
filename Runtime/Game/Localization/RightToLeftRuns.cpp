#include "Runtime/Game/Localization/RightToLeftRuns.h"

#include <regex>
#include <utility>

namespace Vorn::Game::Localization {
namespace {

// The renderer's tags, and a typed line break. The text is read word by word, so a colour's value
// holds no space.
const std::regex& TagPattern() {
  static const std::regex pattern(R"(<color=[^> ]+>|</color>|<br>|<size=\d+>|</size>|<sprite=\d+>|\n)");
  return pattern;
}

// What a sprite stands as while its line is put in order: one object character, as a picture in the
// line is.
constexpr const char* kObjectCharacter = "\xEF\xBF\xBC";

/// A colour or size tag, from where it opens to its end tag (or the end of the text).
struct Span {
  bool colour;
  std::string open;
};

/// Text typed under the same open tags, or one sprite.
struct Piece {
  std::vector<int> spans;  // the spans open over it, in the order they opened
  std::string sprite;      // the sprite tag when the piece is one
};

/// One line without its tags, and for each byte of it the piece it was typed in.
struct Line {
  std::string plain;
  std::vector<int> pieceAt;
  std::vector<Piece> pieces;

  void Add(const std::string& text, const std::vector<int>& spans, std::string sprite = {}) {
    if (text.empty()) return;
    pieces.push_back({spans, std::move(sprite)});
    plain += text;
    pieceAt.resize(plain.size(), static_cast<int>(pieces.size()) - 1);
  }
  /// Drops the space that separates a line break, as a word of its own, from the line.
  void DropTrailingSpace() {
    if (plain.empty() || plain.back() != ' ') return;
    plain.pop_back();
    pieceAt.pop_back();
  }
};

const char* EndTag(const Span& span) { return span.colour ? "</color>" : "</size>"; }

/// Writes the end tags and open tags that take the output from the spans `open` to `wanted`.
void SwitchSpans(std::string& out, std::vector<int>& open, const std::vector<int>& wanted,
                 const std::vector<Span>& spans) {
  std::size_t kept = 0;
  while (kept < open.size() && kept < wanted.size() && open[kept] == wanted[kept]) ++kept;
  for (std::size_t i = open.size(); i-- > kept;) out += EndTag(spans[static_cast<std::size_t>(open[i])]);
  for (std::size_t i = kept; i < wanted.size(); ++i) out += spans[static_cast<std::size_t>(wanted[i])].open;
  open = wanted;
}

std::string DrawLine(const Line& line, const std::vector<Span>& spans, const LineFix& lineFix) {
  std::string out;
  std::vector<int> open;
  for (const Platform::Text::DrawnCharacter& character : lineFix(line.plain)) {
    const Piece& piece = line.pieces[static_cast<std::size_t>(line.pieceAt[character.from])];
    SwitchSpans(out, open, piece.spans, spans);
    out += piece.sprite.empty() ? character.text : piece.sprite;
  }
  SwitchSpans(out, open, {}, spans);
  return out;
}

}  // namespace

std::string FixRightToLeftRuns(const std::string& text, const LineFix& lineFix) {
  std::vector<Span> spans;
  std::vector<int> open;  // the spans open at this point of the text
  std::vector<Line> lines(1);
  bool afterBreak = false;
  auto addText = [&](std::string part) {
    if (part.empty()) return;
    if (afterBreak && part.front() == ' ') part.erase(0, 1);
    afterBreak = false;
    lines.back().Add(part, open);
  };
  auto close = [&](bool colour) {
    // An end tag ends the latest open span of its kind; one with none open shows nothing and is dropped.
    for (std::size_t i = open.size(); i-- > 0;) {
      if (spans[static_cast<std::size_t>(open[i])].colour == colour) {
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  };

  auto rest = text.cbegin();
  for (std::sregex_iterator tag(text.cbegin(), text.cend(), TagPattern()), end; tag != end; ++tag) {
    addText(tag->prefix().str());
    rest = tag->suffix().first;
    const std::string name = tag->str();
    if (name == "\n" || name == "<br>") {
      lines.back().DropTrailingSpace();
      lines.emplace_back();
      afterBreak = true;
    } else if (name == "</color>" || name == "</size>") {
      close(name == "</color>");
    } else if (name.rfind("<sprite=", 0) == 0) {
      lines.back().Add(kObjectCharacter, open, name);
      afterBreak = false;
    } else {
      spans.push_back({name.rfind("<color=", 0) == 0, name});
      open.push_back(static_cast<int>(spans.size()) - 1);
    }
  }
  addText(std::string(rest, text.cend()));

  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += " <br> ";
    out += DrawLine(lines[i], spans, lineFix);
  }
  return out;
}

}  // namespace Vorn::Game::Localization
