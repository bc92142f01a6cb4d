// Replaces the global operator new and delete of the benchmark program with ones that count, so a
// benchmark can report how many heap allocations a frame or a scene load makes.
#include "bench/alloc_counter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t tAllocations = 0;
thread_local bool tTracing = false;
thread_local bool tInTrace = false;

const bool kTraceWanted = std::getenv("SH_ALLOC_BACKTRACE") != nullptr;

void counted() {
  ++tAllocations;
  if (!tTracing || tInTrace) return;
  // backtrace() may allocate on its first call; the flag keeps that out of the trace.
  tInTrace = true;
  void* frames[32];
  const int n = backtrace(frames, 32);
  static const char kHead[] = "-- allocation --\n";
  (void)!write(STDERR_FILENO, kHead, sizeof kHead - 1);
  backtrace_symbols_fd(frames, n, STDERR_FILENO);
  tInTrace = false;
}

void* allocate(std::size_t size) {
  counted();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  counted();
  const auto a = static_cast<std::size_t>(align);
  // aligned_alloc wants the size to be a multiple of the alignment.
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

}  // namespace

namespace sh::bench {
std::uint64_t allocationCount() {
  return tAllocations;
}

void traceAllocations(bool on) {
  if (on && kTraceWanted) {
    // Load the unwinder now rather than inside the first traced allocation.
    tInTrace = true;
    void* frame[1];
    backtrace(frame, 1);
    tInTrace = false;
  }
  tTracing = on && kTraceWanted;
}
}  // namespace sh::bench

void* operator new(std::size_t size) {
  return allocate(size);
}
void* operator new[](std::size_t size) {
  return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  counted();
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  counted();
  return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) {
  return allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return allocateAligned(size, align);
}

void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
