#pragma once
// What one frame shows, gathered from the loaded scenes without touching OpenGL: the 3D items seen by
// the live camera (solid shapes, lines, points) and the UI on top (rectangles and texts in screen
// pixels, bottom-left origin, in draw order). The window submits it; tests read it.

#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Platform/Render/Color.h"
#include "Platform/UI/Rect.h"
#include "Platform/Window/SolidColor.h"

namespace Platform {
class Camera;
}

namespace Platform::WindowDetail {

enum class Solid { Box, Sphere, Cylinder, Plane, Quad };

struct SolidItem {
  Solid solid = Solid::Box;
  glm::mat4 model{1.0f};  // unit shape to world
  Color color;
  std::string object;     // the object's name, for tests and checks
  std::string scene;      // the name of the object's scene
  ColorSource source = ColorSource::Own;  // where the colour came from, for checks
  std::string colorProperty;              // the property or texture it was read from, if any
  bool glow = false;
};

struct LineItem {
  std::vector<glm::vec3> points;  // world space; a closed line repeats its first point
  Color start, end;
};

struct PointItem {
  glm::vec3 position{0};
  Color color;
  float size = 4;  // pixels
};

struct UiRectItem {
  UI::Rect rect;
  Color color;
  std::string object;
  std::string scene;
  std::string group;  // the top element it belongs to (the child of its root), e.g. a menu or a popup
};

struct UiTextItem {
  UI::Rect rect;
  std::string text;    // rich-text tags removed
  std::string markup;  // the text as set, tags included; drawn styled
  int fontSize = 14;   // game screen pixels (see TextLayout's PixelSize for the window's)
  Color color;
  std::string object;
  std::string scene;
  std::string group;
};

/// How a text of the list came out when drawn: the box its pixels fill (game screen pixels, bottom-left
/// origin) and its font size in window pixels. The drawer fills these; frame notes read them.
struct DrawnText {
  size_t item = 0;  // index in DrawList::ui
  UI::Rect box;
  int pixelSize = 0;
};

/// A UI element in draw order: a rectangle or a text.
struct UiItem {
  std::optional<UiRectItem> rect;
  std::optional<UiTextItem> text;
};

/// Solids come opaque first (in scene order), then the see-through ones from the farthest to the nearest.
struct DrawList {
  bool hasCamera = false;
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  std::vector<SolidItem> solids;
  std::vector<LineItem> lines;
  std::vector<PointItem> points;
  std::vector<UiItem> ui;
  std::vector<std::string> scenes;  // the loaded scenes, in load order
};

/// The camera the window draws from: the main camera, else the first live one, else null.
Camera* DrawingCamera();

/// The view and projection of `camera` for OpenGL clip space; they agree with Camera::WorldToScreenPoint.
glm::mat4 ViewMatrix(const Camera& camera);
glm::mat4 ProjectionMatrix(const Camera& camera);

/// False only when the solid lies wholly outside what `viewProjection` (OpenGL clip space) sees.
bool InView(const SolidItem& item, const glm::mat4& viewProjection);

/// Gathers what the loaded scenes show now.
DrawList Gather();

/// The colour a sprite is drawn in: white for none, else a light colour of its own, fixed by its name.
Color SpriteColor(const std::string& sprite);


}  // namespace Platform::WindowDetail
