#include "Runtime/Game/Localization/RightToLeftRuns.h"

#include <regex>
#include <vector>

namespace Vorn::Game::Localization {
namespace {

const std::regex& TagPattern() {
  static const std::regex pattern(R"(<color=[^>]+>|</color>|<br>|<size=\d+>|</size>|<sprite=\d+>)");
  return pattern;
}

std::vector<std::string> SplitAtSpaces(const std::string& text) {
  std::vector<std::string> words;
  std::string::size_type start = 0;
  while (true) {
    const auto space = text.find(' ', start);
    words.push_back(text.substr(start, space == std::string::npos ? std::string::npos : space - start));
    if (space == std::string::npos) return words;
    start = space + 1;
  }
}

std::string Join(const std::vector<std::string>& parts) {
  std::string joined;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += ' ';
    joined += parts[i];
  }
  return joined;
}

/// The word with its tags as they are and the letters between them fixed.
std::string FixTagWord(const std::string& word, const LineFix& lineFix) {
  std::string fixed;
  auto rest = word.cbegin();
  for (std::sregex_iterator tag(word.cbegin(), word.cend(), TagPattern()), end; tag != end; ++tag) {
    if (tag->prefix().length() > 0) fixed += lineFix(tag->prefix().str());
    fixed += tag->str();
    rest = tag->suffix().first;
  }
  if (rest != word.cend()) fixed += lineFix(std::string(rest, word.cend()));
  return fixed;
}

}  // namespace

bool IsTagWord(const std::string& word) { return std::regex_search(word, TagPattern()); }

std::string FixRightToLeftRuns(const std::string& text, const LineFix& lineFix) {
  std::string withBreaks;
  for (char c : text) {
    if (c == '\n') {
      withBreaks += " <br> ";
    } else {
      withBreaks += c;
    }
  }

  std::vector<std::string> pieces;
  std::vector<std::string> run;
  bool inRun = false;
  auto flush = [&] {
    if (inRun) pieces.push_back(lineFix(Join(run)));
    run.clear();
    inRun = false;
  };
  for (const std::string& word : SplitAtSpaces(withBreaks)) {
    if (IsTagWord(word)) {
      flush();
      pieces.push_back(FixTagWord(word, lineFix));
    } else {
      run.push_back(word);
      inRun = true;
    }
  }
  flush();
  return Join(pieces);
}

}  // namespace Vorn::Game::Localization
