/*
 * Checks that logged text is escaped so that one message stays on one line, and that the log's
 * outputs receive the escaped form. The first test feeds escapeForLog() a table of byte strings;
 * the second sends a message through Log and compares the file and the capture.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/world_fixture.h"

namespace sh {
namespace {

using namespace std::string_literals;

TEST(LogEscape, ShowsEveryByteOfOutsideInputOnOneLine) {
  struct Case {
    const char* what;
    std::string raw;
    // Empty means that raw must come back unchanged.
    std::string shown;
  };
  // The s suffix keeps the bytes after an embedded NUL, and the C1 literal is split because \x9b
  // would otherwise take in the digits 31. In a malformed sequence each byte is escaped by itself.
  const Case cases[] = {
      {"plain text", "Game data saved!", "Game data saved!"},
      {"UTF-8 text", "Vreme za paradu: \xc5\xa1ut \xe2\x82\xac \xf0\x9f\xa5\x85", ""},
      {"NUL", "strength \"1\0x\""s, "strength \"1\\x00x\""},
      {"line breaks and tab", "a\nb\r\tc", "a\\nb\\r\\tc"},
      {"ESC and DEL", "\x1b[2J\x7f", "\\x1b[2J\\x7f"},
      {"C1 control",
       "\xc2\x9b"
       "31m",
       "\\xc2\\x9b31m"},
      {"byte-order mark stays", "\xef\xbb\xbfName", ""},
      {"stray continuation", "\x80", "\\x80"},
      {"truncated sequence", "ab\xe2\x82", "ab\\xe2\\x82"},
      {"overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
      {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"above U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"Latin-1 byte", "Gr\xfcn", "Gr\\xfcn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(escapeForLog(c.raw), c.shown.empty() ? c.raw : c.shown);
  }
}

TEST(LogSinks, WriteTheWholeLineAndCaptureWhatTheyWrite) {
  test::TempDir dir;
  const std::string path = dir.file("log.txt");
  LogCapture capture;
  Log::setStderr(false);
  ASSERT_TRUE(Log::openFile(path));
  Log::error("Team table line 1, column 1: strength \"5\0\n\" is not a non-negative integer"s);
  Log::info("next");
  // Closed before reading, so that buffered output is in the file.
  Log::closeFile();
  Log::setStderr(true);

  std::ifstream in(path, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), {}};
  const std::string line =
      "Team table line 1, column 1: strength \"5\\x00\\n\" is not a non-negative integer";
  EXPECT_EQ(written, "ERROR: " + line + "\nnext\n");
  EXPECT_TRUE(capture.contains(line));
}

}  // namespace
}  // namespace sh
