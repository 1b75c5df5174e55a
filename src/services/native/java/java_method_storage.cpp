/*
 * Resolves a class path and method name to a cached handle in two levels, the class entry first
 * and then the method within it. Misses are stored as empty optionals, so getMethod throws for
 * them again without another JNI lookup.
 */
#include "services/native/java/java_method_storage.h"

#include <stdexcept>

namespace bw {

UJavaMethodStorage::ClassMethods& UJavaMethodStorage::getClassMethods(const std::string& className) {
    auto found = classMethods_.find(className);
    if (found == classMethods_.end()) {
        std::optional<ClassMethods> methods;
        if (UJavaClassPtr javaClass = classes_.getClass(className)) methods = ClassMethods{std::move(javaClass), {}};
        found = classMethods_.emplace(className, std::move(methods)).first;
    }
    if (!found->second) throw std::runtime_error("Class not found: " + className);
    return *found->second;
}

const std::optional<UJavaStaticMethod>& UJavaMethodStorage::getStaticMethod(ClassMethods& methods,
                                                                            const std::string& methodName,
                                                                            UJavaMethodSignature::Type type) {
    // The key is the name alone: asking again with another type returns the first result, and a
    // handle of the wrong shape then fails in requireType.
    auto found = methods.staticMethods.find(methodName);
    if (found == methods.staticMethods.end())
        found = methods.staticMethods
                    .emplace(methodName, UJavaStaticMethod::create(classes_.jni(), methods.javaClass, methodName, type))
                    .first;
    return found->second;
}

const UJavaStaticMethod& UJavaMethodStorage::getMethod(const std::string& className, const std::string& methodName,
                                                       UJavaMethodSignature::Type type) {
    const std::optional<UJavaStaticMethod>& method = getStaticMethod(getClassMethods(className), methodName, type);
    if (!method)
        throw std::runtime_error("Method not found: " + className + "::" + methodName + "--" +
                                 std::string(UJavaMethodSignature::name(type)));
    // References to unordered_map elements survive rehashing and no entry is erased here, so a
    // caller may keep the address, as AnrCheck does.
    return *method;
}

}  // namespace bw
