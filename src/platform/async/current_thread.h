#pragma once

#include <thread>

namespace bw::async {

// The calling thread's id. An out-of-line call: clang may keep std::this_thread::get_id()'s answer across a
// coroutine's suspension, after which the coroutine can run on another thread.
std::thread::id currentThread();

}  // namespace bw::async
