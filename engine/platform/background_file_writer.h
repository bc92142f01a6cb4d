#pragma once
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/platform/file_writer.h"

namespace sh {

// Writes on one thread of its own, files in the order they were first handed over. Destroying it
// finishes every write still waiting, so nothing handed over is lost on the way out.
class BackgroundFileWriter final : public FileWriter {
 public:
  BackgroundFileWriter();
  ~BackgroundFileWriter() override;
  BackgroundFileWriter(const BackgroundFileWriter&) = delete;
  BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

  void write(const std::string& path, std::string content, Done done) override;
  void flush() override;

 private:
  struct Job {
    std::string content;
    Done done;
  };

  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::string> order_;
  std::map<std::string, Job> waiting_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace sh
