/*
 * Flattens the loaded scenes into one DrawList of solids, lines, points and UI items, and supplies
 * the camera matrices and culling test that go with it. Gather takes the world only when there is
 * a camera, but takes the UI either way. World solids are collected first, then recoloured against
 * the floors under them, then ordered for blending. UI items are collected by walking each
 * hierarchy and then ordered by draw order. Both passes keep a side vector parallel to the items,
 * so items may only be reordered once that vector is no longer needed.
 */
#include "Platform/Window/DrawList.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Log/RichText.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/PaintableTexture.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/Transform.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/Window/SpriteMarks.h"
#include "Platform/Window/WidgetLooks.h"

namespace Platform::WindowDetail {
namespace {

// The shape an object is drawn as: its primitive, else its collider, else a unit box.
struct Shape {
  PrimitiveShape kind = PrimitiveShape::Box;
  glm::vec3 size{1.0f};
  glm::vec3 center{0.0f};
  // 0 is local X, 1 local Y, 2 local Z. Only a capsule collider sets it, so a capsule primitive
  // stands along Y.
  int axis = 1;  // capsules
};

// A primitive wins over a collider, and a box over a sphere over a capsule. The collider is read
// here even when disabled or a trigger, because GatherWorld has already decided that the object is
// drawn.
Shape ShapeOf(const SceneObject& object, const Primitive* primitive) {
  Shape shape;
  if (primitive) {
    shape.kind = primitive->shape();
    shape.size = primitive->size();
    shape.center = primitive->center();
    return shape;
  }
  if (auto* box = object.Get<BoxCollider>()) {
    shape.size = box->size();
    shape.center = box->center();
  } else if (auto* sphere = object.Get<SphereCollider>()) {
    shape.kind = PrimitiveShape::Sphere;
    shape.size = glm::vec3(2 * sphere->radius());
    shape.center = sphere->center();
  } else if (auto* capsule = object.Get<CapsuleCollider>()) {
    shape.kind = PrimitiveShape::Capsule;
    // Height goes in y whatever the capsule's direction; AddSolids turns the finished shape onto
    // its axis.
    shape.size = glm::vec3(2 * capsule->radius(), capsule->height(), 2 * capsule->radius());
    shape.center = capsule->center();
    shape.axis = capsule->direction();
  }
  return shape;
}

// A floor: a plane, or a shape much lower than it is wide, seen in world units.
bool IsGround(const SceneObject& object, const Shape& shape) {
  if (shape.kind == PrimitiveShape::Plane) return true;
  if (shape.kind != PrimitiveShape::Box) return false;
  const glm::mat4 world = object.transform()->localToWorldMatrix();
  // The length of each matrix column is the world scale along that local axis, so the sizes follow
  // the object's own axes and a tilted slab still counts as ground.
  const glm::vec3 size(glm::length(glm::vec3(world[0])) * shape.size.x, glm::length(glm::vec3(world[1])) * shape.size.y,
                       glm::length(glm::vec3(world[2])) * shape.size.z);
  // A 10 x 0.2 x 4 box passes, since 0.2 < 0.25 * 4 and 4 > 1.5. A 1 x 0.1 x 1 tile is flat enough
  // but too small.
  return size.y < 0.25f * std::min(size.x, size.z) && std::min(size.x, size.z) > 1.5f;
}

// Unit shapes to world: capsules become a cylinder and two spheres along their axis.
void AddSolids(DrawList& list, const SceneObject& object, const Shape& shape, const SolidColor& color) {
  const glm::mat4 world = object.transform()->localToWorldMatrix();
  // The centre is applied inside the object's matrix, so the offset turns and scales with the
  // object.
  const glm::mat4 placed = glm::translate(world, shape.center);
  const std::string scene = object.scene() ? object.scene()->name() : std::string();
  auto add = [&](Solid solid, const glm::mat4& local) {
    list.solids.push_back({solid, local, color.color, object.name(), scene, color.source, color.property, color.glow});
  };
  switch (shape.kind) {
    case PrimitiveShape::Box: add(Solid::Box, glm::scale(placed, shape.size)); break;
    case PrimitiveShape::Sphere: add(Solid::Sphere, glm::scale(placed, shape.size)); break;
    case PrimitiveShape::Cylinder: add(Solid::Cylinder, glm::scale(placed, shape.size)); break;
    // A plane has no thickness in y, so that axis keeps scale 1; the quad below does the same with
    // z.
    case PrimitiveShape::Plane: add(Solid::Plane, glm::scale(placed, glm::vec3(shape.size.x, 1, shape.size.z))); break;
    case PrimitiveShape::Quad: add(Solid::Quad, glm::scale(placed, glm::vec3(shape.size.x, shape.size.y, 1))); break;
    case PrimitiveShape::Capsule: {
      // Turn local Y onto the capsule's axis.
      glm::mat4 axis(1.0f);
      if (shape.axis == 0) axis = glm::rotate(axis, glm::radians(-90.0f), glm::vec3(0, 0, 1));
      if (shape.axis == 2) axis = glm::rotate(axis, glm::radians(90.0f), glm::vec3(1, 0, 0));
      const glm::mat4 along = placed * axis;
      const float diameter = std::max(shape.size.x, shape.size.z);
      // Height includes the round ends. With height 2 and diameter 1 the body is 1 and the spheres
      // sit at -0.5 and 0.5, so the capsule spans -1 to 1. A height below the diameter gives body
      // 0, and both spheres meet at the centre.
      const float body = std::max(0.0f, shape.size.y - diameter);
      add(Solid::Cylinder, glm::scale(along, glm::vec3(diameter, body, diameter)));
      for (float end : {-0.5f * body, 0.5f * body}) {
        add(Solid::Sphere, glm::scale(glm::translate(along, glm::vec3(0, end, 0)), glm::vec3(diameter)));
      }
      break;
    }
  }
}

void AddLine(DrawList& list, const LineRenderer& line) {
  if (line.positionCount() < 2) return;
  LineItem item;
  const Transform* t = line.transform();
  // Points not in world space are local to the line's object and are converted, so the list holds
  // world points only.
  for (const glm::vec3& p : line.GetPositions()) item.points.push_back(line.useWorldSpace() ? p : t->TransformPoint(p));
  // A loop is closed by repeating its first point; the count check above ensures that there is
  // one.
  if (line.loop()) item.points.push_back(item.points.front());
  item.start = line.startColor();
  item.end = line.endColor();
  list.lines.push_back(std::move(item));
}

// A playing particle system as a small ring of points around its object.
void AddParticles(DrawList& list, const ParticleSystem& particles) {
  if (!particles.isPlaying()) return;
  const glm::vec3 origin = particles.transform()->position();
  const int count = 8;
  // The ring turns by 2 radians per unit of the system's time. It lies in the world XY plane, as
  // only the object's position is used and not its rotation.
  const float turn = particles.time() * 2.0f;
  for (int i = 0; i < count; ++i) {
    const float angle = turn + 6.2831853f * static_cast<float>(i) / count;
    // The radius swings between 0.1 and 0.3, and adding i puts each point at a different phase.
    const float radius = 0.2f + 0.1f * std::sin(particles.time() * 5 + static_cast<float>(i));
    list.points.push_back({origin + glm::vec3(std::cos(angle), std::sin(angle), 0) * radius, Color(1, 0.9f, 0.4f, 1), 5});
  }
}

// Marks painted on a texture, laid on the object's shape (local XZ, 0..1 across its size).
void AddMarks(DrawList& list, const SceneObject& object, const Shape& shape, const PaintableTexture& paint) {
  const Transform* t = object.transform();
  for (const glm::vec2& uv : paint.Marks()) {
    // A uv of 0.5, 0.5 is the middle of the shape; u 0.25 on a shape 4 wide gives local x -1. The
    // extra 0.01 lifts the mark just above the top face.
    const glm::vec3 local = shape.center + glm::vec3((uv.x - 0.5f) * shape.size.x, 0.5f * shape.size.y + 0.01f,
                                                     (uv.y - 0.5f) * shape.size.z);
    list.points.push_back({t->TransformPoint(local), Color(0.35f, 0.2f, 0.05f, 1), 3});
  }
}

bool Live(const SceneObject& object) { return !object.IsPendingDestroy() && object.activeInHierarchy(); }

// The world box around a unit solid: its lowest and highest corner along each world axis.
struct Bounds {
  glm::vec3 low, high;
};

// Unit solids are centred on their origin, so the matrix's last column is the world centre. Each
// column adds its absolute half-length to the extent: a unit box turned 45 degrees about Y reaches
// 0.707 along x, not 0.5. Planes and quads are flat in one axis, which therefore adds nothing.
Bounds BoundsOf(const SolidItem& item) {
  glm::vec3 half(0.5f);
  if (item.solid == Solid::Plane) half.y = 0;
  if (item.solid == Solid::Quad) half.z = 0;
  const glm::vec3 center(item.model[3]);
  glm::vec3 extent(0);
  for (int axis = 0; axis < 3; ++axis) extent += glm::abs(glm::vec3(item.model[axis])) * half[axis];
  return {center - extent, center + extent};
}

// An object with no colour of its own choosing must not melt into the floor under it: where its own
// colour is close to that of the highest solid below its centre that is wider than it (of another
// object), it turns away.
void SetApartFromFloors(DrawList& list, const std::vector<int>& owners) {
  std::vector<Bounds> bounds;
  bounds.reserve(list.solids.size());
  for (const SolidItem& item : list.solids) bounds.push_back(BoundsOf(item));
  for (size_t i = 0; i < list.solids.size(); ++i) {
    SolidItem& item = list.solids[i];
    if (item.source != ColorSource::Own) continue;
    const glm::vec3 center(item.model[3]);
    const SolidItem* floor = nullptr;
    // Starts below any expected height, so the first solid that passes the tests becomes the
    // floor.
    float top = -1e30f;
    const Bounds& own = bounds[i];
    const float footprint = (own.high.x - own.low.x) * (own.high.z - own.low.z);
    for (size_t j = 0; j < list.solids.size(); ++j) {
      const Bounds& b = bounds[j];
      // Skips parts of the same object, solids whose top is above this centre, and those no higher
      // than the best floor so far. With tops at 0 and 1 under a centre at 1.5, the one at 1 is
      // kept.
      if (owners[j] == owners[i] || b.high.y > center.y || b.high.y <= top) continue;
      if (center.x < b.low.x || center.x > b.high.x || center.z < b.low.z || center.z > b.high.z) continue;
      if ((b.high.x - b.low.x) * (b.high.z - b.low.z) <= footprint) continue;  // a floor is wider than what stands on it
      floor = &list.solids[j];
      top = b.high.y;
    }
    if (floor) item.color = AwayFrom(item.color, floor->color);
  }
}

// Opaque solids keep their order; see-through ones go last, the farthest first, so that each blends
// over what lies behind it.
void SortSeeThrough(DrawList& list) {
  auto firstSeeThrough = std::stable_partition(list.solids.begin(), list.solids.end(),
                                               [](const SolidItem& item) { return item.color.a >= 0.999f; });
  // View space looks along +Z, so a larger z is farther away and sorts first.
  auto depth = [&](const SolidItem& item) { return (list.view * item.model[3]).z; };
  std::stable_sort(firstSeeThrough, list.solids.end(),
                   [&](const SolidItem& a, const SolidItem& b) { return depth(a) > depth(b); });
}

void GatherWorld(DrawList& list) {
  std::vector<int> owners;  // which object each solid belongs to
  int objectIndex = 0;
  for (Scene* scene : SceneLoader::Loaded()) {
    for (const auto& owned : scene->Objects()) {
      const SceneObject& object = *owned;
      if (!Live(object)) continue;
      // The first enabled renderer that is not a line gives the solid its colour; line renderers
      // are drawn separately, however many there are.
      const Renderer* solidRenderer = nullptr;
      for (const Renderer* renderer : object.GetAll<Renderer>()) {
        if (!renderer->enabled()) continue;
        if (auto* line = dynamic_cast<const LineRenderer*>(renderer)) {
          AddLine(list, *line);
        } else if (!solidRenderer) {
          solidRenderer = renderer;
        }
      }
      for (const ParticleSystem* particles : object.GetAll<ParticleSystem>()) {
        if (particles->enabled()) AddParticles(list, *particles);
      }
      const Primitive* primitive = object.Get<Primitive>();
      // A disabled primitive counts as absent, so the object may still be drawn in its collider's
      // shape.
      if (primitive && !primitive->enabled()) primitive = nullptr;
      // A solid collider with nothing else to show is drawn as its shape; sensors are not.
      const Collider* collider = object.Get<Collider>();
      const bool solidCollider = collider && collider->enabled() && !collider->isTrigger();
      if (!solidRenderer && !primitive && !solidCollider) continue;
      const Shape shape = ShapeOf(object, primitive);
      const SolidColor color = ColorOf(solidRenderer, primitive, object.name(), IsGround(object, shape));
      if (color.color.a > 0.001f) AddSolids(list, object, shape, color);
      // Gives the solids just added this object's index; a capsule adds three, so its index
      // appears three times. If the object was fully transparent nothing was added and the vector
      // keeps its size.
      owners.resize(list.solids.size(), objectIndex++);
      if (auto* paint = object.Get<PaintableTexture>(); paint && paint->enabled()) {
        AddMarks(list, object, shape, *paint);
      }
    }
  }
  SetApartFromFloors(list, owners);
  SortSeeThrough(list);
}

Color ToColor(const glm::vec4& v) { return Color(v); }

std::string SceneName(const SceneObject& object) { return object.scene() ? object.scene()->name() : std::string(); }

// Marks and widget looks added for an element belong to its scene and group.
void Claim(DrawList& list, size_t from, const std::string& scene, const std::string& group) {
  for (size_t i = from; i < list.ui.size(); ++i) {
    UiItem& item = list.ui[i];
    if (item.rect && item.rect->group.empty()) {
      if (item.rect->scene.empty()) item.rect->scene = scene;
      item.rect->group = group;
    }
    if (item.text && item.text->group.empty()) {
      if (item.text->scene.empty()) item.text->scene = scene;
      item.text->group = group;
    }
  }
}

// `orders` holds the draw order of each item of list.ui gathered so far.
void GatherElement(DrawList& list, const SceneObject& object, const std::string& group, int depth, int parentOrder,
                   std::vector<int>& orders) {
  if (!Live(object)) return;
  const int order = UI::DrawOrderOf(object, parentOrder);
  // Below the root, each element belongs to the root's child it descends from.
  const std::string& own = depth <= 1 ? object.name() : group;
  if (auto* element = object.Get<UI::RectTransform>()) {
    const UI::Rect rect = element->DrawnScreenRect();
    // An element without area adds no items itself, but its children are still visited below.
    if (rect.width > 0.01f && rect.height > 0.01f) {
      const std::string scene = SceneName(object);
      for (const auto& component : object.Components()) {
        if (!component->enabled()) continue;
        const size_t from = list.ui.size();
        if (auto* image = dynamic_cast<const UI::Image*>(component.get())) {
          UI::Rect filled = rect;
          // Only the width shrinks, so a partly filled image keeps its left edge: a fill of 0.25
          // on a 200 wide rectangle draws 50. The sprite mark below still gets the whole
          // rectangle.
          filled.width *= image->fillAmount();
          const Color color = ToColor(image->color()) * SpriteColor(image->sprite());
          if (color.a > 0.001f && filled.width > 0 && HasPicture(image->sprite())) {
            list.ui.push_back({UiRectItem{filled, color, object.name(), scene, own}, std::nullopt});
          }
          AddSpriteMark(list, image->sprite(), rect, object.name());
        } else if (auto* text = dynamic_cast<const UI::Text*>(component.get())) {
          std::string plain = Log::StripRichText(text->text());
          if (!plain.empty() && text->color().a > 0.001f) {
            // The drawn height over the unscaled height is the scale from this element and its
            // ancestors. At half scale a font size of 14 becomes 7. The lower bound avoids
            // dividing by zero, and the size never falls below 1.
            const float scale = rect.height / std::max(0.01f, element->ScreenRect().height);
            const int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(text->fontSize()) * scale)));
            list.ui.push_back({std::nullopt, UiTextItem{rect, std::move(plain), text->text(), size, ToColor(text->color()),
                                                        object.name(), scene, own}});
          }
        } else {
          AddWidgetLook(list, *component, rect, object.name());
        }
        Claim(list, from, scene, own);
      }
    }
  }
  // Must come before the children are visited: it gives this element's new items its order, and
  // otherwise the first child's resize would fill those entries with the child's order.
  orders.resize(list.ui.size(), order);
  for (const Transform* child : object.transform()->Children()) {
    GatherElement(list, *child->sceneObject(), own, depth + 1, order, orders);
  }
}

// The UI in the order the hit test sees it: by draw order, then scene and hierarchy order.
void GatherUi(DrawList& list) {
  std::vector<int> orders;
  for (Scene* scene : SceneLoader::Loaded()) {
    for (SceneObject* root : scene->GetRootSceneObjects()) GatherElement(list, *root, root->name(), 0, 0, orders);
  }
  // Looks for an item whose order is higher than that of the next one; with none, the orders never
  // fall and the sort can be skipped.
  if (std::adjacent_find(orders.begin(), orders.end(), std::greater<>()) == orders.end()) return;  // already in order
  std::vector<size_t> index(list.ui.size());
  for (size_t i = 0; i < index.size(); ++i) index[i] = i;
  // Indices are sorted because the orders live in a separate vector. Orders 0, 5, 0 give indices
  // 0, 2, 1; the stable sort keeps equal orders as they were gathered.
  std::stable_sort(index.begin(), index.end(), [&](size_t a, size_t b) { return orders[a] < orders[b]; });
  std::vector<UiItem> sorted;
  sorted.reserve(list.ui.size());
  for (size_t i : index) sorted.push_back(std::move(list.ui[i]));
  list.ui = std::move(sorted);
}

}  // namespace

// Falls back to the first camera when there is no main one, and returns nullptr when there is none
// at all.
Camera* DrawingCamera() {
  if (Camera* main = Camera::main()) return main;
  auto all = Camera::allCameras();
  return all.empty() ? nullptr : all.front();
}

// Undoes the camera's position first and then its rotation. The camera's scale is left out, so it
// does not distort the view.
glm::mat4 ViewMatrix(const Camera& camera) {
  const Transform* t = camera.transform();
  return glm::mat4_cast(glm::inverse(t->rotation())) * glm::translate(glm::mat4(1.0f), -t->position());
}

// Clip w equals view z, as the camera looks along +Z, and depth runs from -1 at the near plane to
// 1 at the far one. With near 1 and far 3 the terms are 2 and -3: z 1 gives (2 - 3) / 1 = -1, z 3
// gives (6 - 3) / 3 = 1. Near and far must differ, or the division is by zero.
glm::mat4 ProjectionMatrix(const Camera& camera) {
  const float tanHalf = std::tan(glm::radians(camera.fieldOfView()) * 0.5f);
  const float n = camera.nearClipPlane(), f = camera.farClipPlane();
  glm::mat4 p(0.0f);
  p[0][0] = 1.0f / (tanHalf * camera.aspect());
  p[1][1] = 1.0f / tanHalf;
  p[2][2] = (f + n) / (f - n);
  p[2][3] = 1.0f;
  p[3][2] = -2.0f * f * n / (f - n);
  return p;
}

// Each side of the view is a plane of the clip-space matrix's rows; the solid is outside when a sphere
// around its unit shape lies wholly beyond one of them.
bool InView(const SolidItem& item, const glm::mat4& viewProjection) {
  const glm::vec3 center(item.model[3]);
  // Half the sum of the column lengths is at least the distance to the farthest corner: 3 for a 2
  // x 2 x 2 box, whose corners are about 1.73 away. The test may therefore keep a solid that is
  // just outside, but does not drop one that shows.
  const float radius = 0.5f * (glm::length(glm::vec3(item.model[0])) + glm::length(glm::vec3(item.model[1])) +
                               glm::length(glm::vec3(item.model[2])));
  auto row = [&](int i) { return glm::vec4(viewProjection[0][i], viewProjection[1][i], viewProjection[2][i], viewProjection[3][i]); };
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {1.0f, -1.0f}) {
      // A point is inside when w + x and w - x are both at least 0, and likewise for y and z; each
      // sum of rows is one such plane.
      const glm::vec4 plane = row(3) + side * row(axis);
      const float length = glm::length(glm::vec3(plane));
      // Dividing by the normal's length turns the result into a world distance that can be
      // compared with the radius. A plane without a direction is skipped.
      if (length > 0 && (glm::dot(glm::vec3(plane), center) + plane.w) / length < -radius) return false;
    }
  }
  return true;
}

Color SpriteColor(const std::string& sprite) {
  // White leaves the image's own colour unchanged when GatherElement multiplies the two.
  if (sprite.empty()) return Color::white();
  const size_t hash = std::hash<std::string>{}(sprite);
  // Each channel takes its own byte of the hash and maps it to 0.55..1, so the tint stays light:
  // byte 0 gives 0.55 and 255 gives 1. A name keeps its colour throughout a run, but std::hash
  // does not promise the same value in another run.
  auto channel = [&](int shift) { return 0.55f + 0.45f * static_cast<float>((hash >> shift) & 0xFF) / 255.0f; };
  return {channel(0), channel(8), channel(16), 1};
}

DrawList Gather() {
  DrawList list;
  for (Scene* scene : SceneLoader::Loaded()) list.scenes.push_back(scene->name());
  if (Camera* camera = DrawingCamera()) {
    list.hasCamera = true;
    // The view must be set before GatherWorld, whose sorting of see-through solids measures depth
    // with it.
    list.view = ViewMatrix(*camera);
    list.projection = ProjectionMatrix(*camera);
    GatherWorld(list);
  }
  GatherUi(list);
  return list;
}

}  // namespace Platform::WindowDetail
