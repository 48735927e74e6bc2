#pragma once
// Reading a level's data file, the one way every level does it: the resource is loaded, parsed as
// JSON and read field by field through a DataField by the level's own `read` function (which also
// makes the level's checks, failing through DataField::Fail). Any fault gives no data and one error
// line naming the file and the field, so the scene builds no level from a bad file.
//
//   std::optional<BeybladeSceneData> BeybladeSceneData::Load() {
//     return Common::LoadLevelData<BeybladeSceneData>(kResource, Read);
//   }

#include <optional>
#include <string>
#include <utility>

#include "Runtime/Game/Levels/Common/DataField.h"

namespace Vorn::Game::Levels::Common {

/// Parses `text` as JSON; false with the fault in `error` when it is none.
bool ParseDataJson(const std::string& file, const std::string& text, nlohmann::json& out, std::string& error);
/// The text of resource `file`; nothing, with the fault in `error`, when it cannot be read.
std::optional<std::string> LoadDataText(const std::string& file, std::string& error);
/// Writes the one error line of a bad data file.
void LogDataError(const std::string& error);

/// Reads `text` as data file `file`; on a fault nothing, with the message in `error`.
template <class T, class Read>
std::optional<T> ParseLevelData(const std::string& file, const std::string& text, Read&& read, std::string& error) {
  nlohmann::json json;
  if (!ParseDataJson(file, text, json, error)) return std::nullopt;
  try {
    return std::optional<T>(std::forward<Read>(read)(DataField(json, file)));
  } catch (const DataError& fault) {
    error = fault.what();
  }
  return std::nullopt;
}

/// Reads `text` as data file `file`; on a fault nothing and one error line.
template <class T, class Read>
std::optional<T> ParseLevelData(const std::string& file, const std::string& text, Read&& read) {
  std::string error;
  auto data = ParseLevelData<T>(file, text, std::forward<Read>(read), error);
  if (!data) LogDataError(error);
  return data;
}

/// Loads and reads resource `file`; on a fault nothing, with the message in `error`.
/// A level loaded again reads the same text: the last good reading of each kind of data is kept with
/// the text it came from and handed out again while the file reads the same, so a load does not parse it
/// anew. A file that changed is read again; a bad one is reported every time.
template <class T, class Read>
std::optional<T> LoadLevelData(const std::string& file, Read&& read, std::string& error) {
  struct Kept {
    std::string file, text;
    std::optional<T> data;
  };
  thread_local Kept kept;
  auto text = LoadDataText(file, error);
  if (!text) return std::nullopt;
  if (kept.data && kept.file == file && kept.text == *text) return kept.data;
  auto data = ParseLevelData<T>(file, *text, std::forward<Read>(read), error);
  if (data) kept = Kept{file, std::move(*text), data};
  return data;
}

/// Loads and reads resource `file`; on a fault nothing and one error line.
template <class T, class Read>
std::optional<T> LoadLevelData(const std::string& file, Read&& read) {
  std::string error;
  auto data = LoadLevelData<T>(file, std::forward<Read>(read), error);
  if (!data) LogDataError(error);
  return data;
}

}  // namespace Vorn::Game::Levels::Common
