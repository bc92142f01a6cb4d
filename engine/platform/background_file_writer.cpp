/*
 * Writes files on one thread of its own, in the order their paths were queued. write() leaves a
 * job in waiting_ and its path in order_, run() takes them out together, and the destructor
 * returns only after the queue is empty.
 */
#include "engine/platform/background_file_writer.h"

#include <utility>

#include "engine/platform/atomic_file.h"

namespace sh {

BackgroundFileWriter::BackgroundFileWriter() : thread_([this] { run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void BackgroundFileWriter::write(const std::string& path, std::string content, Done done) {
  {
    std::lock_guard lock(mutex_);
    auto [it, fresh] = waiting_.try_emplace(path);
    if (fresh) order_.push_back(path);
    // A newer write to a waiting path replaces its content and callback but keeps its place; the
    // replaced callback is not called.
    it->second = Job{std::move(content), std::move(done)};
  }
  wake_.notify_one();
}

void BackgroundFileWriter::flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return order_.empty() && !busy_; });
}

void BackgroundFileWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !order_.empty(); });
    if (order_.empty()) return;  // stopping, and nothing is left to write
    const std::string path = std::move(order_.front());
    order_.pop_front();
    auto node = waiting_.extract(path);
    Job job = std::move(node.mapped());
    busy_ = true;
    // Callers can queue more during the disk work. busy_ holds flush() back until done returns, so
    // done must not call flush() itself.
    lock.unlock();

    std::string error;
    const bool ok = writeFileAtomic(path, job.content, &error);
    if (job.done) job.done(ok, error);

    lock.lock();
    busy_ = false;
    if (order_.empty()) idle_.notify_all();
  }
}

}  // namespace sh
