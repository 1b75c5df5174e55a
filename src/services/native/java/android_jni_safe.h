#pragma once

#include <string_view>

#include "platform/devices/plugins/simulated_jvm.h"

namespace bw {

// The JNI calls the bridge makes, each followed by a check that turns a pending Java exception into a
// UAndroidJavaException. Main thread only.
class UAndroidJNISafe {
public:
    explicit UAndroidJNISafe(devices::SimulatedJvm& jvm) : jvm_(jvm) {}

    devices::SimulatedJvm& jvm() const { return jvm_; }

    // Clears a pending Java exception and raises it as a UAndroidJavaException with its text and Java stack trace;
    // nothing when none is pending. Every reference it takes is released, also when reading the exception fails.
    void CheckException() const;
    devices::JavaRef FindClass(std::string_view name) const;
    devices::JavaRef NewStringUTF(std::string_view text) const;
    // A null handle is ignored.
    void DeleteLocalRef(devices::JavaRef handle) const;
    void DeleteGlobalRef(devices::JavaRef handle) const;

private:
    devices::SimulatedJvm& jvm_;
};

// Releases a local reference when it leaves scope.
class LocalJavaRef {
public:
    LocalJavaRef(const UAndroidJNISafe& jni, devices::JavaRef handle) : jni_(jni), handle_(handle) {}
    ~LocalJavaRef() { jni_.DeleteLocalRef(handle_); }
    LocalJavaRef(const LocalJavaRef&) = delete;
    LocalJavaRef& operator=(const LocalJavaRef&) = delete;

    devices::JavaRef get() const { return handle_; }

private:
    const UAndroidJNISafe& jni_;
    devices::JavaRef handle_;
};

}  // namespace bw
