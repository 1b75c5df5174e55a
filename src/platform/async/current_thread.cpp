/*
 * Reads the calling thread's id anew on every call, caching nothing.
 */
#include "platform/async/current_thread.h"

namespace bw::async {

std::thread::id currentThread() {
    return std::this_thread::get_id();
}

}  // namespace bw::async
