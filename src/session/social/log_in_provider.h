#pragma once

namespace bw {

// The social provider asked for a log-in.
enum class LogInProvider { Any = 0, Facebook = 1, Apple = 2 };

}  // namespace bw
