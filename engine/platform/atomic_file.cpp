#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace sh {
namespace {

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

bool writeAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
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
  if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
    Log::error(errnoText("Cannot sync directory", dir, errno));
  }
  ::close(fd);
}

bool pathTaken(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

bool writeFileAtomic(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
  static std::atomic<unsigned> counter{0};
  const std::string tmp =
      path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));

  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    setError(error, errnoText("Cannot create", tmp, errno));
    return false;
  }
  auto fail = [&](const std::string& what, int err) {
    setError(error, errnoText(what, tmp, err));
    ::unlink(tmp.c_str());
    return false;
  };
  if (!writeAll(fd, bytes.data(), bytes.size())) {
    const int err = errno;
    ::close(fd);
    return fail("Cannot write", err);
  }
  if (::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    return fail("Cannot sync", err);
  }
  if (::close(fd) != 0) return fail("Cannot close", errno);
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    setError(error, "Cannot rename " + tmp + " to " + path + ": " + std::strerror(err));
    return false;
  }
  syncDirectory(directoryOf(path));
  return true;
}

bool writeFileAtomic(const std::string& path, std::string_view text, std::string* error) {
  return writeFileAtomic(
      path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), error);
}

std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    setError(error, errnoText("Cannot open", path, errno));
    return std::nullopt;
  }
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
  }
  ::close(fd);
  return bytes;
}

bool fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

bool removeFile(const std::string& path) {
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::string quarantineFile(const std::string& path) {
  for (int n = 0; n < 10000; ++n) {
    const std::string kept = path + (n == 0 ? ".damaged" : ".damaged-" + std::to_string(n));
    // A hard link never replaces an existing name, so an earlier kept copy cannot be lost even if
    // it appears between our check and the move.
    if (::link(path.c_str(), kept.c_str()) == 0) {
      if (::unlink(path.c_str()) == 0) return kept;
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
    if (::rename(path.c_str(), kept.c_str()) == 0) return kept;
    Log::error(errnoText("Cannot move damaged file", path, errno));
    return "";
  }
  Log::error("Cannot move damaged file " + path + ": too many kept copies beside it");
  return "";
}

}  // namespace sh
