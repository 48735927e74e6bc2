#pragma once
// The command line of `vorn`.

#include <optional>
#include <string>

namespace Vorn::App {

struct Options {
  bool headless = false;
  std::string dataDir;      // empty: the default persistent data folder
  double seconds = 60;      // simulated seconds before the app goes to the background and quits
  unsigned seed = 1;
  bool trace = false;       // one JSON line per bus publish on standard output
  std::string autoplay;     // "", "win" or "lose"
  std::string sandbox;      // a sandbox settings file replacing Resources/Sandbox.json
};

/// Parses argv; on a bad command line returns nothing and sets `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);

const char* Usage();

}  // namespace Vorn::App
