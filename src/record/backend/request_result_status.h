/*
 * Lists the ways a backend call can end, with a function that names them for logs.
 */
#pragma once

#include <string_view>

namespace bw {

enum class RequestResultStatus {
    Unknown = 0,
    Success = 1,
    BackendFailed = 2,
    ConnectionTimeout = 3,
    NetworkFailed = 4,
    Exception = 5,
    WrongResponse = 6,
};

std::string_view requestResultStatusName(RequestResultStatus status);

}  // namespace bw
