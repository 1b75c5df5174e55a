/*
 * Maps each method shape to its JNI signature and to a printable name for error texts.
 */
#include "services/native/java/java_method_signature.h"

namespace bw {

std::optional<std::string_view> UJavaMethodSignature::signature(Type type) {
    switch (type) {
        case Type::VoidString:
            return "(Ljava/lang/String;)V";
        case Type::Bool:
            return "()Z";
        case Type::StringString:
            return "(Ljava/lang/String;)Ljava/lang/String;";
    }
    // Reached for a value cast from outside the enum; UJavaStaticMethod::create then gives no
    // method.
    return std::nullopt;
}

std::string_view UJavaMethodSignature::name(Type type) {
    switch (type) {
        case Type::VoidString:
            return "VoidString";
        case Type::Bool:
            return "Bool";
        case Type::StringString:
            return "StringString";
    }
    return "?";
}

}  // namespace bw
