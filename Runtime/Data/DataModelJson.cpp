#include "Runtime/Data/DataModelJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Vorn::Data {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
using Vorn::Game::Component::Countdown::CountdownData;

// The deepest nesting a save file holds is 3 (the root, the countdown map, one countdown); a little
// room is left for fields to come.
constexpr int kMaxSaveFileDepth = 8;
struct TooDeep {};

std::string ShortText(std::string text) {
  constexpr std::size_t kMax = 200;
  if (text.size() > kMax) text = text.substr(0, kMax) + "...";
  return text;
}

// ---- writing ----

OrderedJson ToJson(int value, int) { return value; }
OrderedJson ToJson(bool value, bool) { return value; }
OrderedJson ToJson(const std::string& value, const std::string&) { return value; }

// The shortest text that reads back as the same float, so 0.1f is written 0.1 and not 0.100000001.
OrderedJson ToJson(float value, float fallback) {
  if (!std::isfinite(value)) value = fallback;
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  double wide = 0.0;
  std::from_chars(buffer, end, wide);
  return wide;
}

OrderedJson ToJson(const IntList& values, const IntList&) {
  OrderedJson array = OrderedJson::array();
  for (int v : values) array.push_back(v);
  return array;
}

template <class Key>
OrderedJson MapToJson(const std::map<Key, bool>& values) {
  OrderedJson object = OrderedJson::object();
  for (const auto& [key, value] : values) {
    if constexpr (std::is_same_v<Key, int>) {
      object[std::to_string(key)] = value;
    } else {
      object[key] = value;
    }
  }
  return object;
}

OrderedJson ToJson(const LevelStateMap& values, const LevelStateMap&) { return MapToJson(values); }
OrderedJson ToJson(const ProductMap& values, const ProductMap&) { return MapToJson(values); }

OrderedJson ToJson(const TransactionMap& values, const TransactionMap&) {
  OrderedJson object = OrderedJson::object();
  for (const auto& [transaction, product] : values) object[transaction] = product;
  return object;
}

OrderedJson ToJson(const CountdownMap& values, const CountdownMap&) {
  OrderedJson object = OrderedJson::object();
  for (const auto& [key, data] : values) {
    OrderedJson entry = OrderedJson::object();
    entry["firstEnterTime"] = FormatDateTime(data.firstEnterTime);
    entry["isActive"] = data.isActive;
    object[key] = std::move(entry);
  }
  return object;
}

template <FieldStorage Storage, class T>
OrderedJson FieldToJson(const T& value, const T& fallback) {
  if constexpr (Storage == FieldStorage::Secret) {
    return nullptr;
  } else {
    return ToJson(value, fallback);
  }
}

// ---- reading: each reader writes `out` only when the whole value fits ----

bool Fail(std::string& error, std::string text) {
  error = std::move(text);
  return false;
}

// A bad value in an error line: its kind, and a number itself (always short); never a whole value,
// which may be huge, deeply nested or a secret.
std::string Describe(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return j.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "the number " + j.dump();
    case Json::value_t::string:
      return "a text";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    default:
      return "a value of another kind";
  }
}

// The largest magnitude that still rounds to a finite float: the float limit plus half its last step.
constexpr double kFloatRoundingLimit = 340282356779733661637539395458142568448.0;  // 2^128 - 2^103

bool ReadValue(const Json& j, int& out, std::string& error) {
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
      return Fail(error, "integer out of range: " + Describe(j));
    }
    out = static_cast<int>(v);
    return true;
  }
  if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
      return Fail(error, "integer out of range: " + Describe(j));
    }
    out = static_cast<int>(v);
    return true;
  }
  return Fail(error, "expected an integer, got " + Describe(j));
}

bool ReadValue(const Json& j, float& out, std::string& error) {
  if (!j.is_number()) return Fail(error, "expected a number, got " + Describe(j));
  const double v = j.get<double>();
  // The writer's shortest form of the float limit (3.4028235e+38) lies just above it as a double.
  if (!std::isfinite(v) || std::fabs(v) >= kFloatRoundingLimit) {
    return Fail(error, "number out of range: " + Describe(j));
  }
  out = static_cast<float>(v);
  return true;
}

bool ReadValue(const Json& j, bool& out, std::string& error) {
  if (!j.is_boolean()) return Fail(error, "expected true or false, got " + Describe(j));
  out = j.get<bool>();
  return true;
}

bool ReadValue(const Json& j, std::string& out, std::string& error) {
  if (j.is_null()) {
    out.clear();
    return true;
  }
  if (!j.is_string()) return Fail(error, "expected a text, got " + Describe(j));
  out = j.get<std::string>();
  return true;
}

bool ReadValue(const Json& j, IntList& out, std::string& error) {
  if (!j.is_array()) return Fail(error, "expected an array, got " + Describe(j));
  IntList values;
  for (const auto& element : j) {
    int v = 0;
    if (!ReadValue(element, v, error)) return false;
    values.push_back(v);
  }
  out = std::move(values);
  return true;
}

bool ReadKey(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, out);
  return !text.empty() && result.ec == std::errc{} && result.ptr == end;
}

bool ReadKey(const std::string& text, std::string& out) {
  out = text;
  return true;
}

bool ReadValue(const Json& j, CountdownData& out, std::string& error) {
  if (!j.is_object()) return Fail(error, "expected a countdown object, got " + Describe(j));
  CountdownData data;
  if (const auto it = j.find("firstEnterTime"); it != j.end()) {
    if (!it->is_string()) return Fail(error, "expected a date text, got " + Describe(*it));
    const auto date = ParseDateTime(it->get<std::string>());
    if (!date) return Fail(error, "not a date text");
    data.firstEnterTime = *date;
  }
  if (const auto it = j.find("isActive"); it != j.end()) {
    if (!ReadValue(*it, data.isActive, error)) return false;
  }
  out = data;
  return true;
}

template <class Key, class Value>
bool ReadValue(const Json& j, std::map<Key, Value>& out, std::string& error) {
  if (!j.is_object()) return Fail(error, "expected an object, got " + Describe(j));
  std::map<Key, Value> values;
  for (const auto& [text, element] : j.items()) {
    Key key{};
    if (!ReadKey(text, key)) return Fail(error, "not an integer key: " + Describe(Json(text)));
    Value value{};
    if (!ReadValue(element, value, error)) return false;
    values[key] = std::move(value);
  }
  out = std::move(values);
  return true;
}

// The purchase ledger: each transaction names its product. A file written before the ledger kept
// products holds true (granted, product not recorded: read as an empty id) or false (not granted:
// no entry).
bool ReadValue(const Json& j, TransactionMap& out, std::string& error) {
  if (!j.is_object()) return Fail(error, "expected an object, got " + Describe(j));
  TransactionMap values;
  for (const auto& [transaction, product] : j.items()) {
    if (product.is_boolean()) {
      if (product.get<bool>()) values[transaction] = "";
      continue;
    }
    if (!product.is_string()) return Fail(error, "expected a product id, got " + Describe(product));
    values[transaction] = product.get<std::string>();
  }
  out = std::move(values);
  return true;
}

// A secret field accepts null or a text (files written before the secrets left the file) and keeps
// the value it has.
template <FieldStorage Storage, class T>
bool ReadFromFile(const Json& j, T& out, std::string& error) {
  if constexpr (Storage == FieldStorage::Secret) {
    if (j.is_null() || j.is_string()) return true;
    return Fail(error, "expected a text or null, got " + Describe(j));
  } else {
    return ReadValue(j, out, error);
  }
}

// An array read shorter than its default is laid over the default's first positions.
template <class T>
void CompleteFromDefault(T&, const T&) {}

void CompleteFromDefault(IntList& values, const IntList& defaults) {
  if (values.size() >= defaults.size()) return;
  IntList completed = defaults;
  std::copy(values.begin(), values.end(), completed.begin());
  values = std::move(completed);
}

}  // namespace

std::string WriteDataModel(const DataModel& model) {
  static const DataModel defaults;
  OrderedJson root = OrderedJson::object();
#define VORN_WRITE_FIELD(type, name, def, storage) \
  root[#name] = FieldToJson<FieldStorage::storage>(model.name, defaults.name);
  VORN_DATA_MODEL_FIELDS(VORN_WRITE_FIELD)
#undef VORN_WRITE_FIELD
  return root.dump(2, ' ', false, OrderedJson::error_handler_t::replace);
}

bool ReadDataModel(std::string_view text, DataModel& out, std::string& error) {
  Json root;
  try {
    // The parser itself does not recurse, but nesting deeper than the file's own is refused at once.
    root = Json::parse(text.begin(), text.end(), [](int depth, Json::parse_event_t, Json&) {
      if (depth > kMaxSaveFileDepth) throw TooDeep{};
      return true;
    });
  } catch (const TooDeep&) {
    return Fail(error, "values nested deeper than " + std::to_string(kMaxSaveFileDepth) + " levels");
  } catch (const Json::exception& e) {
    // The parser's message quotes the last token read, which may be a whole huge text.
    return Fail(error, ShortText(e.what()));
  }
  if (!root.is_object()) return Fail(error, "the save file is not a JSON object");

  DataModel model;
  const DataModel defaults;
  std::string why;
#define VORN_READ_FIELD(type, name, def, storage)                                 \
  if (const auto it = root.find(#name); it != root.end()) {                       \
    if (!ReadFromFile<FieldStorage::storage>(*it, model.name, why)) {             \
      return Fail(error, std::string(#name) + ": " + why);                        \
    }                                                                             \
  }                                                                               \
  CompleteFromDefault(model.name, defaults.name);
  VORN_DATA_MODEL_FIELDS(VORN_READ_FIELD)
#undef VORN_READ_FIELD

  out = std::move(model);
  return true;
}

bool SetFieldByName(DataModel& model, std::string_view name, const nlohmann::json& value, std::string* error) {
  std::string why;
#define VORN_SET_FIELD(type, fieldName, def, storage)              \
  if (name == #fieldName) {                                        \
    type read = model.fieldName;                                   \
    if (!ReadValue(value, read, why)) {                            \
      if (error) *error = std::string(#fieldName) + ": " + why;    \
      return false;                                                \
    }                                                              \
    model.fieldName = std::move(read);                             \
    return true;                                                   \
  }
  VORN_DATA_MODEL_FIELDS(VORN_SET_FIELD)
#undef VORN_SET_FIELD
  if (error) *error = "no field named " + std::string(name);
  return false;
}

}  // namespace Vorn::Data
