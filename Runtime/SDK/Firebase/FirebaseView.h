#pragma once
// The table of remotely configured fields: which remote key writes which field of the saved game
// state, in the order the keys are applied.

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vorn::SDK::Firebase {

/// How a remote value is read before it goes into its field.
enum class FieldType { Bool, Int, Float, Long, Text, IntArray, Custom, Other };

/// One entry of the key table: the field's name, its value when the table was built, and its type.
struct DefaultValue {
  std::string fieldName;
  nlohmann::json value;
  FieldType fieldType = FieldType::Other;
};

class FirebaseView {
 public:
  using Table = std::vector<std::pair<std::string, DefaultValue>>;

  /// A fresh table, remote key to field, read from the current game state on every call.
  Table DefaultValues() const;
};

}  // namespace Vorn::SDK::Firebase
