#pragma once
// Keeps the game state in the save file "GameData.vrn" in the persistent data folder: loads it once
// at start-up (writing a default file on the first launch) and saves it whole when the app closes.

#include <functional>
#include <memory>
#include <string>

#include "Runtime/Data/IDataService.h"

namespace Vorn::Data {

class DataService : public IDataService {
 public:
  DataService();

  void Initialize(std::function<void(bool)> callback) override;
  void FocusData(bool state) override;
  void LoadData() override;
  void OnClose() override;

  /// Writes the file whole from DataView::Data(), atomically; with `fromInit` the holder is emptied
  /// first, so a fresh default model is written. Every save of the game comes here. It is refused
  /// while a load runs and after a load that could neither read the file nor set it aside (the model
  /// in memory is then not the player's). False (and an error line) when refused or the write failed.
  static bool SaveData(bool fromInit = false);
  /// The full path of the save file, computed on first use.
  static const std::string& FilePath();
  /// Where an unreadable save file is set aside, beside the save file.
  static std::string BadFilePath();

  /// Developer operation: deletes the save file; with `fromToolbar` a new load then writes and reads a
  /// fresh default file.
  void DeleteData(bool fromToolbar = false);
  /// Developer tool: opens the save file ("file://" and its path) with the device's address opener.
  static void OpenData();

  /// True once the start-up load has ended, well or not.
  bool LoadEnded() const;

 private:
  struct LoadState;

  static void FinishLoad(const std::weak_ptr<LoadState>& weak, bool readOk, const std::string& text,
                         const std::string& readError);
  static void EndLoad(LoadState& state, bool ok, bool saveBlocked);
  static bool SetFileAside();

  bool _isQuited = false;
  bool _isOpened = false;
  std::shared_ptr<LoadState> _load;

  static std::function<void(bool)> _loadCallback;
  static const std::string _fileName;
  static std::string _filePath;
  static bool _saveBlocked;
};

}  // namespace Vorn::Data
