#pragma once
// Marks drawn on named sprites. The window has no pictures, so a sprite that stands for a state (a
// switch's on and off pictures) is drawn with a short text mark in a colour of its own, read once from
// Resources/SpriteMarks.json ({"sprite name": {"text": "ON", "color": [r, g, b, a]}}). A sprite whose
// entry says "picture": false is drawn as its mark alone, without its rectangle (a small mark that
// would cover another sprite's text). "side": "left" or "right" puts the mark in that part of the sprite
// (the part a switch's knob leaves free), else it is centred.

#include <string>

#include "Platform/Window/DrawList.h"

namespace Platform::WindowDetail {

struct SpriteMark {
  std::string text;
  Color color;
  bool picture = true;  // the sprite's rectangle is drawn under the mark
  int side = 0;          // -1: in the left part, 1: in the right part, 0: centred
};

/// False for a sprite drawn as its mark alone.
bool HasPicture(const std::string& sprite);

/// The mark of `sprite`, or null when it has none (or the file cannot be read).
const SpriteMark* MarkOf(const std::string& sprite);

/// Adds the mark of `sprite` in `rect` (game screen pixels), at its side, when it has one.
void AddSpriteMark(DrawList& list, const std::string& sprite, const UI::Rect& rect, const std::string& object);

}  // namespace Platform::WindowDetail
