#pragma once
// The save file's form of the game state: the writer, the strict reader and the by-name writer that
// remote configuration uses. All three share one set of value rules.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Runtime/Data/DataModel.h"

namespace Vorn::Data {

/// The save-file text of `model`: one JSON object indented by two spaces, every field in order, floats
/// with a decimal point (130.0), dates with their offset, secret fields as null. A non-finite float is
/// written as its default.
std::string WriteDataModel(const DataModel& model);

/// Reads save-file text strictly. Starts from a default model; keys that name no field are ignored; a
/// missing key keeps its default; an array shorter than its default is completed from the default.
/// A wrong type, an int out of range, a non-finite or out-of-range float, a bad date or bad JSON fail:
/// then `out` is untouched and `error` says why. Secret fields accept null or a text and keep their
/// settings value.
bool ReadDataModel(std::string_view text, DataModel& out, std::string& error);

/// Writes the field `name` of `model` from `value`, by the reader's rules (secret fields included, the
/// value set in memory only). False, with `model` untouched, for an unknown name or an unfit value.
bool SetFieldByName(DataModel& model, std::string_view name, const nlohmann::json& value,
                    std::string* error = nullptr);

}  // namespace Vorn::Data
