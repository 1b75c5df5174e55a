#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "services/native/java/java_static_method.h"

namespace bw {

// The static method handles by class path and method name, each looked up once for the process. The first lookup
// of a name fixes its shape. Main thread only.
class UJavaMethodStorage {
public:
    explicit UJavaMethodStorage(UJavaClasses& classes) : classes_(classes) {}

    // The cached handle; it lives as long as the storage. Throws std::runtime_error "Class not found: " + path when
    // the class has no handle, and "Method not found: " + path + "::" + name + "--" + the shape's name when it
    // lacks the method; a Java exception of the lookup arrives as UAndroidJavaException.
    const UJavaStaticMethod& getMethod(const std::string& className, const std::string& methodName,
                                       UJavaMethodSignature::Type type);

private:
    struct ClassMethods {
        UJavaClassPtr javaClass;
        std::unordered_map<std::string, std::optional<UJavaStaticMethod>> staticMethods;
    };

    ClassMethods& getClassMethods(const std::string& className);
    const std::optional<UJavaStaticMethod>& getStaticMethod(ClassMethods& methods, const std::string& methodName,
                                                            UJavaMethodSignature::Type type);

    UJavaClasses& classes_;
    // An entry without value: the class was not found.
    std::unordered_map<std::string, std::optional<ClassMethods>> classMethods_;
};

}  // namespace bw
