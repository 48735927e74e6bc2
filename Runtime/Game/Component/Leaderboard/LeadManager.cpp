/*
 * Keeps the rivals' names as comma-joined text in ligData, stores that text in a file, and spreads
 * the names over the pooled rows around the player's rank. Activation loads the list or makes the
 * first one; showing the page parses ligData into _leadScores, places the rows and then starts the
 * setter. A place without a name of its own borrows one from the shuffled nickname list.
 */
#include "Runtime/Game/Component/Leaderboard/LeadManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <limits>

#include "Platform/Random/Random.h"
#include "Platform/Storage/FileSystem.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Game/Component/Leaderboard/LeadFile.h"
#include "Runtime/Game/Component/Leaderboard/LeadSetter.h"
#include "Runtime/Game/Component/Leaderboard/Nicknames.h"
#include "Runtime/Utils/ArrayUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Component::Leaderboard {

using Utils::VornLogger;

namespace {

// Line numbers are worked out in long long and clamped only here, so an extreme rank cannot wrap
// around.
int ToLineNumber(long long value) {
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

int ToInt(size_t value) { return static_cast<int>(std::min<size_t>(value, std::numeric_limits<int>::max())); }

}  // namespace

void LeadManager::OnActivated() {
  auto& data = Data::DataView::Data();
  if (data.LeadDataCreated) {
    ReadFile();
    SetLeague();
    return;
  }
  bool made = false;
  try {
    VornLogger::Log(std::string("LeadDataCreated ") + (data.LeadDataCreated ? "True" : "False"));
    SetFilePath();
    VornLogger::Log("ReCreateFakeBoard");
    MakeFirstList();
    made = WriteFile();
  } catch (const std::exception& e) {
    VornLogger::LogError(std::string("League: the first rival list could not be made: ") + e.what());
  }
  // A list that was made and written is not put on the rows yet; OnShow does that. After a failure
  // the league is set up at once from whatever is in memory or on disk.
  if (made) return;
  ReadFile();
  SetLeague();
}

void LeadManager::OnAppQuit() {
  // With nothing in memory, writing would replace the stored list with an empty one.
  if (ligData.empty()) return;
  WriteFile();
}

const std::string& LeadManager::FilePath() {
  if (_filePath.empty()) SetFilePath();
  return _filePath;
}

void LeadManager::SetFilePath() {
  std::error_code error;
  const auto full = std::filesystem::absolute(
      Platform::Storage::Combine(Platform::Storage::PersistentDataPath(), _fileName), error);
  if (error || full.empty()) {
    VornLogger::LogError("League: no full path for " + _fileName + ": " + error.message());
    // An empty path makes FilePath try again on its next call.
    _filePath.clear();
    return;
  }
  _filePath = full.lexically_normal().string();
  // Made only where nothing is (a link to nothing is replaced, never followed out of the folder);
  // anything else there is left to the read to judge. An empty file holds nothing to lose: it is made
  // plainly, with no flush to disk.
  if (!Platform::Storage::IsFree(_filePath)) return;
  std::string why;
  if (!Platform::Storage::WriteAllText(_filePath, "", &why)) {
    VornLogger::LogError("League: cannot create " + _filePath + ": " + why);
  }
}

void LeadManager::OnShow() { SetLeague(); }

std::vector<std::string> LeadManager::GetNicknames() {
  // This reorders the shared list itself, so the names borrowed by ScoreName change too; the
  // caller gets a copy.
  Utils::ArrayUtils::ShuffleArray(Names());
  return Names();
}

void LeadManager::ChangeNamesOfFakeLBoard() {}

void LeadManager::SetLeadItem(LeadItem& row, int index, bool isYou) {
  Fill(row, static_cast<long long>(index) + 1, isYou ? kPlayerName : ScoreName(index), isYou, false);
}

void LeadManager::PlaceYouInLBoard(const std::vector<Platform::Ref<LeadItem>>& rows, bool changeName) {
  const long long n = static_cast<long long>(rows.size());
  if (n == 0) return;
  // The rank counts from 0. With ten rows, ranks 0 to 9 take the first branch, 10 to 18 the
  // second, and 19 and up the third.
  const long long rank = Data::DataView::Data().LigSiram;
  if (rank < n) {
    long long next = 0;
    for (long long i = 0; i < n; ++i) {
      auto* row = rows[static_cast<size_t>(i)].get();
      if (!row) continue;
      if (i == rank) {
        Fill(*row, i + 1, kPlayerName, true, changeName);
      } else {
        // next moves on only for rivals, so the player's row uses up no name: at rank 3, rows 0 to
        // 2 take names 0 to 2 and row 4 takes name 3.
        Fill(*row, i + 1, ScoreName(next++), false, changeName);
      }
    }
  } else if (rank - n + 1 < n) {
    // The window ends at the player: with ten rows and rank 12, k starts at 3, the rows are
    // numbered 4 to 13, and the last one is the player's.
    long long k = rank - n + 1;
    for (long long j = 0; j < n; ++j) {
      auto* row = rows[static_cast<size_t>(j)].get();
      if (!row) continue;
      if (j == n - 1) {
        Fill(*row, rank - n + 2 + j, kPlayerName, true, changeName);
      } else {
        Fill(*row, rank - n + 2 + j, ScoreName(k++), false, changeName);
      }
    }
  } else {
    // Far down the league: a random run of names; the player's row is the setter's own.
    auto& names = Names();
    // The upper bound leaves room for a whole run: ten rows and 200 names give bounds of 10 and
    // 189.
    const int start = Platform::Random::Range(ToInt(rows.size()), ToInt(names.size()) - ToInt(rows.size()) - 1);
    for (long long j = 0; j < n; ++j) {
      if (auto* row = rows[static_cast<size_t>(j)].get()) {
        // At rank 50, ten rows are numbered 45 to 54, and none is marked as the player's.
        Fill(*row, rank - 5 + j, Nicknames::Wrapped(names, start + j), false, changeName);
      }
    }
  }
}

const std::vector<std::string>& LeadManager::SplittedNicknames() { return Names(); }

void LeadManager::MakeFirstList() {
  auto& names = Names();
  Utils::ArrayUtils::ShuffleArray(names);
  _leadScores.assign(leadPool.size(), {});
  // With fewer names than rows, the remaining scores keep an empty name, which ScoreName fills in
  // later.
  for (size_t i = 0; i < _leadScores.size() && i < names.size(); ++i) _leadScores[i].nickName = names[i];
  std::vector<std::string> firstNames;
  for (const auto& score : _leadScores) firstNames.push_back(score.nickName);
  ligData = Utils::ArrayUtils::Join(firstNames, ",");
  auto& data = Data::DataView::Data();
  data.LigSiram = kStartRank;
  // The flag is set last, so an exception earlier on leaves it unset and CheckData makes the list
  // again.
  data.LeadDataCreated = true;
}

bool LeadManager::WriteFile() {
  const std::string& path = FilePath();
  if (path.empty()) {
    VornLogger::LogError("League: " + _fileName + " is not written: no full path");
    return false;
  }
  std::string why;
  if (Platform::Storage::WriteAllTextAtomic(path, ligData, &why)) return true;
  VornLogger::LogError("League: cannot write " + path + ": " + why);
  return false;
}

// A failed read only logs and leaves ligData as it was, so a list already in memory stays usable.
void LeadManager::ReadFile() {
  const std::string& path = FilePath();
  if (path.empty()) return;
  std::string why;
  if (auto text = Platform::Storage::ReadAllText(path, &why, kMaxFileBytes)) {
    ligData = std::move(*text);
  } else {
    VornLogger::LogWarning("League: cannot read " + path + ": " + why);
  }
}

void LeadManager::SetLeague() {
  VornLogger::Log("SET LEAGE");
  // The scores and rows must be ready before the setter starts.
  CheckData();
  if (auto* setter = leadSetter.get()) setter->Init(true, 0);
}

void LeadManager::CheckData() {
  if (!Data::DataView::Data().LeadDataCreated) {
    MakeFirstList();
  } else {
    ReadScores();
  }
  // With changeName false, rivals' rows that already have a name keep it.
  PlaceYouInLBoard(leadPool, false);
}

void LeadManager::ReadScores() {
  Utils::ArrayUtils::ShuffleArray(Names());
  // The rows never show a slot past twice their number, nor past the league's places: the entries
  // beyond are not kept, so a file of many empty entries costs no more than its text.
  const size_t kept = std::max<size_t>(2 * leadPool.size(), kStartRank);
  auto read = ReadLeadFile(ligData, kept);
  // The old scores are dropped, and the new list is as long as the entries read, which may be
  // fewer than the rows.
  _leadScores.assign(read.names.size(), {});
  for (size_t i = 0; i < read.names.size(); ++i) _leadScores[i].nickName = std::move(read.names[i]);
  if (read.stoppedAt) {
    VornLogger::LogWarning("League: entry " + std::to_string(*read.stoppedAt) + " of " + _fileName +
                           " has no name field; the rest of the file is not read");
  }
}

// Any index is accepted: one outside the scores, or one whose name is empty, falls through to the
// nickname list.
std::string LeadManager::ScoreName(long long index) {
  if (index >= 0 && index < static_cast<long long>(_leadScores.size()) &&
      !_leadScores[static_cast<size_t>(index)].nickName.empty()) {
    return _leadScores[static_cast<size_t>(index)].nickName;
  }
  return Nicknames::Wrapped(Names(), index);
}

std::vector<std::string>& LeadManager::Names() {
  // The flag, not the list being empty, marks the split as done, so it is tried just once.
  if (!namesSplit) {
    namesSplit = true;
    if (nicknames) _splittedNicknames = Nicknames::Split(*nicknames);
  }
  return _splittedNicknames;
}

void LeadManager::Fill(LeadItem& row, long long lineNum, const std::string& name, bool isYou, bool changeName) {
  // A row keeps what it shows rather than being blanked when there is no name to give.
  row.Init(ToLineNumber(lineNum), name, isYou, changeName && !name.empty());
}

}  // namespace Vorn::Game::Component::Leaderboard
