#pragma once

#include "services/native/java/android_jni_safe.h"

namespace bw {

// Owns one JNI global reference, released once: by Dispose or when the owner goes.
class UGlobalJavaObjectRef {
public:
    // None for a null handle.
    UGlobalJavaObjectRef(const UAndroidJNISafe& jni, devices::JavaRef handle);
    ~UGlobalJavaObjectRef() { Dispose(); }
    UGlobalJavaObjectRef(const UGlobalJavaObjectRef&) = delete;
    UGlobalJavaObjectRef& operator=(const UGlobalJavaObjectRef&) = delete;

    void Dispose();
    operator devices::JavaRef() const { return m_jobject; }

private:
    const UAndroidJNISafe& jni_;
    bool m_disposed = false;
    devices::JavaRef m_jobject = 0;
};

}  // namespace bw
