#pragma once

#include <optional>
#include <string_view>

namespace bw {

// The three shapes of the plug-ins' static Java methods and their JNI signatures.
class UJavaMethodSignature {
public:
    enum class Type { VoidString = 0, Bool = 1, StringString = 2 };

    // The JNI signature of the shape; none for a value outside the table.
    static std::optional<std::string_view> signature(Type type);
    // "VoidString", "Bool", "StringString"; the number for a value outside the table.
    static std::string_view name(Type type);
};

}  // namespace bw
