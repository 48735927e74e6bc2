/*
 * Runs service start-ups from a table and checks that the callback comes once, before the start
 * call returns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/SDK/IAP/TemporaryIAPService.h"

namespace {

using Start = std::function<void(std::function<void(bool)>)>;

struct StartCase {
  std::string name;
  Start start;
  bool expectedFlag;
};

// The start-up chain moves on from each service's callback, so each one must answer exactly once.
TEST(TemporaryServices, EachStartAnswersExactlyOnceAtOnce) {
  auto iap = std::make_shared<Vorn::SDK::IAP::TemporaryIAPService>();

  const std::vector<StartCase> cases = {
      {"purchases", [&](auto callback) { iap->Initialize(std::move(callback)); }, false},
  };

  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    // Begins as the opposite of the expected answer, so only a real callback can make the flag
    // check pass.
    bool flag = !c.expectedFlag;
    c.start([&](bool ok) {
      ++calls;
      flag = ok;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(flag, c.expectedFlag);
    // The null turns into an empty std::function, which throws if called, so the service has to
    // test it first.
    EXPECT_NO_THROW(c.start(nullptr));
  }
}

}  // namespace
