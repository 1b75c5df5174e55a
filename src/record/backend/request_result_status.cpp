/*
 * Maps each status to its enumerator's name for the log. The switch has no default, which lets
 * compilers warn when a new enumerator lacks a case.
 */
#include "record/backend/request_result_status.h"

namespace bw {

std::string_view requestResultStatusName(RequestResultStatus status) {
    switch (status) {
        case RequestResultStatus::Unknown:
            return "Unknown";
        case RequestResultStatus::Success:
            return "Success";
        case RequestResultStatus::BackendFailed:
            return "BackendFailed";
        case RequestResultStatus::ConnectionTimeout:
            return "ConnectionTimeout";
        case RequestResultStatus::NetworkFailed:
            return "NetworkFailed";
        case RequestResultStatus::Exception:
            return "Exception";
        case RequestResultStatus::WrongResponse:
            return "WrongResponse";
    }
    // Reached only by a value outside the enumerators, such as a cast from 9.
    return "Unknown";
}

}  // namespace bw
