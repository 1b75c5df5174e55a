/*
 * Wraps JNI calls so that a pending Java exception becomes a C++ one. FindClass and NewStringUTF
 * check after their call and leave the raising to CheckException, which itself uses FindClass to
 * read the throwable. It holds its handles in LocalJavaRef, so a throw midway releases them.
 */
#include "services/native/java/android_jni_safe.h"

#include "services/native/java/android_java_exception.h"

namespace bw {

namespace {

// The text of a string result, its reference released.
std::string takeString(const UAndroidJNISafe& jni, devices::JavaRef string) {
    // The text is copied into the return value before held is destroyed and the reference
    // released.
    const LocalJavaRef held(jni, string);
    return jni.jvm().GetStringUTFChars(string);
}

}  // namespace

void UAndroidJNISafe::CheckException() const {
    if (!jvm_.ExceptionCheck()) return;
    // The throwable is fetched before the clear, which would drop it; the clear precedes the
    // lookups because JNI permits few calls while an exception is pending.
    const LocalJavaRef throwable(*this, jvm_.ExceptionOccurred());
    jvm_.ExceptionClear();
    const LocalJavaRef throwableClass(*this, FindClass("java/lang/Throwable"));
    const LocalJavaRef logClass(*this, FindClass("android/util/Log"));
    const devices::JavaMethodId toString = jvm_.GetMethodID(throwableClass.get(), "toString", "()Ljava/lang/String;");
    // A failure while reading the exception is raised in place of the first one.
    CheckException();
    const devices::JavaMethodId getStackTraceString =
        jvm_.GetStaticMethodID(logClass.get(), "getStackTraceString", "(Ljava/lang/Throwable;)Ljava/lang/String;");
    CheckException();
    std::string message = takeString(*this, jvm_.CallObjectMethod(throwable.get(), toString));
    CheckException();
    std::string javaStackTrace =
        takeString(*this, jvm_.CallStaticObjectMethod(logClass.get(), getStackTraceString, throwable.get()));
    CheckException();
    throw UAndroidJavaException(message, std::move(javaStackTrace));
}

devices::JavaRef UAndroidJNISafe::FindClass(std::string_view name) const {
    const devices::JavaRef found = jvm_.FindClass(name);
    if (jvm_.ExceptionCheck()) {
        // CheckException throws here, so the handle has to be released beforehand.
        jvm_.DeleteLocalRef(found);
        CheckException();
    }
    return found;
}

devices::JavaRef UAndroidJNISafe::NewStringUTF(std::string_view text) const {
    const devices::JavaRef string = jvm_.NewStringUTF(text);
    if (jvm_.ExceptionCheck()) {
        jvm_.DeleteLocalRef(string);
        CheckException();
    }
    return string;
}

void UAndroidJNISafe::DeleteLocalRef(devices::JavaRef handle) const {
    if (handle) jvm_.DeleteLocalRef(handle);
}

void UAndroidJNISafe::DeleteGlobalRef(devices::JavaRef handle) const {
    if (handle) jvm_.DeleteGlobalRef(handle);
}

}  // namespace bw
