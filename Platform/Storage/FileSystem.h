#pragma once
// The app's persistent data folder and whole-file text access.
// Every call reports failure through its result and an optional error text; none throws.

#include <functional>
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
/// Who may read a written file: everyone (0644) or its owner alone (0600).
enum class FileMode { Shared, OwnerOnly };

/// Writes a temporary file beside `path`, flushes it to disk, renames it over `path` and flushes the
/// folder, so a reader sees either the old or the new file, never a half-written one, and a power cut
/// after the call keeps the new one.
bool WriteAllTextAtomic(const std::string& path, const std::string& text, std::string* error = nullptr,
                        FileMode mode = FileMode::Shared);
bool Delete(const std::string& path, std::string* error = nullptr);
/// Renames `from` to `to`, replacing `to`.
bool Move(const std::string& from, const std::string& to, std::string* error = nullptr);

/// Stand-ins for a failing storage device, for tests. `sync` replaces fsync(2) for every file and
/// folder flushed (it gets the descriptor and the path, and returns as fsync does); `readError`, when
/// set, makes every ReadAllText fail with that text. Empty hooks mean the real calls.
struct StorageHooks {
  std::function<int(int fd, const std::string& path)> sync;
  std::optional<std::string> readError;
};
void SetHooksForTests(StorageHooks hooks);

}  // namespace Platform::Storage
