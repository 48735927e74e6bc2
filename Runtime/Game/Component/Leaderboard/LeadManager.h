#pragma once
// The league page: invented rivals around the player's rank (`LigSiram`), with no server and no
// score. On the very first enabling it draws the first rival list from the nicknames asset and keeps
// it in the league file "LeadData.txt" in the data folder; every later enabling reads that file and
// fills the page's rows, then lets the setter lay the rows out. The file is written again at quit.
//
// The file comes from outside the game: any bytes, empty entries, or no regular file at all. Only a
// regular file of at most 1 MiB is read (anything else is refused with one line, and left as it is).
// Its entries are either bare names (the form this page writes) or "#"-separated records whose third
// field is the name (LeadFile.h); reading stops at a record with fewer than three fields, keeping the
// names read so far.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Component/Leaderboard/LeadItem.h"

namespace Vorn::Game::Component::Leaderboard {

class LeadSetter;

class LeadManager : public Platform::Component {
 public:
  /// A league's description; nothing fills or reads it yet.
  struct League {
    std::string name;
    int localID = 0;
    int playerCount = 0;
    std::string sprite;
  };
  /// One rival of the list read from the file.
  struct LeadItemScore {
    std::string nickName;
  };

  /// The rank the player starts the league at.
  static constexpr int kStartRank = 456;
  static inline const char* kPlayerName = "YOU";
  static inline const char* kFileName = "LeadData.txt";
  /// The largest league file read: a league of 456 names is a few KB.
  static constexpr size_t kMaxFileBytes = 1 << 20;

  // Set on the scene object.
  /// The page's rows; their number N is also how many names the file gets.
  std::vector<Platform::Ref<LeadItem>> leadPool;
  Platform::Ref<Platform::SceneObject> noktalar;  // not read
  /// The nicknames asset's text (empty optional: no asset).
  std::optional<std::string> nicknames;
  Platform::Ref<LeadSetter> leadSetter;

  /// Makes the first list and the file on the very first enabling ever, else reads the file and sets
  /// the page.
  void OnActivated() override;
  /// Writes what the page holds back to the file, when it holds anything.
  void OnAppQuit() override;

  /// The file's full path, built once; an empty file is created there when nothing is there. Empty when
  /// no full path can be made.
  const std::string& FilePath();
  /// Builds the path (and the empty file when missing).
  void SetFilePath();
  /// Sets the page (for scene bindings).
  void OnShow();
  /// Reshuffles the name list and hands it out.
  std::vector<std::string> GetNicknames();
  /// Does nothing.
  void ChangeNamesOfFakeLBoard();
  /// Fills `row` as line `index` of the rival list: number index + 1, the name of slot `index` (or
  /// "YOU" for the player), without renaming a row that has a name.
  void SetLeadItem(LeadItem& row, int index, bool isYou);
  /// Places the player among `rows` at rank `LigSiram`: the rows above and below take the list's
  /// names, or, far down the league, a random run of names with no row for the player.
  void PlaceYouInLBoard(const std::vector<Platform::Ref<LeadItem>>& rows, bool changeName);

  const std::string& LigData() const { return ligData; }
  /// One slot per entry of the file read, up to as many as the rows can show (at least the league's
  /// places); a slot without a name, or past the last, takes the name list's name.
  const std::vector<LeadItemScore>& LeadScores() const { return _leadScores; }
  /// The name list as last shuffled (split from the asset on first use).
  const std::vector<std::string>& SplittedNicknames();

 private:
  void MakeFirstList();
  bool WriteFile();
  void ReadFile();
  void SetLeague();
  void CheckData();
  void ReadScores();
  /// Slot `index`'s name; a slot without one takes the name list's name at that place.
  std::string ScoreName(long long index);
  std::vector<std::string>& Names();
  void Fill(LeadItem& row, long long lineNum, const std::string& name, bool isYou, bool changeName);

  std::vector<LeadItemScore> _leadScores;
  std::vector<std::string> _splittedNicknames;
  bool namesSplit = false;
  std::string _fileName = kFileName;
  std::string _filePath;
  std::string ligData;
};

}  // namespace Vorn::Game::Component::Leaderboard
