#pragma once
// The colour a solid is drawn in, and where it came from. A renderer's per-object overrides come
// first, then its material: the first base colour property set (whatever its name among those the
// game's shaders use), tinted by a texture whose name says a colour, by a sprite's colour, and
// brightened by a glow (emission) colour. A renderer with no colour anywhere keeps a colour of its
// own, fixed by its object's name, so that nothing is drawn in one shared grey.

#include <string>

#include "Platform/Render/Color.h"

namespace Platform {
class Primitive;
class Renderer;
}  // namespace Platform

namespace Platform::WindowDetail {

enum class ColorSource { Overrides, Material, Texture, Sprite, Primitive, Own };

struct SolidColor {
  Color color;
  ColorSource source = ColorSource::Own;
  std::string property;  // the colour property or texture read; empty for a sprite, primitive or own colour
  bool glow = false;     // a glow colour was added
};

/// The colour of an object's first solid renderer (may be null) and its primitive (may be null);
/// `ground`: the object is a floor (flat and wide), whose own colour is muted.
SolidColor ColorOf(const Renderer* renderer, const Primitive* primitive, const std::string& objectName, bool ground);

/// A colour of its own for an object that sets none: a clear hue from its name; muted for a ground.
Color OwnColor(const std::string& objectName, bool ground);

/// `color` turned away from `below` when the two are hard to tell apart (the opposite hue, else darker).
Color AwayFrom(const Color& color, const Color& below);

/// The colour a texture's name says ("ShirtRed" is red), else a colour fixed by the name.
Color TextureColor(const std::string& textureName, bool& named);

/// The lower-case word used in frame notes.
const char* SourceName(ColorSource source);

}  // namespace Platform::WindowDetail
