#pragma once

#include <stdexcept>

namespace bw::async {

// Thrown into an awaiter whose operation was canceled (by a token, or by the scheduler shutting down).
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

}  // namespace bw::async
