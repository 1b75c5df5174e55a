/*
 * Keeps the throwable's text as what() and appends one fixed frame line to the Java trace, so both
 * sides show in one stack.
 */
#include "services/native/java/android_java_exception.h"

namespace bw {

UAndroidJavaException::UAndroidJavaException(const std::string& message, std::string javaStackTrace)
    : std::runtime_error(message), javaStackTrace_(std::move(javaStackTrace)) {}

std::string UAndroidJavaException::stackTrace() const {
    return javaStackTrace_ + "\n\tat bw::UAndroidJNISafe::CheckException (raised in the game)";
}

}  // namespace bw
