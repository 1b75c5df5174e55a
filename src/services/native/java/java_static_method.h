#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/native/java/java_class.h"
#include "services/native/java/java_method_signature.h"

namespace bw {

// A callable static Java method. Each call operation needs the shape the method was looked up with, else it throws
// std::logic_error "Wrong signature" before calling anything; a Java exception of the method arrives as
// UAndroidJavaException, the argument's reference released all the same.
class UJavaStaticMethod {
public:
    UJavaStaticMethod(const UAndroidJNISafe& jni, devices::JavaMethodId methodId, UJavaClassPtr javaClass,
                      UJavaMethodSignature::Type type);

    // The method of that name and shape in the class; none when the class lacks it (no Java exception stays
    // pending) or the shape has no signature.
    static std::optional<UJavaStaticMethod> create(const UAndroidJNISafe& jni, UJavaClassPtr javaClass,
                                                   const std::string& methodName, UJavaMethodSignature::Type type);

    void callVoid(std::string_view argument) const;
    bool callBool() const;
    std::string callString(std::string_view argument) const;

    const devices::JavaMethodId methodId;
    const UJavaClassPtr javaClass;
    const UJavaMethodSignature::Type type;

private:
    void requireType(UJavaMethodSignature::Type needed) const;

    const UAndroidJNISafe& jni_;
};

}  // namespace bw
