#pragma once
// The whole persistent state of the game, one record. Its fields, their order and defaults come from
// the list in DataModelFields.h; the save file's keys follow that order.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Data/DataModelFields.h"
#include "Runtime/Data/SecretSettings.h"
#include "Runtime/Game/Component/Countdown/CountdownData.h"

namespace Vorn::Data {

using IntList = std::vector<int>;
/// Result of each played level index: true success, false fail.
using LevelStateMap = std::map<int, bool>;
using CountdownMap = std::map<std::string, Vorn::Game::Component::Countdown::CountdownData>;
/// Store product id to owned.
using ProductMap = std::map<std::string, bool>;
/// Store transaction id to the product id it granted (the purchase ledger); an empty product id is a
/// grant recorded before the ledger kept products.
using TransactionMap = std::map<std::string, std::string>;

struct DataModel {
#define VORN_DATA_FIELD(type, name, def, storage) type name = def;
  VORN_DATA_MODEL_FIELDS(VORN_DATA_FIELD)
#undef VORN_DATA_FIELD

  bool operator==(const DataModel&) const = default;
};

/// The kind of value a field holds, as the save file and remote configuration see it.
enum class FieldType { Int, Float, Bool, Text, IntArray, IntBoolMap, TextBoolMap, TextTextMap, TextCountdownMap };

/// How a field is stored in the save file.
enum class FieldStorage { Saved, Secret };

struct FieldInfo {
  std::string_view name;
  FieldType type;
  FieldStorage storage;
};

/// Every field of DataModel, in declaration (and save-file) order.
const std::vector<FieldInfo>& DataModelFields();

/// The entry of the field of that name, or null when there is none.
const FieldInfo* FindDataModelField(std::string_view name);

}  // namespace Vorn::Data
