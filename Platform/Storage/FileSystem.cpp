#include "Platform/Storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Platform::Storage {
namespace fs = std::filesystem;
namespace {

std::string& DataPath() {
  static std::string path;
  return path;
}

std::string DefaultDataPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vorn";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vorn";
  return "vorn-data";
}

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

StorageHooks& Hooks() {
  static StorageHooks hooks;
  return hooks;
}

int Sync(int fd, const std::string& path) {
  if (Hooks().sync) return Hooks().sync(fd, path);
  return ::fsync(fd);
}

// Flushes the folder that holds `path`, so a rename into it survives a power cut.
bool SyncFolder(const std::string& path, std::string* error) {
  std::string folder = fs::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, "Could not open the folder " + folder + ": " + std::strerror(errno));
    return false;
  }
  const bool synced = Sync(fd, folder) == 0;
  const int syncErrno = errno;
  ::close(fd);
  if (!synced) {
    SetError(error, "Could not flush the folder " + folder + ": " + std::strerror(syncErrno));
    return false;
  }
  return true;
}

}  // namespace

std::string PersistentDataPath() {
  if (DataPath().empty()) DataPath() = DefaultDataPath();
  std::error_code ec;
  fs::create_directories(DataPath(), ec);
  return DataPath();
}

void SetPersistentDataPath(const std::string& path) { DataPath() = path; }

std::string Combine(const std::string& a, const std::string& b) { return (fs::path(a) / b).string(); }

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::optional<std::string> ReadAllText(const std::string& path, std::string* error) {
  if (Hooks().readError) {
    SetError(error, "Could not read " + path + ": " + *Hooks().readError);
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SetError(error, "Could not open " + path + ": " + std::strerror(errno));
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    SetError(error, "Could not read " + path);
    return std::nullopt;
  }
  return text.str();
}

bool WriteAllText(const std::string& path, const std::string& text, std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    SetError(error, "Could not open " + path + " for writing: " + std::strerror(errno));
    return false;
  }
  out << text;
  out.flush();
  if (!out) {
    SetError(error, "Could not write " + path);
    return false;
  }
  return true;
}

bool WriteAllTextAtomic(const std::string& path, const std::string& text, std::string* error, FileMode mode) {
  const std::string temp = path + ".tmp";
  const mode_t bits = mode == FileMode::OwnerOnly ? 0600 : 0644;
  // A temporary left by an earlier cut may have other permissions: start from a new file.
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, bits);
  if (fd < 0) {
    SetError(error, "Could not open " + temp + " for writing: " + std::strerror(errno));
    return false;
  }
  if (::fchmod(fd, bits) != 0) {  // exactly these bits, whatever the umask
    SetError(error, "Could not set the permissions of " + temp + ": " + std::strerror(errno));
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, "Could not write " + temp + ": " + std::strerror(errno));
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  // The descriptor is closed whether or not the flush worked.
  const bool synced = Sync(fd, temp) == 0;
  const int syncErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!synced || !closed) {
    SetError(error, "Could not flush " + temp + ": " + std::strerror(synced ? errno : syncErrno));
    ::unlink(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    SetError(error, "Could not rename " + temp + " to " + path + ": " + std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  }
  return SyncFolder(path, error);
}

void SetHooksForTests(StorageHooks hooks) { Hooks() = std::move(hooks); }

bool Delete(const std::string& path, std::string* error) {
  std::error_code ec;
  if (!fs::remove(path, ec) || ec) {
    SetError(error, "Could not delete " + path + (ec ? ": " + ec.message() : ""));
    return false;
  }
  return true;
}

bool Move(const std::string& from, const std::string& to, std::string* error) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) {
    SetError(error, "Could not move " + from + " to " + to + ": " + ec.message());
    return false;
  }
  return true;
}

}  // namespace Platform::Storage
