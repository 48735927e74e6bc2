// vorn_shotcheck DIR [--actors FILE] [--check NAME,...]: checks the window's screenshots against their
// frame notes, so that a blank or broken draw fails. Always: each PNG holds more than one colour; a level
// start shows one of the level's own objects (the pixel under a solid's projected centre, or a UI
// element's centre, has its colour); a result screen shows its text. The criteria named by --check
// (see Checks.h; "all" for every one) fail the run too; the others are only reported, level by level.
// --actors names the table of the objects each level must show at its start (Checks.h: LevelActors).

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Tools/ShotCheck/Checks.h"

namespace {

using namespace Vorn::ShotCheck;

struct Options {
  std::string folder;
  std::string actorsPath;
  std::set<std::string> on;
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--actors" || arg == "--check") && i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "--actors") {
        options.actorsPath = value;
        continue;
      }
      std::stringstream names(value);
      for (std::string name; std::getline(names, name, ',');) {
        if (name.empty()) continue;
        const auto& all = Criteria();
        const bool known = name == "all" || std::any_of(all.begin(), all.end(), [&](const Criterion& c) { return name == c.name; });
        if (!known) {
          std::fprintf(stderr, "vorn_shotcheck: no criterion \"%s\"\n", name.c_str());
          return false;
        }
        if (name == "all") {
          for (const Criterion& c : all) options.on.insert(c.name);
        } else {
          options.on.insert(name);
        }
      }
    } else if (options.folder.empty() && arg.rfind("--", 0) != 0) {
      options.folder = arg;
    } else {
      return false;
    }
  }
  return !options.folder.empty();
}

std::string KindOf(const std::string& name) {
  for (const char* kind : {"start", "play", "success", "fail"}) {
    if (name.find(std::string("-") + kind + "-") != std::string::npos) return kind;
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: vorn_shotcheck DIR [--actors FILE] [--check NAME,...|all]\n");
    return 2;
  }
  nlohmann::json actors = nlohmann::json::object();
  if (!options.actorsPath.empty()) {
    std::ifstream file(options.actorsPath);
    try {
      file >> actors;
    } catch (const nlohmann::json::exception& e) {
      std::fprintf(stderr, "vorn_shotcheck: %s cannot be read: %s\n", options.actorsPath.c_str(), e.what());
      return 2;
    }
  }
  int passed = 0, failed = 0;
  auto check = [&](bool ok, const std::string& what) {
    if (ok) {
      ++passed;
    } else {
      ++failed;
      std::printf("FAILED: %s\n", what.c_str());
    }
  };
  std::vector<std::filesystem::path> pngs;
  for (const auto& entry : std::filesystem::directory_iterator(options.folder)) {
    if (entry.path().extension() == ".png") pngs.push_back(entry.path());
  }
  std::sort(pngs.begin(), pngs.end());
  // Per criterion, per level: the problems found (a level with none passes).
  std::map<std::string, std::map<std::string, std::vector<std::string>>> found;
  // Per level, the actors that come and go and whether a start or play shot showed them yet, and the
  // level's first start shot, which a missing one is reported against.
  std::map<std::string, std::map<std::string, bool>> comingSeen;
  std::map<std::string, std::string> firstStart;
  for (const auto& png : pngs) {
    Shot shot;
    shot.name = png.filename().string();
    shot.kind = KindOf(shot.name);
    std::ifstream notesFile(std::filesystem::path(png).replace_extension(".json"));
    bool readable = Load(png.string(), shot.image) && notesFile;
    if (readable) {
      try {
        notesFile >> shot.notes;
      } catch (const nlohmann::json::exception&) {
        readable = false;
      }
    }
    check(readable, shot.name + " and its notes can be read");
    if (!readable) continue;
    shot.level = LevelOf(shot.notes);
    check(DistinctColours(shot.image, 0, 0, shot.image.width, shot.image.height) > 1, shot.name + " is not a single colour");
    if (shot.kind == "start") check(LevelShown(shot), shot.name + " shows the level's objects");
    if (shot.kind == "success" || shot.kind == "fail") check(TextShown(shot), shot.name + " shows the result screen's text");
    if (shot.level.empty()) continue;
    for (const Criterion& criterion : Criteria()) {
      auto& problems = found[criterion.name][shot.level];
      for (const std::string& problem : criterion.problems(shot, actors)) problems.push_back(shot.name + ": " + problem);
    }
    if (shot.kind == "start" || shot.kind == "play") {
      if (shot.kind == "start") firstStart.emplace(shot.level, shot.name);
      for (const std::string& name : ActorsOf(actors, shot.level).comesAndGoes) {
        comingSeen[shot.level][name] |= ActorShown(shot, name);
      }
    }
  }
  for (const auto& [level, seen] : comingSeen) {
    for (const auto& [name, shown] : seen) {
      if (shown) continue;
      const std::string shot = firstStart.count(level) ? firstStart[level] : level;
      found["actors"][level].push_back(shot + ": " + name + " is in the frame on none of the level's start and play shots");
    }
  }
  std::printf("%-13s %-4s %-7s %s\n", "criterion", "on", "levels", "failing levels (first problem)");
  for (const Criterion& criterion : Criteria()) {
    const bool on = options.on.count(criterion.name) > 0;
    const auto& levels = found[criterion.name];
    int good = 0;
    std::string failing;
    for (const auto& [level, problems] : levels) {
      if (problems.empty()) {
        ++good;
        continue;
      }
      if (on) {
        for (const std::string& problem : problems) std::printf("FAILED [%s] %s\n", criterion.name, problem.c_str());
      }
      failing += "\n    " + level + ": " + problems.front() +
                 (problems.size() > 1 ? " (+" + std::to_string(problems.size() - 1) + " more)" : "");
    }
    std::printf("%-13s %-4s %d/%-5zu %s%s\n", criterion.name, on ? "yes" : "no", good, levels.size(), criterion.what,
                failing.c_str());
    if (on) check(good == static_cast<int>(levels.size()), std::string("criterion ") + criterion.name);
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 && passed > 0 ? 0 : 1;
}
