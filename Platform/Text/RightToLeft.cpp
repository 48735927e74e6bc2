#include "Platform/Text/RightToLeft.h"

#include <fribidi.h>

namespace Platform::Text {
namespace {

bool IsLeadByte(unsigned char byte) { return (byte & 0xC0) != 0x80; }

/// The line as typed, one character a piece: what is given back when the line cannot be reordered.
std::vector<DrawnCharacter> TypedOrder(const std::string& utf8) {
  std::vector<DrawnCharacter> pieces;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (IsLeadByte(static_cast<unsigned char>(utf8[i])) || pieces.empty()) {
      pieces.push_back({std::string(1, utf8[i]), i});
    } else {
      pieces.back().text += utf8[i];
    }
  }
  return pieces;
}

std::string Utf8(FriBidiChar character) {
  char out[8] = {};
  const FriBidiStrIndex bytes = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, &character, 1, out);
  return std::string(out, static_cast<std::size_t>(bytes > 0 ? bytes : 0));
}

std::string Join(const std::vector<DrawnCharacter>& pieces) {
  std::string joined;
  for (const auto& piece : pieces) joined += piece.text;
  return joined;
}

}  // namespace

std::vector<DrawnCharacter> DisplayOrder(const std::string& utf8, bool shapeArabic) {
  if (utf8.empty()) return {};
  std::vector<FriBidiChar> text(utf8.size() + 1);
  const FriBidiStrIndex length = fribidi_charset_to_unicode(
      FRIBIDI_CHAR_SET_UTF8, utf8.data(), static_cast<FriBidiStrIndex>(utf8.size()), text.data());
  // Where each character starts in the typed line; a line the converter reads otherwise stays as typed.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (IsLeadByte(static_cast<unsigned char>(utf8[i]))) starts.push_back(i);
  }
  if (length <= 0 || starts.size() != static_cast<std::size_t>(length)) return TypedOrder(utf8);

  std::vector<FriBidiCharType> types(length);
  std::vector<FriBidiBracketType> brackets(length);
  std::vector<FriBidiLevel> levels(length);
  fribidi_get_bidi_types(text.data(), length, types.data());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
    return TypedOrder(utf8);
  }

  FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT;
  if (shapeArabic) {
    std::vector<FriBidiArabicProp> joining(length);
    fribidi_get_joining_types(text.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    flags |= FRIBIDI_FLAGS_ARABIC;
    fribidi_shape(flags, levels.data(), length, joining.data(), text.data());
  } else {
    fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING, levels.data(), length, nullptr, text.data());
  }
  // map[v]: the typed position of the character drawn at v.
  std::vector<FriBidiStrIndex> map(length);
  for (FriBidiStrIndex i = 0; i < length; ++i) map[i] = i;
  if (fribidi_reorder_line(flags, types.data(), length, 0, direction, levels.data(), text.data(), map.data()) == 0) {
    return TypedOrder(utf8);
  }

  std::vector<DrawnCharacter> pieces;
  pieces.reserve(length);
  for (FriBidiStrIndex v = 0; v < length; ++v) {
    // A ligature leaves a filler in place of its second letter; the renderer must not see it.
    if (text[v] == FRIBIDI_CHAR_FILL) continue;
    pieces.push_back({Utf8(text[v]), starts[static_cast<std::size_t>(map[v])]});
  }
  return pieces;
}

std::string ShapeArabicLine(const std::string& utf8) { return Join(DisplayOrder(utf8, true)); }

std::string ReorderRightToLeftLine(const std::string& utf8) { return Join(DisplayOrder(utf8, false)); }

}  // namespace Platform::Text
