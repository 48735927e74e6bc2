/*
 * Converts between screen pixels, view space and world space for a perspective camera that looks
 * along its local +z, and finds the live cameras. ViewExtents is the shared base: ScreenToView
 * multiplies by it and WorldToScreenPoint divides by it, so the two must stay inverse. Just the
 * transform's position and rotation are used, not its scale.
 */
#include "Platform/Render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "Platform/Input/Screen.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/ActiveComponents.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/Transform.h"

namespace Platform {
namespace {


// The visitor returns true to go on and false to stop; disabled cameras are skipped.
template <class F>
void ForEachLiveCamera(F&& visit) {
  for (Camera* camera : ActiveComponentsOf<Camera>()) {
    if (camera->enabled() && !visit(*camera->sceneObject(), camera)) return;
  }
}

}  // namespace

void Camera::SetScreenSize(int width, int height) { Screen::SetSize(std::max(1, width), std::max(1, height)); }

glm::ivec2 Camera::ScreenSize() { return {Screen::width(), Screen::height()}; }

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

glm::vec2 Camera::ViewExtents() const {
  // Half the view's size at depth 1, with fov as the full vertical angle: 90 degrees on 1600x800
  // gives (2, 1).
  const float tanHalf = std::tan(glm::radians(fov) * 0.5f);
  return {tanHalf * aspect(), tanHalf};
}

glm::vec3 Camera::ScreenToView(const glm::vec2& screen, float depth) const {
  // Maps 0..width to -1..1: x = 1200 of 1600 gives 0.5.
  const glm::vec2 ndc{2.0f * screen.x / static_cast<float>(pixelWidth()) - 1.0f,
                      2.0f * screen.y / static_cast<float>(pixelHeight()) - 1.0f};
  const glm::vec2 extents = ViewExtents();
  return {ndc.x * extents.x * depth, ndc.y * extents.y * depth, depth};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screenPoint) const {
  const Transform* t = transform();
  const glm::vec3 onNearPlane = ScreenToView(glm::vec2(screenPoint), nearPlane);
  const glm::vec3 origin = t->position() + t->rotation() * onNearPlane;
  // The offset from the camera to the near-plane point doubles as the direction, which Ray
  // normalises.
  return Ray(origin, t->rotation() * onNearPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const Transform* t = transform();
  const glm::vec3 view = glm::inverse(t->rotation()) * (world - t->position());
  float depth = view.z;
  // Keeps the divisions below finite without changing the sign; the z returned is still the
  // unclamped view.z, negative behind the camera.
  if (std::abs(depth) < 1e-7f) depth = depth < 0 ? -1e-7f : 1e-7f;  // on the camera plane
  const glm::vec2 extents = ViewExtents();
  const glm::vec2 ndc{view.x / (depth * extents.x), view.y / (depth * extents.y)};
  return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(pixelWidth()),
          (ndc.y + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
  const Transform* t = transform();
  // screenPoint.z is depth along the view axis, not distance from the camera, matching the z from
  // WorldToScreenPoint.
  return t->position() + t->rotation() * ScreenToView(glm::vec2(screenPoint), screenPoint.z);
}

Camera* Camera::main() {
  Camera* found = nullptr;
  ForEachLiveCamera([&](const SceneObject& object, Camera* camera) {
    // The first enabled camera with the tag wins, and the result stays null if there is none.
    if (!object.CompareTag("MainCamera")) return true;
    found = camera;
    return false;
  });
  return found;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  ForEachLiveCamera([&](const SceneObject&, Camera* camera) {
    cameras.push_back(camera);
    return true;
  });
  return cameras;
}

}  // namespace Platform
