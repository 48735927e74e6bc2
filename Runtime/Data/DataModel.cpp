/*
 * Describes the DataModel fields at run time by expanding the same list that declares them, so
 * names, order and storage cannot drift from the struct. Each field's kind is worked out from its
 * declared type at compile time.
 */
#include "Runtime/Data/DataModel.h"

#include <type_traits>

namespace Vorn::Data {
namespace {

template <class T>
constexpr FieldType TypeOf() {
  if constexpr (std::is_same_v<T, int>) return FieldType::Int;
  else if constexpr (std::is_same_v<T, float>) return FieldType::Float;
  else if constexpr (std::is_same_v<T, bool>) return FieldType::Bool;
  else if constexpr (std::is_same_v<T, std::string>) return FieldType::Text;
  else if constexpr (std::is_same_v<T, IntList>) return FieldType::IntArray;
  else if constexpr (std::is_same_v<T, LevelStateMap>) return FieldType::IntBoolMap;
  else if constexpr (std::is_same_v<T, ProductMap>) return FieldType::TextBoolMap;
  else if constexpr (std::is_same_v<T, TransactionMap>) return FieldType::TextTextMap;
  else {
    // A field of a type not handled above stops the build here instead of getting a wrong kind.
    static_assert(std::is_same_v<T, CountdownMap>, "a field type the save file does not know");
    return FieldType::TextCountdownMap;
  }
}

}  // namespace

const std::vector<FieldInfo>& DataModelFields() {
  // Built on the first call and never changed, so pointers into it stay valid.
  static const std::vector<FieldInfo> fields = {
#define VORN_DATA_FIELD_INFO(type, name, def, storage) \
  FieldInfo{#name, TypeOf<decltype(DataModel::name)>(), FieldStorage::storage},
      VORN_DATA_MODEL_FIELDS(VORN_DATA_FIELD_INFO)
#undef VORN_DATA_FIELD_INFO
  };
  return fields;
}

// The match is exact, case included: "countdowns" is found, "Countdowns" gives null.
const FieldInfo* FindDataModelField(std::string_view name) {
  for (const auto& field : DataModelFields()) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

}  // namespace Vorn::Data
