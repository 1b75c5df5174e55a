/*
 * Finds Java classes and caches the outcome by name, a null pointer included, so a cache hit may
 * still return null.
 */
#include "services/native/java/java_class.h"

namespace bw {

UJavaClass::UJavaClass(const UAndroidJNISafe& jni, std::string name, devices::JavaRef localClass)
    : className(std::move(name)), m_jclass(jni, localClass) {}

UJavaClassPtr UJavaClasses::getClass(const std::string& name) {
    if (auto found = classes_.find(name); found != classes_.end()) return found->second;
    UJavaClassPtr created = createClass(name);
    classes_.emplace(name, created);
    return created;
}

UJavaClassPtr UJavaClasses::createClass(const std::string& name) const {
    // The local reference ends with this scope; UJavaClass has taken its own global one by then.
    const LocalJavaRef found(jni_, jni_.FindClass(name));
    if (!found.get()) return nullptr;
    return std::make_shared<const UJavaClass>(jni_, name, found.get());
}

}  // namespace bw
