/*
 * Keeps remote values in a JSON file and lays them over a model. Store and ApplyTo both read
 * through ReadValues, which accepts the file whole or not at all. Store then changes one entry and
 * rewrites everything, so the other fields' values survive.
 */
#include "Runtime/Data/RemoteSecrets.h"

#include <map>

#include <nlohmann/json.hpp>

#include "Platform/Storage/FileSystem.h"
#include "Runtime/Data/DataModelJson.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Data {
namespace {

namespace Storage = Platform::Storage;
using Values = std::map<std::string, std::string>;

// Guards both writing and reading, so a name that Store accepts also passes when the file is read
// back.
bool IsSecret(std::string_view name) {
  const FieldInfo* field = FindDataModelField(name);
  return field != nullptr && field->storage == FieldStorage::Secret && field->type == FieldType::Text;
}

// The file's values; false when it exists but is not an object of secret field names to texts.
bool ReadValues(Values& out) {
  // No file counts as success with `out` untouched: Store starts from an empty map and ApplyTo
  // sets nothing.
  if (!Storage::Exists(RemoteSecrets::FilePath())) return true;
  const auto text = Storage::ReadAllText(RemoteSecrets::FilePath());
  if (!text) return false;
  // Exceptions are off, so malformed text gives a discarded value, which fails the object check
  // below.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) return false;
  Values values;
  for (const auto& [name, value] : json.items()) {
    if (!IsSecret(name) || !value.is_string()) return false;
    values[name] = value.get<std::string>();
  }
  // Reached only when every entry passed, so a failed read never hands over half the values.
  out = std::move(values);
  return true;
}

}  // namespace

std::string RemoteSecrets::FilePath() { return Storage::Combine(Storage::PersistentDataPath(), "RemoteSecrets.vrn"); }

bool RemoteSecrets::Store(std::string_view name, const std::string& value) {
  if (!IsSecret(name)) {
    Utils::VornLogger::LogError("Not a secret field: " + std::string(name));
    return false;
  }
  Values values;
  if (!ReadValues(values)) values.clear();  // an unreadable file is replaced by what is known now
  values[std::string(name)] = value;
  const nlohmann::json json(values);
  std::string error;
  // The replace handler matters: by default, dump throws on text that is not valid UTF-8.
  if (!Storage::WriteAllTextAtomic(FilePath(), json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace),
                                   &error, Storage::FileMode::OwnerOnly)) {
    Utils::VornLogger::LogError("Could not keep the remote value of " + std::string(name) + ": " + error);
    return false;
  }
  return true;
}

void RemoteSecrets::ApplyTo(DataModel& model) {
  Values values;
  if (!ReadValues(values)) {
    Utils::VornLogger::LogError("The remote secrets file " + FilePath() + " is unreadable; it is left unused.");
    return;
  }
  for (const auto& [name, value] : values) SetFieldByName(model, name, nlohmann::json(value));
}

}  // namespace Vorn::Data
