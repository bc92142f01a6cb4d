#pragma once
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/coroutine.h"

namespace sh {

// What a suspended timed sequence waits for.
struct Wait {
  enum class Kind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };
  Kind kind = Kind::None;
  double until = 0.0;   // absolute time for the second waits
  long long frame = 0;  // frame in which a next-frame wait was made
  std::function<bool()> condition;
};

// A timed sequence: a C++20 coroutine owned by a component. Start it with
// Component::startRoutine; it runs at once up to its first wait.
class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::shared_ptr<bool> finished = std::make_shared<bool>(false);
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      *finished = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      destroy();
      handle_ = o.handle_;
      o.handle_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { destroy(); }

  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine inside another starts it under the same owner and resumes the
  // outer one once the inner has finished.
  bool await_ready() const noexcept { return false; }
  void await_suspend(Handle outer);
  void await_resume() const noexcept {}

 private:
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Identifies a started routine so that it can be stopped.
struct RoutineId {
  unsigned long long value = 0;
  explicit operator bool() const { return value != 0; }
};

namespace wait {

struct Awaiter {
  Wait w;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(w); }
  void await_resume() const noexcept {}
};

/// Waits in scaled game time; stands still while the time scale is 0.
Awaiter seconds(double s);
/// Waits in real time; runs on while the game is paused.
Awaiter realSeconds(double s);
Awaiter nextFrame();
Awaiter endOfFrame();
Awaiter until(std::function<bool()> condition);

}  // namespace wait
}  // namespace sh
