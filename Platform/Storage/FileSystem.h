#pragma once
// The app's persistent data folder and whole-file text access.
// Every call reports failure through its result and an optional error text; none throws.

#include <optional>
#include <string>

namespace Platform::Storage {

/// The persistent data folder (created on first use). Defaults to $XDG_DATA_HOME/vorn or ~/.local/share/vorn.
std::string PersistentDataPath();
void SetPersistentDataPath(const std::string& path);

std::string Combine(const std::string& a, const std::string& b);
bool Exists(const std::string& path);
std::optional<std::string> ReadAllText(const std::string& path, std::string* error = nullptr);
/// Writes the whole file in place.
bool WriteAllText(const std::string& path, const std::string& text, std::string* error = nullptr);
/// Writes a temporary file beside `path`, flushes it to disk and renames it over `path`, so a reader
/// sees either the old or the new file, never a half-written one.
bool WriteAllTextAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);
bool Delete(const std::string& path, std::string* error = nullptr);
/// Renames `from` to `to`, replacing `to`.
bool Move(const std::string& from, const std::string& to, std::string* error = nullptr);

}  // namespace Platform::Storage
