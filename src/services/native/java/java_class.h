#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "services/native/java/global_java_object_ref.h"

namespace bw {

// A looked-up Java class, held by a global reference so that its handle stays valid across calls.
class UJavaClass {
public:
    // Takes a global reference to the local class handle.
    UJavaClass(const UAndroidJNISafe& jni, std::string className, devices::JavaRef localClass);

    const std::string className;
    devices::JavaRef pointer() const { return m_jclass; }

private:
    UGlobalJavaObjectRef m_jclass;
};

using UJavaClassPtr = std::shared_ptr<const UJavaClass>;

// The Java classes by slash path, each looked up once for the process: a path that once had no class is never
// looked up again; a lookup that raised a Java exception caches nothing. Main thread only.
class UJavaClasses {
public:
    explicit UJavaClasses(const UAndroidJNISafe& jni) : jni_(jni) {}

    const UAndroidJNISafe& jni() const { return jni_; }
    // The cached class, or none; a Java exception of the lookup arrives as UAndroidJavaException.
    UJavaClassPtr getClass(const std::string& name);
    // The uncached lookup.
    UJavaClassPtr createClass(const std::string& name) const;

private:
    const UAndroidJNISafe& jni_;
    std::unordered_map<std::string, UJavaClassPtr> classes_;
};

}  // namespace bw
