/*
 * Turns the command line into either a filled Options or an exit code with text to print. CLI11
 * writes values straight into a local Options while it parses, and its exceptions for help,
 * version and bad input become results. The Options is copied into the result only after the last
 * check has passed, so a caller can test that one field to decide whether to run.
 */
#include "App/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Platform/Device/Device.h"

namespace Vorn::App {

ParseResult ParseOptions(int argc, const char* const* argv) {
  Options options;
  double seconds = 0;
  CLI::App app{"vorn: a season of mini-game levels. Opens a window when a display is there, else runs headless\n"
               "on simulated time; after --seconds the app goes to the background and quits, as a phone does.",
               "vorn"};
  app.set_version_flag("--version", Platform::Device::appVersion());
  app.add_flag("--headless", options.headless, "No window: simulated time, nothing drawn");
  app.add_option("--data-dir", options.dataDir, "The persistent data folder holding the save file")->type_name("DIR");
  auto* secondsOption =
      app.add_option("--seconds", seconds, "Seconds to run (headless: simulated, default 60; window: real, default until closed)")
          ->type_name("S")
          ->check(CLI::Validator(
              [](std::string& v) {
                char* end = nullptr;
                const double value = std::strtod(v.c_str(), &end);
                // Text with no number leaves end at the start, a tail such as the s in 5s fails
                // the terminator test, and isfinite turns away inf and nan, which strtod accepts.
                const bool ok = end != v.c_str() && *end == '\0' && std::isfinite(value) && value >= 0;
                return ok ? std::string() : "takes a number of seconds, not '" + v + "'";
              },
              ""));
  app.add_option("--seed", options.seed, "The random seed; a headless run is deterministic for a seed")
      ->type_name("N")
      ->check(CLI::Validator(
          [](std::string& v) {
            unsigned value = 0;
            const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
            // from_chars stops at the first character that does not fit, so 12x yields 12 without
            // an error and only the end test rejects it; -1 and values too large for unsigned set
            // the error.
            const bool ok = !v.empty() && error == std::errc() && end == v.data() + v.size();
            return ok ? std::string()
                      : fmt::format("takes a whole number from 0 to {}, not '{}'", std::numeric_limits<unsigned>::max(), v);
          },
          ""));
  app.add_flag("--trace", options.trace, "One JSON line per bus publish on standard output");
  app.add_option("--autoplay", options.autoplay, "The level bots play each level to that result")
      ->type_name("win|lose")
      ->check(CLI::IsMember({"win", "lose"}).name(""));
  app.add_option("--sandbox", options.sandbox, "Settings of the outside-service stand-ins")->type_name("FILE");
  app.add_option("--screenshot", options.screenshotDir, "Window mode: a PNG each time a level starts and a result shows")
      ->type_name("DIR");

  ParseResult result;
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // Help and version requests derive from ParseError in CLI11, so their handlers must stay ahead
    // of the general one, which would give them exit code 2.
    result.output = app.help();
    return result;
  } catch (const CLI::CallForVersion&) {
    result.output = Platform::Device::appVersion() + "\n";
    return result;
  } catch (const CLI::ParseError& error) {
    result.exitCode = 2;
    result.output = std::string("vorn: ") + error.what() + "\nRun vorn --help for the options.\n";
    return result;
  }
  // Leaving the option out keeps the optional empty, while --seconds 0 stores a real 0, so the
  // caller can apply a different default for each mode.
  if (!secondsOption->empty()) options.seconds = seconds;
  if (!options.screenshotDir.empty() && options.headless) {
    result.exitCode = 2;
    result.output = "vorn: --screenshot needs the window; it cannot be used with --headless\n";
    return result;
  }
  result.options = options;
  return result;
}

}  // namespace Vorn::App
