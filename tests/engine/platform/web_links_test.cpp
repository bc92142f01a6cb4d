/*
 * Checks which strings isWebUrl accepts, and that openWebUrl returns false both while opening is
 * switched off and for an address that is no web link. Only the second case adds an error to the
 * log.
 */
#include "engine/platform/web_links.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace sh {
namespace {

TEST(WebLinksTest, OnlyPlainWebAddressesGoToTheBrowser) {
  struct Case {
    const char* url;
    bool web;
  } cases[] = {
      {"https://safehands.example/terms", true},
      {"http://safehands.example/privacy?lang=en#ads", true},
      {"https://safehands.example", true},
      {"HTTPS://safehands.example", false},  // not as written by anyone we trust
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"https:///no-host", false},
      {"https://user@evil.example", false},
      {"https://a.example/ x", false},
      {"https://a.example/\"; rm -rf ~", false},
      {"https://a.example/\n--flag", false},
      {"https://a.example/`id`", false},
      {"https://-flag.example", false},
      {"https://a.example/\xc3\xa9", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isWebUrl(c.url), c.web) << c.url;
}

TEST(WebLinksTest, NothingIsOpenedWithoutADesktopAndARefusalIsLogged) {
  LogCapture log;
  Log::setStderr(false);
  // This switch and the stderr setting are static state that outlives the test, so both are set
  // again at the end for the tests that follow.
  setWebLinksOpen(false);
  EXPECT_FALSE(openWebUrl("https://safehands.example/terms"));
  EXPECT_EQ(log.errors(), 0);
  setWebLinksOpen(true);
  // Opening is on at this point, so the logged error comes from the address and not from the
  // switch.
  EXPECT_FALSE(openWebUrl("file:///etc/passwd"));  // refused before any browser is asked
  EXPECT_EQ(log.errors(), 1);
  setWebLinksOpen(false);
  Log::setStderr(true);
}

}  // namespace
}  // namespace sh
