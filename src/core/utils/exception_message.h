#pragma once

#include <string>

namespace bw {

// The message of the exception being handled; call only inside a catch block.
std::string currentExceptionMessage();

}  // namespace bw
