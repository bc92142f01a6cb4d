/*
 * Carries out writes on the caller's thread and picks the writer that suits the build, falling
 * back to that one only for a browser build without threads.
 */
#include "engine/platform/file_writer.h"

#include "engine/platform/atomic_file.h"
#include "engine/platform/background_file_writer.h"

namespace sh {

void SyncFileWriter::write(const std::string& path, std::string content, Done done) {
  std::string error;
  const bool ok = writeFileAtomic(path, content, &error);
  // An empty done is allowed; otherwise it runs before write() returns.
  if (done) done(ok, error);
}

std::shared_ptr<FileWriter> makeFileWriter() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return std::make_shared<SyncFileWriter>();
#else
  return std::make_shared<BackgroundFileWriter>();
#endif
}

}  // namespace sh
