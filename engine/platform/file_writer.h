#pragma once
#include <functional>
#include <memory>
#include <string>

namespace sh {

// Puts whole files on disk with writeFileAtomic. The game hands a file over and goes on with its frame;
// where the platform has threads the write happens on a thread of its own, so no frame waits for the
// disk. Only the newest content handed over for a file counts: one still waiting when a newer one
// arrives is dropped, never written after it.
class FileWriter {
 public:
  /// Runs once the write is over (on the writer's thread); `error` says why when `ok` is false.
  using Done = std::function<void(bool ok, const std::string& error)>;

  virtual ~FileWriter() = default;
  /// `done` of a content that is dropped for a newer one never runs.
  virtual void write(const std::string& path, std::string content, Done done) = 0;
  /// Returns once everything handed over so far is on disk or has failed.
  virtual void flush() = 0;
};

// Writes at once, on the caller's thread: for builds without threads, and for tests and tools.
class SyncFileWriter final : public FileWriter {
 public:
  void write(const std::string& path, std::string content, Done done) override;
  void flush() override {}
};

/// The writer for this build: a background thread where there are threads, else writes at once.
std::shared_ptr<FileWriter> makeFileWriter();

}  // namespace sh
