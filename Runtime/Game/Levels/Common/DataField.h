#pragma once
// A checked view of one value in a level's data file. Every read names what it wants (a number in a
// range, a whole number, a vector, a colour, a list of at least so many entries, a text); a value that
// does not fit throws a DataError whose message names the file and the field's path
// ("Levels/Dalgona: biscuits[2].pieces must hold at least 1 entries"). Numbers outside the range of
// the type asked for are refused, never wrapped or cast; a bool is not a number.
//
//   const DataField root(json, "Levels/Beyblade");
//   data.fillSpeed = root["fillSpeed"].Float(0.01f, 100.0f);
//   for (const DataField& rope : root["ropes"].List(1)) data.ropes.push_back(rope["scale"].Vector<3>());

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "Runtime/Utils/TransformUtils.h"

namespace Vorn::Game::Levels::Common {

/// A fault in a level data file; the message names the file and the field.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class DataField {
 public:
  static constexpr float kAny = std::numeric_limits<float>::max();

  /// The whole file's root value; `file` is the name errors give (the resource path).
  DataField(const nlohmann::json& value, std::string file);

  /// The member `key` of this object; a fault when this is not an object or `key` is missing.
  DataField operator[](const std::string& key) const;
  /// True when this is an object holding `key`.
  bool Has(const std::string& key) const;

  /// A finite number from `min` to `max` (both included).
  float Float(float min = -kAny, float max = kAny) const;
  /// A whole number from `min` to `max`; a fraction or a number beyond the type is refused.
  int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
  bool Bool() const;
  /// A text; an empty one only when `allowEmpty`.
  std::string Text(bool allowEmpty = false) const;
  /// A list of exactly N numbers, each from `min` to `max`.
  template <int N>
  glm::vec<N, float> Vector(float min = -kAny, float max = kAny) const;
  /// Four numbers from 0 to 1.
  glm::vec4 Colour() const;
  /// A screen rectangle [centre x, centre y, width, height] in pixels, with a width and height above 0
  /// (an element of no size could never be pressed).
  glm::vec4 ScreenRect() const;
  /// A pose: {"position": [x, y, z], "rotation": [x, y, z] (Euler degrees)}.
  Utils::TransformUtils::PositionRotationValues Pose() const;
  /// The entries of a list that holds from `minSize` to `maxSize` of them.
  std::vector<DataField> List(std::size_t minSize, std::size_t maxSize = std::numeric_limits<std::size_t>::max()) const;

  /// Throws a DataError for this field: "<file>: <path> <problem>".
  [[noreturn]] void Fail(const std::string& problem) const;

  const nlohmann::json& Json() const { return *value; }
  const std::string& Path() const { return path; }
  const std::string& File() const { return file; }

 private:
  DataField(const nlohmann::json* json, std::string fileName, std::string fieldPath);
  std::string Name() const;
  // A number as a double, refusing bools, texts and non-finite values.
  double Number() const;
  // A whole number as a 64-bit value within [min, max], refusing fractions and values beyond int64.
  long long Whole(long long min, long long max) const;

  const nlohmann::json* value;
  std::string file;
  std::string path;
};

template <int N>
glm::vec<N, float> DataField::Vector(float min, float max) const {
  const std::vector<DataField> items = List(N, N);
  glm::vec<N, float> v(0.0f);
  for (int i = 0; i < N; ++i) v[i] = items[static_cast<std::size_t>(i)].Float(min, max);
  return v;
}

}  // namespace Vorn::Game::Levels::Common
