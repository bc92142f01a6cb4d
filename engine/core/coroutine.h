#pragma once
// The browser build's libc++ (13) has the coroutine types only under std::experimental. Clang warns
// where a coroutine is written, not where the header is included, so the warning is switched off
// here for the rest of the file that includes this; nowhere else.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#include <experimental/coroutine>
namespace std {
using experimental::coroutine_handle;
using experimental::noop_coroutine;
using experimental::suspend_always;
using experimental::suspend_never;
}  // namespace std
#endif
