#pragma once
// Forward declarations of the scene types, for headers that only name them.

namespace Platform {
class SceneObject;
class Component;
class Transform;
class Scene;
template <class T>
class Ref;
}  // namespace Platform
