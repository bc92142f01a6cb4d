/*
 * Turns each message into one escaped line and sends it to stderr, an open file and a running
 * capture. All sinks share one mutex-guarded state, so lines from different threads do not mix.
 * Text is escaped before the lock is taken, and plain ASCII skips that step. Captures nest by a
 * depth count and share a single buffer, which stays readable after the last one ends.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace sh {
namespace {

struct LogState {
  // Guards every field below. It is not recursive, so nothing may log while holding it.
  std::mutex mutex;
  bool toStderr = true;
  std::FILE* file = nullptr;
  int captureDepth = 0;
  std::vector<LogLine> capture;
  std::string line;
};

// Built on first use, so even code running during static initialization can log.
LogState& state() {
  static LogState s;
  return s;
}

// Length of the well-formed UTF-8 sequence of two or more bytes at text[i], or 0.
size_t utf8SequenceAt(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte; overlongs and surrogates excluded
  // C0 and C1 are left out because they could only start overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    // F4 90 80 80 would be U+110000, just past the last code point, U+10FFFF.
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is malformed; returning here also keeps the reads
  // below in bounds.
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  // C1 controls (U+0080..U+009F) act on terminals like ESC does.
  if (lead == 0xC2 && byte(i + 1) <= 0x9F) return 0;
  return length;
}

// True when every byte lies in 0x20 to 0x7E. Valid UTF-8 fails this too and takes the slower path,
// though it may come out unchanged.
bool plain(std::string_view text) {
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b >= 0x7F) return false;
  }
  return true;
}

void appendEscaped(std::string& out, unsigned char b) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (b) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      // The two nibbles become two digits: 0x1B gives 1 and b, so \x1b.
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
  }
}

void write(LogLevel level, std::string_view raw) {
  std::string escaped;
  // The view may point into escaped, which therefore has to live until the last sink is done.
  const std::string_view text = plain(raw) ? raw : std::string_view(escaped = escapeForLog(raw));
  LogState& s = state();
  // The ad SDK's start-up callback may log from another thread.
  std::lock_guard lock(s.mutex);
  // The line buffer keeps its storage, so a line logged mid-frame allocates nothing.
  std::string& line = s.line;
  line.clear();
  if (level == LogLevel::Error) line += "ERROR: ";
  line += text;
  line += '\n';
  if (s.toStderr) std::fwrite(line.data(), 1, line.size(), stderr);
  if (s.file) {
    std::fwrite(line.data(), 1, line.size(), s.file);
    // Without the flush, lines still in the stdio buffer would be lost in a crash.
    std::fflush(s.file);
  }
  // Captured text has neither prefix nor newline, so tests compare against the message alone.
  if (s.captureDepth > 0) s.capture.push_back({level, std::string(text)});
}

}  // namespace

std::string escapeForLog(std::string_view text) {
  if (plain(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b >= 0x20 && b < 0x7F) {
      out += text[i++];
    } else if (const size_t n = b >= 0x80 ? utf8SequenceAt(text, i) : 0) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      // Only one byte is given up before scanning resumes: C3 followed by 41 becomes \xc3 and then
      // A.
      appendEscaped(out, b);
      ++i;
    }
  }
  return out;
}

void Log::info(std::string_view text) {
  write(LogLevel::Info, text);
}
void Log::error(std::string_view text) {
  write(LogLevel::Error, text);
}

void Log::setStderr(bool enabled) {
  std::lock_guard lock(state().mutex);
  state().toStderr = enabled;
}

bool Log::openFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) {
    // Must run before the lock below, since error() takes the same mutex. A file opened earlier
    // stays in use.
    error("Cannot open log file " + path + "; logging to stderr only");
    return false;
  }
  std::lock_guard lock(state().mutex);
  if (state().file) std::fclose(state().file);
  state().file = f;
  return true;
}

void Log::closeFile() {
  std::lock_guard lock(state().mutex);
  if (state().file) std::fclose(state().file);
  state().file = nullptr;
}

void Log::beginCapture() {
  std::lock_guard lock(state().mutex);
  // Only the outermost capture clears the buffer, so a nested one also sees the lines logged
  // before it began.
  if (state().captureDepth++ == 0) state().capture.clear();
}

void Log::endCapture() {
  std::lock_guard lock(state().mutex);
  if (state().captureDepth > 0) --state().captureDepth;
}

std::vector<LogLine> Log::captured() {
  std::lock_guard lock(state().mutex);
  // Copied under the lock, so the caller can read it while other threads log.
  return state().capture;
}

LogCapture::LogCapture() {
  Log::beginCapture();
}
LogCapture::~LogCapture() {
  Log::endCapture();
}

int LogCapture::count(std::string_view text) const {
  int n = 0;
  for (const LogLine& line : lines()) n += line.text == text ? 1 : 0;
  return n;
}

int LogCapture::errors() const {
  int n = 0;
  for (const LogLine& line : lines()) n += line.level == LogLevel::Error ? 1 : 0;
  return n;
}

std::string LogCapture::joined() const {
  std::string out;
  for (const LogLine& line : lines()) {
    out += line.text;
    out += '\n';
  }
  return out;
}

}  // namespace sh
