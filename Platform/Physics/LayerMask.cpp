/*
 * Keeps one process-wide table of 32 layer names, made from BuiltIn() on first use, and turns
 * names into numbers and bit masks by linear search.
 */
#include "Platform/Physics/LayerMask.h"

#include <array>

namespace Platform {
namespace {

std::array<std::string, 32> BuiltIn() {
  std::array<std::string, 32> names{};
  names[0] = "Default";
  names[2] = "NoRays";  // objects on it are passed over by ray casts that do not name it
  names[5] = "UI";
  return names;
}

std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = BuiltIn();
  return names;
}

}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  int mask = 0;
  for (const auto& name : names) {
    const int layer = NameToLayer(name);
    // With the built-in names, "Default" and "UI" give 1 << 0 | 1 << 5 = 33.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

int LayerMask::NameToLayer(const std::string& name) {
  // Unnamed slots hold empty text, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i) {
    if (Names()[i] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return Names()[layer];
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer < 0 || layer >= 32) return;
  Names()[layer] = name;
}

void LayerMask::ResetNames() { Names() = BuiltIn(); }

}  // namespace Platform
