#pragma once
// Layers by name and masks of layers. Objects carry a layer number 0..31 (SceneObject::layer); a mask
// has bit n set for layer n. The table starts with the engine's built-in names; scenes may name
// more layers with SetLayerName.

#include <initializer_list>
#include <string>

namespace Platform {

struct LayerMask {
  int value = 0;

  LayerMask() = default;
  LayerMask(int bits) : value(bits) {}
  operator int() const { return value; }

  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1) != 0; }

  /// The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string> names);
  /// The layer number of a name, or -1.
  static int NameToLayer(const std::string& name);
  /// The name of a layer, or an empty text.
  static std::string LayerToName(int layer);
  /// Names (or renames) a user layer; layers 0..31 only.
  static void SetLayerName(int layer, const std::string& name);
  /// Back to the built-in names only.
  static void ResetNames();
};

}  // namespace Platform
