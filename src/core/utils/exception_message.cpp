/*
 * Rethrows the exception being handled to learn its type; with none, throw calls std::terminate.
 */
#include "core/utils/exception_message.h"

#include <exception>

namespace bw {

std::string currentExceptionMessage() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace bw
