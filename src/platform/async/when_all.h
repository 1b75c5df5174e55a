#pragma once

#include "platform/async/task.h"

#include <concepts>
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

namespace bw::async {

// Completes when every task has completed, with their results in the order given. When any failed, the
// first failure in that order is rethrown, after all have ended.
template <typename T>
requires(!std::is_void_v<T>) Task<std::vector<T>> whenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr firstFailure;
    for (auto& task : tasks) {
        try {
            T value = co_await task;
            results.push_back(std::move(value));
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
    co_return results;
}

Task<> whenAll(std::vector<Task<>> tasks);

template <typename... Tasks>
requires(sizeof...(Tasks) > 0 && (std::same_as<Tasks, Task<>> && ...)) Task<> whenAll(Tasks... tasks) {
    std::vector<Task<>> list{std::move(tasks)...};
    return whenAll(std::move(list));
}

}  // namespace bw::async
