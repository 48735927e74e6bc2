#pragma once
// The command line of `vorn`.

#include <optional>
#include <string>

namespace Vorn::App {

struct Options {
  bool headless = false;    // no window even when a display is there
  std::string dataDir;      // empty: the default persistent data folder
  std::optional<double> seconds;  // seconds before the app goes to the background and quits
                                  // (headless default 60 simulated; a window runs until closed)
  unsigned seed = 1;
  bool trace = false;       // one JSON line per bus publish on standard output
  std::string autoplay;     // "", "win" or "lose"
  std::string sandbox;      // a sandbox settings file replacing Resources/Sandbox.json
  std::string screenshotDir;  // window mode: a PNG at each level start and result screen
};

/// What parsing the command line asks for.
struct ParseResult {
  std::optional<Options> options;  // set when the game is to run
  int exitCode = 0;                // otherwise: 0 after --help or --version, 2 on a bad command line
  std::string output;              // what to print (usage, version or the error with the usage)
};

ParseResult ParseOptions(int argc, const char* const* argv);

}  // namespace Vorn::App
