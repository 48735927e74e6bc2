#include "App/Options.h"

#include <cmath>
#include <cstdlib>

namespace Vorn::App {

const char* Usage() {
  return "usage: vorn [--headless] [--data-dir DIR] [--seconds S] [--seed N] [--trace]\n"
         "            [--autoplay win|lose] [--sandbox FILE]\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char* name) -> std::optional<std::string> {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--data-dir") {
      auto v = value("--data-dir");
      if (!v) return std::nullopt;
      options.dataDir = *v;
    } else if (arg == "--sandbox") {
      auto v = value("--sandbox");
      if (!v) return std::nullopt;
      options.sandbox = *v;
    } else if (arg == "--seconds") {
      auto v = value("--seconds");
      if (!v) return std::nullopt;
      char* end = nullptr;
      options.seconds = std::strtod(v->c_str(), &end);
      if (end == v->c_str() || *end != '\0' || !std::isfinite(options.seconds) || options.seconds < 0) {
        error = "--seconds takes a number of seconds, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (arg == "--seed") {
      auto v = value("--seed");
      if (!v) return std::nullopt;
      char* end = nullptr;
      const unsigned long seed = std::strtoul(v->c_str(), &end, 10);
      if (end == v->c_str() || *end != '\0') {
        error = "--seed takes a whole number, not '" + *v + "'";
        return std::nullopt;
      }
      options.seed = static_cast<unsigned>(seed);
    } else if (arg == "--autoplay") {
      auto v = value("--autoplay");
      if (!v) return std::nullopt;
      if (*v != "win" && *v != "lose") {
        error = "--autoplay takes win or lose, not '" + *v + "'";
        return std::nullopt;
      }
      options.autoplay = *v;
    } else {
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace Vorn::App
