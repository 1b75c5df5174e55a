/*
 * Takes a global reference of its own, leaving the passed handle to the caller; the flag makes a
 * second Dispose, such as the destructor's, do nothing.
 */
#include "services/native/java/global_java_object_ref.h"

namespace bw {

UGlobalJavaObjectRef::UGlobalJavaObjectRef(const UAndroidJNISafe& jni, devices::JavaRef handle)
    : jni_(jni), m_jobject(handle ? jni.jvm().NewGlobalRef(handle) : 0) {}

void UGlobalJavaObjectRef::Dispose() {
    if (m_disposed) return;
    m_disposed = true;
    jni_.DeleteGlobalRef(m_jobject);
    m_jobject = 0;
}

}  // namespace bw
