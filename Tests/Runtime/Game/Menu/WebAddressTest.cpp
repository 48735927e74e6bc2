/*
 * Checks, from a table of addresses, which ones WebAddress::IsOpenable accepts: an http or https
 * scheme, a host after it, and no characters that could be read in two ways.
 */
#include <gtest/gtest.h>

#include <string>

#include "Runtime/Utils/WebAddress.h"

using Vorn::Utils::WebAddress;

namespace {

// One address and the answer expected for it.
struct AddressCase {
  const char* address;
  bool openable;
};

class WebAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressTest, OpensOnlyAbsoluteHttpAndHttpsAddressesWithAHost) {
  // The address is added to the failure message, since all cases share this one assertion.
  EXPECT_EQ(WebAddress::IsOpenable(GetParam().address), GetParam().openable) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, WebAddressTest,
    ::testing::Values(AddressCase{"https://vorngame.com/privacy-policy", true},
                      AddressCase{"http://vorngame.com", true}, AddressCase{"HTTPS://Vorngame.com/p?x=1#top", true},
                      AddressCase{"https://vorngame.com:8443/p", true},
                      AddressCase{"https://user@vorngame.com/", true},
                      // no address, or no host
                      AddressCase{"", false}, AddressCase{"https://", false}, AddressCase{"http:///etc/passwd", false},
                      AddressCase{"https://user@/", false}, AddressCase{"https://:80/", false},
                      // not the web
                      AddressCase{"file:///etc/passwd", false}, AddressCase{"javascript:alert(1)", false},
                      AddressCase{"market://details?id=vorn", false}, AddressCase{"ftp://vorngame.com", false},
                      AddressCase{"vorngame.com/privacy", false}, AddressCase{"//vorngame.com/privacy", false},
                      AddressCase{"httpsx://vorngame.com", false},
                      // text a shell or a browser would split or read otherwise
                      AddressCase{"https://vorngame.com/a b", false}, AddressCase{" https://vorngame.com", false},
                      AddressCase{"https://vorngame.com/\n--flag", false},
                      AddressCase{"https://vorngame.com\\@evil.example", false},
                      AddressCase{"https://vorngame.com/\x7f", false}));

}  // namespace
