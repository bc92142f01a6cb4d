#include "engine/platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <mutex>

#include "engine/core/log.h"
#include "engine/platform/stored_data.h"

namespace sh {
namespace {

constexpr std::string_view kTempMark = ".tmp-";

struct FaultSeam {
  std::atomic<bool> armed{false};
  std::mutex mutex;
  WriteFault fault;
};
FaultSeam& seam() {
  static FaultSeam s;
  return s;
}

// 0, or the errno a test wants this step to fail with.
int injectedFault(WriteStep step, const std::string& file) {
  FaultSeam& s = seam();
  if (!s.armed.load(std::memory_order_acquire)) return 0;
  WriteFault fault;
  {
    std::lock_guard lock(s.mutex);
    fault = s.fault;
  }
  return fault ? fault(step, file) : 0;
}

// Runs `call` unless the seam fails the step first; the result and errno look as if the call failed.
template <class F>
auto guarded(WriteStep step, const std::string& file, F&& call) -> decltype(call()) {
  if (const int err = injectedFault(step, file)) {
    errno = err;
    return -1;
  }
  return call();
}

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

std::string errnoText(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
}

std::string directoryOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool writeAll(int fd, const std::string& file, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = guarded(WriteStep::Write, file, [&] { return ::write(fd, data, size); });
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Without this the rename itself may be lost on power failure. Some file systems cannot sync a
// directory; the new content is in place by then, so that is not reported as a failed write.
void syncDirectory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    Log::error(errnoText("Cannot open directory", dir, errno) + " to sync it");
    return;
  }
  if (guarded(WriteStep::SyncDirectory, dir, [&] { return ::fsync(fd); }) != 0 && errno != EINVAL &&
      errno != ENOTSUP) {
    Log::error(errnoText("Cannot sync directory", dir, errno));
  }
  ::close(fd);
}

bool pathTaken(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// A fresh temporary file beside `path`, opened for writing, or -1 with errno set. A name can be taken
// by a file an earlier process with the same id left behind, so a taken name moves on to the next.
int createTempFile(const std::string& path, std::string& tmp) {
  static std::atomic<unsigned> counter{0};
  const std::string prefix = path + std::string(kTempMark) + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 1000; ++attempt) {
    tmp = prefix + std::to_string(counter.fetch_add(1));
    const int fd = guarded(WriteStep::Open, tmp, [&] {
      return ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    });
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The process id in a name of ours ("<file>.tmp-<pid>-<n>"), or 0 for any other name.
long tempFileOwner(std::string_view name) {
  const size_t mark = name.rfind(kTempMark);
  if (mark == std::string_view::npos || mark == 0) return 0;
  const std::string_view rest = name.substr(mark + kTempMark.size());
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos) return 0;
  const std::string_view pid = rest.substr(0, dash);
  const std::string_view n = rest.substr(dash + 1);
  auto allDigits = [](std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!allDigits(pid) || !allDigits(n)) return 0;
  long value = 0;
  const auto [end, ec] = std::from_chars(pid.data(), pid.data() + pid.size(), value);
  if (ec != std::errc() || end != pid.data() + pid.size() || value <= 0 || value > INT_MAX) return 0;
  return value;
}

bool processRunning(long pid) {
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

bool writeFileAtomic(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
  std::string tmp;
  const int fd = createTempFile(path, tmp);
  if (fd < 0) {
    setError(error, errnoText("Cannot create", tmp, errno));
    return false;
  }
  auto fail = [&](const std::string& what, int err) {
    setError(error, errnoText(what, tmp, err));
    ::unlink(tmp.c_str());
    return false;
  };
  if (!writeAll(fd, tmp, bytes.data(), bytes.size())) {
    const int err = errno;
    ::close(fd);
    return fail("Cannot write", err);
  }
  if (guarded(WriteStep::Sync, tmp, [&] { return ::fsync(fd); }) != 0) {
    const int err = errno;
    ::close(fd);
    return fail("Cannot sync", err);
  }
  if (::close(fd) != 0) return fail("Cannot close", errno);
  if (guarded(WriteStep::Rename, path, [&] { return ::rename(tmp.c_str(), path.c_str()); }) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    setError(error, "Cannot rename " + tmp + " to " + path + ": " + std::strerror(err));
    return false;
  }
  syncDirectory(directoryOf(path));
  storedDataChanged();
  return true;
}

bool writeFileAtomic(const std::string& path, std::string_view text, std::string* error) {
  return writeFileAtomic(
      path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), error);
}

std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path, std::string* error,
                                                  size_t maxBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    setError(error, errnoText("Cannot open", path, errno));
    return std::nullopt;
  }
  auto tooLarge = [&] {
    setError(error, path + " is larger than " + std::to_string(maxBytes) + " bytes");
    ::close(fd);
    return std::nullopt;
  };
  // Refused before reading, so an oversized file costs no time; the read below still stops at the
  // limit should the file grow meanwhile.
  struct stat st;
  if (::fstat(fd, &st) == 0 && static_cast<uint64_t>(st.st_size) > maxBytes) return tooLarge();
  std::vector<uint8_t> bytes;
  uint8_t buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      setError(error, errnoText("Cannot read", path, errno));
      ::close(fd);
      return std::nullopt;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
    if (bytes.size() > maxBytes) return tooLarge();
  }
  ::close(fd);
  return bytes;
}

bool fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

bool removeFile(const std::string& path) {
  if (::unlink(path.c_str()) == 0) {
    storedDataChanged();
    return true;
  }
  return errno == ENOENT;
}

std::string copyPathOf(const std::string& path) {
  return path + ".copy";
}

std::string quarantineFile(const std::string& path) {
  for (int n = 0; n < 10000; ++n) {
    const std::string kept = path + (n == 0 ? ".damaged" : ".damaged-" + std::to_string(n));
    // A hard link never replaces an existing name, so an earlier kept copy cannot be lost even if
    // it appears between our check and the move.
    if (::link(path.c_str(), kept.c_str()) == 0) {
      if (::unlink(path.c_str()) == 0) {
        storedDataChanged();
        return kept;
      }
      const int err = errno;
      ::unlink(kept.c_str());
      Log::error(errnoText("Cannot move damaged file", path, err));
      return "";
    }
    const int err = errno;
    if (err == EEXIST) continue;
    const bool noHardLinks = err == EPERM || err == ENOTSUP || err == EMLINK || err == EXDEV;
    if (!noHardLinks) {
      Log::error(errnoText("Cannot move damaged file", path, err));
      return "";
    }
    if (pathTaken(kept)) continue;
    if (::rename(path.c_str(), kept.c_str()) == 0) {
      storedDataChanged();
      return kept;
    }
    Log::error(errnoText("Cannot move damaged file", path, errno));
    return "";
  }
  Log::error("Cannot move damaged file " + path + ": too many kept copies beside it");
  return "";
}

int removeStaleTempFiles(const std::string& dir) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(d)) {
    const long pid = tempFileOwner(entry->d_name);
    if (pid == 0 || (pid != ::getpid() && processRunning(pid))) continue;
    const std::string file = dir + "/" + entry->d_name;
    struct stat st;
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::unlink(file.c_str()) == 0)
      ++removed;
    else
      Log::error(errnoText("Cannot remove", file, errno));
  }
  ::closedir(d);
  return removed;
}

void setWriteFault(WriteFault fault) {
  FaultSeam& s = seam();
  std::lock_guard lock(s.mutex);
  s.armed.store(static_cast<bool>(fault), std::memory_order_release);
  s.fault = std::move(fault);
}

}  // namespace sh
