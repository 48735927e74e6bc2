/*
 * Chooses one flat colour for an object by trying sources in order and reports which source won.
 * ColorOf looks for a base colour, then lets a texture's name, a sprite's colour and a glow either
 * modify what was found or stand in when nothing was. If the renderer yields nothing, the
 * primitive's colour is used, and last a colour hashed from the object's name. The functions keep
 * no state between calls, so the same inputs give the same colour.
 */
#include "Platform/Window/SolidColor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "Platform/Render/Primitive.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/SpriteRenderer.h"

namespace Platform::WindowDetail {
namespace {

// The colour properties the game sets: its base colour and its glow.
const std::array<std::string, 1> kBaseNames{"_BaseColor"};
const std::array<std::string, 1> kGlowNames{"_EmissionColor"};
const std::array<std::string, 2> kTextureNames{"_MainTex", "_BaseMap"};

// A primitive of exactly this colour counts as one whose colour was never set, and so gets a
// colour from its object's name.
constexpr Color kUnsetPrimitive{0.7f, 0.7f, 0.7f, 1};

struct NamedColor {
  const char* word;
  Color color;
};
// Searched from top to bottom, so the order decides when a name holds several words: "RedOrange"
// gives orange. "red" stands last because it also occurs inside other words, such as "textured".
const std::array<NamedColor, 12> kNamedColors{{{"purple", {0.58f, 0.3f, 0.82f, 1}},
                                               {"yellow", {0.98f, 0.85f, 0.15f, 1}},
                                               {"orange", {0.98f, 0.55f, 0.1f, 1}},
                                               {"green", {0.2f, 0.72f, 0.3f, 1}},
                                               {"white", {0.96f, 0.96f, 0.96f, 1}},
                                               {"black", {0.1f, 0.1f, 0.1f, 1}},
                                               {"brown", {0.55f, 0.35f, 0.18f, 1}},
                                               {"pink", {0.98f, 0.55f, 0.75f, 1}},
                                               {"cyan", {0.2f, 0.85f, 0.9f, 1}},
                                               {"blue", {0.2f, 0.4f, 0.9f, 1}},
                                               {"grey", {0.5f, 0.5f, 0.5f, 1}},
                                               {"red", {0.9f, 0.15f, 0.15f, 1}}}};

// FNV-1a: the same name gives the same colour on every run and machine.
std::uint32_t NameHash(const std::string& name) {
  // The multiplication wraps modulo 2^32, which is well defined for unsigned values and part of
  // the hash.
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

// Hue is in turns and wraps, so 1.25 equals 0.25. c is the spread between the strongest and
// weakest channel, x the middle channel, and m lifts all three to reach `value`. For hue 0.5,
// saturation 0.6 and value 0.92, c = x = 0.552 and m = 0.368, which gives (0.368, 0.92, 0.92).
Color FromHsv(float hue, float saturation, float value) {
  const float h = (hue - std::floor(hue)) * 6.0f;
  const float c = value * saturation;
  const float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
  const float m = value - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h) % 6) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  return {r + m, g + m, b + m, 1};
}

// Straight-line distance in RGB, from 0 to about 1.73 for channels between 0 and 1; alpha is
// ignored.
float Distance(const Color& a, const Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return std::sqrt(dr * dr + dg * dg + db * db);
}

// The result points into `names`, so that array must outlive it; the arrays passed here have
// static lifetime. Earlier names win.
template <class Names>
const std::string* FirstColor(const ShaderProperties& properties, const Names& names) {
  for (const std::string& name : names) {
    if (properties.HasColor(name)) return &name;
  }
  return nullptr;
}

const std::string* FirstTexture(const ShaderProperties& properties) {
  for (const std::string& name : kTextureNames) {
    if (properties.GetTexture(name)) return &name;
  }
  return nullptr;
}

// Where the renderer's values live: the overrides first, then the first material.
struct Sources {
  MaterialOverrides overrides;
  std::shared_ptr<Material> material;
};

}  // namespace

const char* SourceName(ColorSource source) {
  switch (source) {
    case ColorSource::Overrides: return "overrides";
    case ColorSource::Material: return "material";
    case ColorSource::Texture: return "texture";
    case ColorSource::Sprite: return "sprite";
    case ColorSource::Primitive: return "primitive";
    case ColorSource::Own: return "own";
  }
  return "own";
}

// The hash is reduced to a whole degree of hue, so two names can share a colour. Only saturation
// and value differ for a ground; its hue is the one the name would give anyway.
Color OwnColor(const std::string& objectName, bool ground) {
  const float hue = static_cast<float>(NameHash(objectName) % 360u) / 360.0f;
  return ground ? FromHsv(hue, 0.22f, 0.62f) : FromHsv(hue, 0.6f, 0.92f);
}

Color AwayFrom(const Color& color, const Color& below) {
  if (Distance(color, below) >= 0.3f) return color;
  // The opposite hue of a clear colour is far from it; a grey stays grey, so it is darkened instead.
  const Color opposite{1 - color.r, 1 - color.g, 1 - color.b, color.a};
  if (Distance(opposite, below) >= 0.3f) return opposite;
  // Reached by colours near mid grey, whose opposite is near them too. A mean above 0.5 is
  // darkened and any other brightened: grey 0.55 becomes 0.55 * 0.35 + 0.1 = 0.29, while grey 0.5
  // becomes 0.5 * 1.8 + 0.1 = 1. The result is not compared with `below` again.
  const float shade = (color.r + color.g + color.b) / 3 > 0.5f ? 0.35f : 1.8f;
  return {std::min(1.0f, color.r * shade + 0.1f), std::min(1.0f, color.g * shade + 0.1f),
          std::min(1.0f, color.b * shade + 0.1f), color.a};
}

Color TextureColor(const std::string& textureName, bool& named) {
  std::string lower(textureName);
  // Taking unsigned char matters: std::tolower is undefined for the negative values a plain char
  // can have in non-ASCII names.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // Adds the spelling the table knows, so "StoneGray" is searched as "stonegraygrey" and matches
  // "grey".
  if (lower.find("gray") != std::string::npos) lower += "grey";
  for (const NamedColor& entry : kNamedColors) {
    if (lower.find(entry.word) != std::string::npos) {
      named = true;
      return entry.color;
    }
  }
  named = false;
  return OwnColor(textureName, false);
}

SolidColor ColorOf(const Renderer* renderer, const Primitive* primitive, const std::string& objectName, bool ground) {
  SolidColor out;
  if (renderer) {
    Sources sources;
    if (renderer->HasPropertyBlock()) renderer->GetPropertyBlock(sources.overrides);
    sources.material = renderer->sharedMaterial();
    // Overrides are searched through all the names before the material is tried. `value` and
    // `from` are left untouched when null is returned.
    auto lookColor = [&](const auto& names, Color& value, ColorSource& from) -> const std::string* {
      if (const std::string* name = FirstColor(sources.overrides, names)) {
        value = sources.overrides.GetColor(*name);
        from = ColorSource::Overrides;
        return name;
      }
      if (sources.material) {
        if (const std::string* name = FirstColor(*sources.material, names)) {
          value = sources.material->GetColor(*name);
          from = ColorSource::Material;
          return name;
        }
      }
      return nullptr;
    };
    std::shared_ptr<Texture> texture;
    // The texture is looked up apart from the base colour, so a texture in the overrides can tint
    // a base colour that came from the material.
    if (const std::string* name = FirstTexture(sources.overrides)) {
      texture = sources.overrides.GetTexture(*name);
    } else if (sources.material) {
      if (const std::string* found = FirstTexture(*sources.material)) texture = sources.material->GetTexture(*found);
    }

    ColorSource from = ColorSource::Own;
    Color base;
    bool found = false;
    if (const std::string* name = lookColor(kBaseNames, base, from)) {
      found = true;
      out = {base, from, *name, false};
    }
    if (texture) {
      bool named = false;
      const Color tint = TextureColor(texture->name, named);
      // A texture that names a colour tints the base colour; any other one is only used alone.
      if (found && named) {
        // Only the colour changes here; source and property still name where the base colour came
        // from.
        out.color = out.color * tint;
      } else if (!found) {
        out = {tint, ColorSource::Texture, texture->name, false};
        found = true;
      }
    }
    if (auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
      if (found) {
        out.color = out.color * sprite->color();
      } else if (sprite->color() != Color::white()) {
        // A white sprite colour would change nothing as a tint, so on its own it does not count as
        // a colour and the search goes on.
        out = {sprite->color(), ColorSource::Sprite, {}, false};
        found = true;
      }
    }
    Color glow;
    ColorSource glowFrom = ColorSource::Own;
    // A glow that is black, or nearly so, counts as none. Otherwise it is added channel by channel
    // and capped at 1: red 0.8 with glow 0.5 gives 1. The alpha stays that of the base.
    if (const std::string* name = lookColor(kGlowNames, glow, glowFrom); name && glow.r + glow.g + glow.b > 0.001f) {
      if (found) {
        out.color = {std::min(1.0f, out.color.r + glow.r), std::min(1.0f, out.color.g + glow.g),
                     std::min(1.0f, out.color.b + glow.b), out.color.a};
        out.glow = true;
      } else {
        out = {Color(glow.r, glow.g, glow.b, 1), glowFrom, *name, true};
        found = true;
      }
    }
    if (found) return out;
  }
  if (primitive && primitive->color() != kUnsetPrimitive) return {primitive->color(), ColorSource::Primitive, {}, false};
  return {OwnColor(objectName, ground), ColorSource::Own, {}, false};
}

}  // namespace Platform::WindowDetail
