#pragma once

#include <stdexcept>
#include <string>

namespace bw {

// A Java exception that reached the game: its text (the throwable's toString) and the Java stack trace.
class UAndroidJavaException : public std::runtime_error {
public:
    UAndroidJavaException(const std::string& message, std::string javaStackTrace);

    const std::string& mJavaStackTrace() const { return javaStackTrace_; }
    // The Java stack trace, then where the game raised it.
    std::string stackTrace() const;

private:
    std::string javaStackTrace_;
};

}  // namespace bw
