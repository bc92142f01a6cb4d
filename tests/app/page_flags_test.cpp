#include "app/page_flags.h"

#include <gtest/gtest.h>

#include "app/app_options.h"

namespace sh {
namespace {

using Args = std::vector<std::string>;

TEST(PageFlagsTest, QueriesBecomeArguments) {
  struct Case {
    const char* query;
    Args args;
    Args ignored;
  };
  const Case cases[] = {
      {"", {}, {}},
      {"?", {}, {}},
      {"?autoplay&seed=7", {"--autoplay", "--seed=7"}, {}},
      {"autoplay-skill=0.5&&frames=600&", {"--autoplay-skill=0.5", "--frames=600"}, {}},
      {"?ads=f%61il&test-buttons", {"--ads=fail", "--test-buttons"}, {}},
      // A bad escape is left for the option parser to refuse.
      {"?seed=7%2", {"--seed=7%2"}, {}},
      // Nothing that names a file or folder, and nothing unknown, even spelled with escapes.
      {"?data-dir=/tmp&log=x&%64ata-dir=y&trace&script=s&monkey=9&seed=1",
       {"--seed=1"},
       {"data-dir", "log", "data-dir", "trace", "script", "monkey"}},
      {"?--seed=1&SEED=2", {}, {"--seed", "SEED"}},
  };
  for (const Case& c : cases) {
    const PageFlags flags = pageFlagsFromQuery(c.query);
    EXPECT_EQ(flags.args, c.args) << c.query;
    EXPECT_EQ(flags.ignored, c.ignored) << c.query;
  }
}

// What a link carries goes through the same checks as a command line; a value that looks like a
// flag stays a value.
TEST(PageFlagsTest, ValuesAreCheckedByTheOptionParser) {
  auto parse = [](const char* query, AppOptions& out) {
    Args args{"safe_hands"};
    for (const std::string& a : pageFlagsFromQuery(query).args) args.push_back(a);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return parseAppOptions(static_cast<int>(argv.size()), argv.data(), out);
  };
  AppOptions good;
  EXPECT_EQ(parse("?autoplay&seed=7&frames=90", good), std::nullopt);
  EXPECT_TRUE(good.autoplay);
  EXPECT_EQ(good.seed, 7u);
  EXPECT_EQ(good.frames, 90);
  for (const char* bad : {"?seed=--data-dir=/tmp", "?frames=-5", "?ads=everything", "?autoplay-skill=3"}) {
    AppOptions out;
    EXPECT_NE(parse(bad, out), std::nullopt) << bad;
    EXPECT_TRUE(out.dataDir.empty()) << bad;
  }
}

}  // namespace
}  // namespace sh
