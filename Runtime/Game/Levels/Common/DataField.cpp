/*
 * Implements the checked reads over a pointer into a parsed JSON tree. Nothing of the tree is
 * copied, so it must outlive the fields made from it. Indexing and List hand out child fields that
 * carry the file name and a longer path, which is how an error deep in the tree can name its
 * place. Fail does not return, so the lines after a check rely on the condition it tested.
 */
#include "Runtime/Game/Levels/Common/DataField.h"

#include <cmath>
#include <utility>

namespace Vorn::Game::Levels::Common {

namespace {

// Prints a bound for an error message. 100.0 gives "100"; 0.01f becomes "0.010000" and then, with
// its trailing zeros dropped, "0.01".
std::string Show(double number) {
  // The 1e15 limit keeps the cast well inside the range of long long.
  if (number == std::floor(number) && std::fabs(number) < 1e15) return std::to_string(static_cast<long long>(number));
  std::string text = std::to_string(number);
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  return text;
}

}  // namespace

DataField::DataField(const nlohmann::json& json, std::string fileName) : DataField(&json, std::move(fileName), "") {}

DataField::DataField(const nlohmann::json* json, std::string fileName, std::string fieldPath)
    : value(json), file(std::move(fileName)), path(std::move(fieldPath)) {}

std::string DataField::Name() const { return path.empty() ? "the file" : path; }

void DataField::Fail(const std::string& problem) const { throw DataError(file + ": " + Name() + " " + problem); }

bool DataField::Has(const std::string& key) const { return value->is_object() && value->contains(key); }

DataField DataField::operator[](const std::string& key) const {
  // For path "ropes[1]" and key "scale" this is "ropes[1].scale"; at the root it is the key alone.
  const std::string at = path.empty() ? key : path + "." + key;
  if (!value->is_object()) Fail("must be an object holding " + key);
  const auto found = value->find(key);
  // Thrown directly because Fail would name this object, while the message has to name the absent
  // member.
  if (found == value->end()) throw DataError(file + ": " + at + " is missing");
  return DataField(&*found, file, at);
}

double DataField::Number() const {
  // The JSON library counts true and false as no number already; texts and lists are refused here too.
  if (!value->is_number()) Fail("must be a number");
  const double number = value->get<double>();
  if (!std::isfinite(number)) Fail("must be a finite number");
  return number;
}

float DataField::Float(float min, float max) const {
  const double number = Number();
  // Compared as doubles before narrowing, so 1e39 is refused even with the default bounds instead
  // of reaching a cast it does not fit.
  if (number < static_cast<double>(min) || number > static_cast<double>(max)) {
    // The case with both ends open is tested first; otherwise the next line would report the
    // lowest float as a lower bound.
    if (min == -kAny && max == kAny) Fail("must lie within a float's range");
    if (max == kAny) Fail("must be at least " + Show(min));
    if (min == -kAny) Fail("must be at most " + Show(max));
    Fail("must lie from " + Show(min) + " to " + Show(max));
  }
  return static_cast<float>(number);
}

long long DataField::Whole(long long min, long long max) const {
  if (!value->is_number()) Fail("must be a whole number");
  long long whole = 0;
  // The JSON library also reports unsigned values as integers, so this test comes first. Read as
  // signed, 9223372036854775808 would not fit and could pass for a negative number.
  if (value->is_number_unsigned()) {
    const auto u = value->get<unsigned long long>();
    if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
      Fail("must lie from " + std::to_string(min) + " to " + std::to_string(max));
    }
    whole = static_cast<long long>(u);
  } else if (value->is_number_integer()) {
    whole = value->get<long long>();
  } else {
    Fail("must be a whole number");  // a fraction, or a float written where a count belongs
  }
  if (whole < min || whole > max) Fail("must lie from " + std::to_string(min) + " to " + std::to_string(max));
  return whole;
}

// Whole has already held the value within int bounds, so the cast cannot change it.
int DataField::Int(int min, int max) const { return static_cast<int>(Whole(min, max)); }

bool DataField::Bool() const {
  if (!value->is_boolean()) Fail("must be true or false");
  return value->get<bool>();
}

std::string DataField::Text(bool allowEmpty) const {
  if (!value->is_string()) Fail("must be a text");
  std::string text = value->get<std::string>();
  if (text.empty() && !allowEmpty) Fail("must not be empty");
  return text;
}

glm::vec4 DataField::Colour() const {
  // The shape is checked here so the message can spell out the four parts; a bad component is
  // reported by Vector under its own path, such as "tint[2]".
  if (!value->is_array() || value->size() != 4) Fail("must be a colour [r, g, b, a]");
  return Vector<4>(0.0f, 1.0f);
}

glm::vec4 DataField::ScreenRect() const {
  if (!value->is_array() || value->size() != 4) Fail("must be a screen rectangle [x, y, width, height]");
  const glm::vec4 rect = Vector<4>(-100000.0f, 100000.0f);
  if (rect.z <= 0 || rect.w <= 0) Fail("must have a width and a height above 0");
  return rect;
}

Utils::TransformUtils::PositionRotationValues DataField::Pose() const {
  // Braced initialisers are evaluated left to right, so when both members are faulty the position
  // is the one reported.
  return {(*this)["position"].Vector<3>(), (*this)["rotation"].Vector<3>()};
}

std::vector<DataField> DataField::List(std::size_t minSize, std::size_t maxSize) const {
  if (!value->is_array()) Fail("must be a list");
  const std::size_t size = value->size();
  if (size < minSize || size > maxSize) {
    // A fixed size, as Vector asks for, gets its own wording: List(3, 3) on two entries says "must
    // be a list of 3".
    if (minSize == maxSize) Fail("must be a list of " + std::to_string(minSize));
    if (maxSize == std::numeric_limits<std::size_t>::max()) {
      Fail("must hold at least " + std::to_string(minSize) + " entries");
    }
    Fail("must hold from " + std::to_string(minSize) + " to " + std::to_string(maxSize) + " entries");
  }
  std::vector<DataField> items;
  items.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    items.push_back(DataField(&(*value)[i], file, path + "[" + std::to_string(i) + "]"));
  }
  return items;
}

}  // namespace Vorn::Game::Levels::Common
