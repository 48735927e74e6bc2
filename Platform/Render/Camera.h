#pragma once
// A perspective camera on its object. It looks along the object's +Z with +Y up; screen points are
// in pixels from the bottom-left corner, with z the depth in world units along the view direction.
// Headless: nothing is drawn, but the conversions between world and screen are exact, so pointer
// rays and projected points agree (ScreenPointToRay and WorldToScreenPoint are inverses).

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Platform/Render/Ray.h"
#include "Platform/Scene/Component.h"

namespace Platform {

class Camera : public Component {
 public:
  /// Vertical field of view in degrees (default 60).
  float fieldOfView() const { return fov; }
  void SetFieldOfView(float degrees) { fov = degrees; }
  float nearClipPlane() const { return nearPlane; }
  void SetNearClipPlane(float value) { nearPlane = value; }
  float farClipPlane() const { return farPlane; }
  void SetFarClipPlane(float value) { farPlane = value; }

  /// The screen the camera draws to (the same as Platform::Screen).
  static void SetScreenSize(int width, int height);
  static glm::ivec2 ScreenSize();
  int pixelWidth() const { return ScreenSize().x; }
  int pixelHeight() const { return ScreenSize().y; }
  /// Width over height.
  float aspect() const;

  /// The ray from the near plane through a screen point (its z is ignored).
  Ray ScreenPointToRay(const glm::vec3& screenPoint) const;
  Ray ScreenPointToRay(const glm::vec2& screenPoint) const { return ScreenPointToRay(glm::vec3(screenPoint, 0)); }
  /// Pixels from the bottom-left, z = depth in front of the camera (negative behind it).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  /// The world point at depth `screenPoint.z` in front of the camera under that pixel.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;

  /// The first enabled camera on an active object tagged "MainCamera" in the loaded scenes, or null.
  static Camera* main();
  /// Every enabled camera on an active object in the loaded scenes.
  static std::vector<Camera*> allCameras();

 private:
  /// Half-extents of the view at depth 1: tan(fov / 2) × aspect and tan(fov / 2).
  glm::vec2 ViewExtents() const;
  /// View-space point (x right, y up, z forward) of a screen point at a depth.
  glm::vec3 ScreenToView(const glm::vec2& screen, float depth) const;

  float fov = 60;
  float nearPlane = 0.3f;
  float farPlane = 1000;
};

}  // namespace Platform
