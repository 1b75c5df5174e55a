/*
 * Looks up a static Java method and calls it through an operation typed by its shape. Each
 * operation checks the shape, makes the argument string if it takes one, calls, and lets
 * CheckException raise what Java left pending. The handle shares ownership of its class, so the
 * class's global reference lives at least as long.
 */
#include "services/native/java/java_static_method.h"

#include <stdexcept>

namespace bw {

UJavaStaticMethod::UJavaStaticMethod(const UAndroidJNISafe& jni, devices::JavaMethodId id, UJavaClassPtr owner,
                                     UJavaMethodSignature::Type shape)
    : methodId(id), javaClass(std::move(owner)), type(shape), jni_(jni) {}

std::optional<UJavaStaticMethod> UJavaStaticMethod::create(const UAndroidJNISafe& jni, UJavaClassPtr javaClass,
                                                           const std::string& methodName,
                                                           UJavaMethodSignature::Type type) {
    const std::optional<std::string_view> signature = UJavaMethodSignature::signature(type);
    if (!signature || !javaClass) return std::nullopt;
    devices::SimulatedJvm& jvm = jni.jvm();
    const devices::JavaMethodId id = jvm.GetStaticMethodID(javaClass->pointer(), methodName, *signature);
    if (id == 0) {
        // JNI reports a missing method as a null id with a pending NoSuchMethodError; clearing it
        // keeps later JNI calls unaffected and makes this an ordinary miss.
        jvm.ExceptionClear();
        return std::nullopt;
    }
    return UJavaStaticMethod(jni, id, std::move(javaClass), type);
}

void UJavaStaticMethod::requireType(UJavaMethodSignature::Type needed) const {
    if (type != needed) throw std::logic_error("Wrong signature");
}

void UJavaStaticMethod::callVoid(std::string_view argument) const {
    requireType(UJavaMethodSignature::Type::VoidString);
    {
        // The inner scope releases the argument before CheckException makes its own JNI calls.
        const LocalJavaRef string(jni_, jni_.NewStringUTF(argument));
        jni_.jvm().CallStaticVoidMethod(javaClass->pointer(), methodId, string.get());
    }
    jni_.CheckException();
}

bool UJavaStaticMethod::callBool() const {
    requireType(UJavaMethodSignature::Type::Bool);
    const bool result = jni_.jvm().CallStaticBooleanMethod(javaClass->pointer(), methodId);
    // With an exception pending the result has no meaning, so the check comes before the return.
    jni_.CheckException();
    return result;
}

std::string UJavaStaticMethod::callString(std::string_view argument) const {
    requireType(UJavaMethodSignature::Type::StringString);
    devices::JavaRef result = 0;
    {
        const LocalJavaRef string(jni_, jni_.NewStringUTF(argument));
        result = jni_.jvm().CallStaticObjectMethod(javaClass->pointer(), methodId, string.get());
    }
    // Held before the check so that a throw still releases the result; the text is read after it,
    // once no exception is pending.
    const LocalJavaRef held(jni_, result);
    jni_.CheckException();
    return jni_.jvm().GetStringUTFChars(result);
}

}  // namespace bw
