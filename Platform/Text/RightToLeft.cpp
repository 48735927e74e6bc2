#include "Platform/Text/RightToLeft.h"

#include <fribidi.h>

#include <vector>

namespace Platform::Text {
namespace {

std::string VisualLine(const std::string& utf8, bool shapeArabic) {
  if (utf8.empty()) return {};
  std::vector<FriBidiChar> text(utf8.size() + 1);
  const FriBidiStrIndex length = fribidi_charset_to_unicode(
      FRIBIDI_CHAR_SET_UTF8, utf8.data(), static_cast<FriBidiStrIndex>(utf8.size()), text.data());
  if (length <= 0) return utf8;

  std::vector<FriBidiCharType> types(length);
  std::vector<FriBidiBracketType> brackets(length);
  std::vector<FriBidiLevel> levels(length);
  fribidi_get_bidi_types(text.data(), length, types.data());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
    return utf8;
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
  if (fribidi_reorder_line(flags, types.data(), length, 0, direction, levels.data(), text.data(), nullptr) == 0) {
    return utf8;
  }

  // A ligature leaves a filler in place of its second letter; the renderer must not see it.
  std::vector<FriBidiChar> visible;
  visible.reserve(length);
  for (FriBidiStrIndex i = 0; i < length; ++i) {
    if (text[i] != FRIBIDI_CHAR_FILL) visible.push_back(text[i]);
  }
  std::string out(visible.size() * 4 + 1, '\0');
  const FriBidiStrIndex bytes = fribidi_unicode_to_charset(
      FRIBIDI_CHAR_SET_UTF8, visible.data(), static_cast<FriBidiStrIndex>(visible.size()), out.data());
  out.resize(static_cast<size_t>(bytes));
  return out;
}

}  // namespace

std::string ShapeArabicLine(const std::string& utf8) { return VisualLine(utf8, true); }

std::string ReorderRightToLeftLine(const std::string& utf8) { return VisualLine(utf8, false); }

}  // namespace Platform::Text
