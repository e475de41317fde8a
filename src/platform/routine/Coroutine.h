// The C++20 coroutine library under its standard names. The browser build's
// C++ library (libc++ 13) has it only as <experimental/coroutine>; clang 14
// accepts that in C++20 once the names are also found in std.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
