#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace sh {
namespace {

struct LogState {
  std::mutex mutex;
  bool toStderr = true;
  std::FILE* file = nullptr;
  int captureDepth = 0;
  std::vector<LogLine> capture;
};

LogState& state() {
  static LogState s;
  return s;
}

void write(LogLevel level, std::string_view text) {
  LogState& s = state();
  // The ad SDK's start-up callback may log from another thread.
  std::lock_guard lock(s.mutex);
  const char* prefix = level == LogLevel::Error ? "ERROR: " : "";
  if (s.toStderr) std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
  if (s.file) {
    std::fprintf(s.file, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    std::fflush(s.file);
  }
  if (s.captureDepth > 0) s.capture.push_back({level, std::string(text)});
}

}  // namespace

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
  if (state().captureDepth++ == 0) state().capture.clear();
}

void Log::endCapture() {
  std::lock_guard lock(state().mutex);
  if (state().captureDepth > 0) --state().captureDepth;
}

std::vector<LogLine> Log::captured() {
  std::lock_guard lock(state().mutex);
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
