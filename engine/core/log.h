#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace sh {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The platform log: plain text lines to stderr, an optional file and, in tests, a capture.
// Info lines are written as given; error lines carry an "ERROR: " prefix on the text sinks.
// Lines often quote outside input (a team table field, a file's class name), so every sink gets the
// text through escapeForLog: the whole line shows, and it can never break into lines of its own.
class Log {
 public:
  static void info(std::string_view text);
  static void error(std::string_view text);

  static void setStderr(bool enabled);
  /// Returns false (and keeps logging elsewhere) when the file cannot be opened.
  static bool openFile(const std::string& path);
  static void closeFile();

  static void beginCapture();
  static void endCapture();
  static std::vector<LogLine> captured();
};

/// Control bytes, NUL and bytes that are not part of valid UTF-8 become \xNN (\n, \r and \t by name);
/// everything else, UTF-8 text included, is kept as it is.
std::string escapeForLog(std::string_view text);

// Captures every line logged during its lifetime; tests read it back.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> lines() const { return Log::captured(); }
  /// Number of lines whose text equals `text` exactly.
  int count(std::string_view text) const;
  bool contains(std::string_view text) const { return count(text) > 0; }
  /// Number of error-level lines.
  int errors() const;
  /// Texts of all lines in order, joined by '\n'.
  std::string joined() const;
};

}  // namespace sh
