/*
 * Gives each request outcome a fixed name made of the enumerator's own spelling.
 */
#include "platform/net/http_types.h"

namespace bw::net {

std::string_view httpOutcomeName(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Completed:
            return "Completed";
        case HttpOutcome::ConnectionError:
            return "ConnectionError";
        case HttpOutcome::HttpError:
            return "HttpError";
        case HttpOutcome::DataProcessingError:
            return "DataProcessingError";
        case HttpOutcome::TimedOut:
            return "TimedOut";
        case HttpOutcome::Canceled:
            return "Canceled";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

}  // namespace bw::net
