#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace bw::devices {

// A local or global reference to a Java object; 0 is null.
using JavaRef = std::uint64_t;
// A method id; 0 is none.
using JavaMethodId = std::uint64_t;

// A Java exception: its class in dot form ("java.lang.IllegalStateException") and its message.
struct JavaThrowable {
    std::string className;
    std::string message;
};

// What a simulated static method answers: nothing, a boolean or a text.
using JavaValue = std::variant<std::monostate, bool, std::string>;
// The body of a simulated static method. It gets the text of its one argument, when its signature takes one (a
// throwable argument reads as its stack trace); throwing a JavaThrowable leaves that exception pending.
using JavaStaticBody = std::function<JavaValue(const std::optional<std::string>& argument)>;

// The Java virtual machine of a phone, as far as the native plug-ins' static methods need one: classes by slash
// path, static methods by name and JNI signature, text objects, local and global references (counted), and one
// pending exception. The JNI functions keep their JNI names and meaning: a missing method id leaves
// NoSuchMethodError pending, a call with an exception pending is refused. "java/lang/Throwable" (its instance
// method toString) and "android/util/Log" (getStackTraceString) are always there. Main thread only.
class SimulatedJvm {
public:
    SimulatedJvm();
    SimulatedJvm(const SimulatedJvm&) = delete;
    SimulatedJvm& operator=(const SimulatedJvm&) = delete;

    // The class exists from now on (a class defined again keeps its methods).
    void defineClass(const std::string& path);
    // The class's lookup raises the exception (a failing static initialiser) instead of finding it.
    void failClassLookup(const std::string& path, JavaThrowable throwable);
    void removeClass(std::string_view path);
    // Defines the class when needed; replaces a method of the same name and signature.
    void defineStaticMethod(const std::string& path, const std::string& name, const std::string& signature,
                            JavaStaticBody body);

    JavaRef FindClass(std::string_view path);
    JavaMethodId GetStaticMethodID(JavaRef javaClass, std::string_view name, std::string_view signature);
    JavaMethodId GetMethodID(JavaRef javaClass, std::string_view name, std::string_view signature);
    void CallStaticVoidMethod(JavaRef javaClass, JavaMethodId method, JavaRef argument);
    bool CallStaticBooleanMethod(JavaRef javaClass, JavaMethodId method);
    JavaRef CallStaticObjectMethod(JavaRef javaClass, JavaMethodId method, JavaRef argument);
    JavaRef CallObjectMethod(JavaRef object, JavaMethodId method);
    JavaRef NewStringUTF(std::string_view text);
    std::string GetStringUTFChars(JavaRef string) const;
    JavaRef NewGlobalRef(JavaRef object);
    void DeleteLocalRef(JavaRef ref);
    void DeleteGlobalRef(JavaRef ref);
    bool ExceptionCheck() const { return pending_ != nullptr; }
    // A new local reference to the pending exception; 0 when none is pending.
    JavaRef ExceptionOccurred();
    void ExceptionClear() { pending_.reset(); }

    std::size_t localReferences() const;
    std::size_t globalReferences() const;

private:
    enum class Kind { Class, String, Throwable };
    struct JavaObject {
        Kind kind;
        // The class path, the string, or the throwable's toString.
        std::string text;
        std::string stackTrace;
    };
    using ObjectPtr = std::shared_ptr<const JavaObject>;
    struct Reference {
        ObjectPtr object;
        bool global = false;
    };
    using BodyPtr = std::shared_ptr<const JavaStaticBody>;
    struct ClassEntry {
        ObjectPtr object;
        // By name and signature.
        std::map<std::pair<std::string, std::string>, BodyPtr> statics;
        std::optional<JavaThrowable> lookupFailure;
    };
    struct MethodKey {
        std::string classPath;
        std::string name;
        std::string signature;
        // The static method's body as defined when the id was handed out (a redefinition replaces it); none for
        // an instance method.
        BodyPtr body;
    };

    JavaRef makeReference(ObjectPtr object, bool global);
    const JavaObject* object(JavaRef ref) const;
    void raise(const JavaThrowable& throwable, std::string_view where);
    JavaMethodId methodId(const std::string& classPath, std::string_view name, std::string_view signature,
                          BodyPtr body);
    // The body of a static method id on that class; none (an exception raised) when it cannot be called now.
    const JavaStaticBody* callable(JavaRef javaClass, JavaMethodId method);
    JavaValue invoke(JavaRef javaClass, JavaMethodId method, JavaRef argument);

    std::map<std::string, ClassEntry, std::less<>> classes_;
    std::vector<MethodKey> methods_;
    std::unordered_map<JavaRef, Reference> references_;
    JavaRef nextRef_ = 1;
    ObjectPtr pending_;
};

}  // namespace bw::devices
