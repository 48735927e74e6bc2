#pragma once
// A count of the changes to what the frame loop walks: objects created, destroyed, activated, moved or
// re-parented, components added, removed, enabled or disabled, scenes loaded or unloaded. What is
// derived from the scenes (an object's active state in the hierarchy, the player's list of live
// components, the registries of components by type) is kept with the count it was made at and made
// again only once the count has moved, so a frame in which nothing changed walks nothing.

#include <cstdint>

namespace Platform::SceneGeneration {

inline std::uint64_t current = 1;

inline std::uint64_t Current() { return current; }
inline void Changed() { ++current; }

// Scale changes, counted apart (they change nothing the loop walks, but the physics shapes).
inline std::uint64_t scales = 0;
inline void ScaleChanged() { ++scales; }

// Changes to what the physics world builds from: shapes, triggers, masses, kinematic flags,
// colliders and bodies registered or gone.
inline std::uint64_t physics = 0;
inline void PhysicsChanged() { ++physics; }

}  // namespace Platform::SceneGeneration
