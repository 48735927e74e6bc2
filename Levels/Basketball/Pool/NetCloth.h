#pragma once
// The hoop's net cloth, headless: it keeps the sphere colliders its cloth collides with (pairs of
// spheres; a pair with no second sphere is a single sphere). Nothing is simulated or drawn.

#include <utility>
#include <vector>

#include "Platform/Physics/SphereCollider.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::ZQ::Basketball::Pool {

struct ClothSphereColliderPair {
  Platform::Ref<Platform::SphereCollider> first;
  Platform::Ref<Platform::SphereCollider> second;
};

class NetCloth : public Platform::Component {
 public:
  const std::vector<ClothSphereColliderPair>& sphereColliders() const { return spheres; }
  void SetSphereColliders(std::vector<ClothSphereColliderPair> value) { spheres = std::move(value); }

 private:
  std::vector<ClothSphereColliderPair> spheres;
};

}  // namespace Vorn::Game::Levels::ZQ::Basketball::Pool
