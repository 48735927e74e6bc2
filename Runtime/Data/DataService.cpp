#include "Runtime/Data/DataService.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Device/Device.h"
#include "Platform/Async/Worker.h"
#include "Platform/Log/Log.h"
#include "Platform/Storage/FileSystem.h"
#include "Runtime/Data/DataModelJson.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Data/RemoteSecrets.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Data {
namespace {

namespace Storage = Platform::Storage;

// The game's log (safe from the worker: it hands the line to the main thread).
void LogError(const std::string& text) { Utils::VornLogger::LogError(text); }

bool WriteModel(const DataModel& model) {
  std::string error;
  if (!Storage::WriteAllTextAtomic(DataService::FilePath(), WriteDataModel(model), &error)) {
    LogError("Failed to write file: " + error);
    return false;
  }
  return true;
}

}  // namespace

struct DataService::LoadState {
  enum class Phase { NotStarted, Running, Ended };
  Phase phase = Phase::NotStarted;
};

std::function<void(bool)> DataService::_loadCallback;
const std::string DataService::_fileName = "GameData.vrn";
std::string DataService::_filePath;
bool DataService::_saveBlocked = false;

DataService::DataService() : _load(std::make_shared<LoadState>()) {}

void DataService::Initialize(std::function<void(bool)> callback) {
  _loadCallback = std::move(callback);
  LoadData();
}

void DataService::FocusData(bool state) {
  _isOpened = state;
  _isQuited = !state;
}

void DataService::LoadData() {
  // One load per service: pause or focus notifications before start-up must not cancel it.
  if (_load->phase != LoadState::Phase::NotStarted) return;
  _isQuited = false;
  _isOpened = true;
  _load->phase = LoadState::Phase::Running;
  _saveBlocked = true;  // until the load has ended: the model in memory is not the player's yet

  std::weak_ptr<LoadState> weak = _load;
  const std::string path = FilePath();
  if (!Storage::Exists(path)) {
    // First launch: write a default model, and install it only once it is on disk.
    auto fresh = std::make_shared<DataModel>();
    if (!WriteModel(*fresh)) {
      Platform::MainThread::Post([weak] {
        if (auto state = weak.lock()) EndLoad(*state, false, false);
      });
      return;
    }
    DataView::SetData(std::move(fresh));
  }

  Platform::Worker::Run([weak, path] {
    std::string error;
    auto text = Storage::ReadAllText(path, &error);
    const bool ok = text.has_value();
    Platform::MainThread::Post([weak, ok, text = text.value_or(std::string()), error] {
      FinishLoad(weak, ok, text, error);
    });
  });
}

void DataService::FinishLoad(const std::weak_ptr<LoadState>& weak, bool readOk, const std::string& text,
                             const std::string& readError) {
  auto state = weak.lock();
  if (!state) return;
  if (!readOk) {
    LogError("Error reading file: " + readError);
    LogError("Failed to read file: " + readError);
    // The file may be whole: a read that failed says nothing about it, so it stays where it is, and
    // no save of this run (a purchase's neither) replaces it with a model that is not the player's.
    LogError("The save file stays as it is; saving is off until the next launch.");
    EndLoad(*state, false, true);
    return;
  }
  DataModel model;
  std::string error;
  if (!ReadDataModel(text, model, error)) {
    LogError("Failed to read file: " + error);
    EndLoad(*state, false, !SetFileAside());
    return;
  }
  DataView::SetData(std::move(model));
  EndLoad(*state, true, false);
}

void DataService::EndLoad(LoadState& state, bool ok, bool saveBlocked) {
  state.phase = LoadState::Phase::Ended;
  _saveBlocked = saveBlocked;
  // Remote values of the secret fields outlive the run even though the save file holds none.
  RemoteSecrets::ApplyTo(DataView::Data());
  if (auto callback = _loadCallback) callback(ok);
}

// A file the load could not take is moved aside, so the next save does not replace it. Only the first
// one is kept: that is the player's own file, and a later unreadable file never replaces it. False
// when the file could not be moved: saving would then destroy it.
bool DataService::SetFileAside() {
  const std::string& path = FilePath();
  if (!Storage::Exists(path)) return true;
  std::string error;
  switch (Storage::SetAside(path, &error)) {
    case Storage::Aside::Moved:
      LogError("Moved the unreadable save file aside to " + BadFilePath());
      return true;
    case Storage::Aside::KeptEarlier:
      LogError("An unreadable save file was set aside earlier at " + BadFilePath() + "; it is kept as it is.");
      return true;
    case Storage::Aside::Failed:
      break;
  }
  LogError("Could not move the unreadable save file aside, saving is off: " + error);
  return false;
}

void DataService::OnClose() {
  if (_isQuited) return;
  _isQuited = true;
  _isOpened = false;
  // Before the load has ended the model in memory is not the player's: saving it would lose the file.
  if (_load->phase != LoadState::Phase::Ended) return;
  SaveData();
}

bool DataService::SaveData(bool fromInit) {
  if (_saveBlocked) {
    LogError("The save file is not written: saving is off while the load runs or after it failed to read the file.");
    return false;
  }
  if (fromInit) DataView::Clear();
  return WriteModel(DataView::Data());
}

const std::string& DataService::FilePath() {
  if (_filePath.empty()) _filePath = Storage::Combine(Storage::PersistentDataPath(), _fileName);
  return _filePath;
}

std::string DataService::BadFilePath() { return Storage::AsidePath(FilePath()); }

void DataService::DeleteData(bool fromToolbar) {
  if (Storage::Exists(FilePath())) Storage::Delete(FilePath());
  if (fromToolbar && _load->phase == LoadState::Phase::Ended) {
    _load->phase = LoadState::Phase::NotStarted;
    LoadData();
  }
}

bool DataService::LoadEnded() const { return _load->phase == LoadState::Phase::Ended; }

void DataService::OpenData() { Platform::Device::OpenURL("file://" + FilePath()); }

}  // namespace Vorn::Data
