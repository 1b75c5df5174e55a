/*
 * Plays a Java VM behind JNI-like calls: named classes hold C++ bodies as static methods, reached
 * through numeric references and method ids. A caller finds a class, then a method id, then calls;
 * invoke() checks the pair, turns the argument reference into text and makes a thrown
 * JavaThrowable the pending exception. While one is pending, method calls do nothing. Objects are
 * shared between references_, classes_ and pending_, so deleting one reference leaves the others
 * valid.
 */
#include "platform/devices/plugins/simulated_jvm.h"

#include <algorithm>
#include <utility>

namespace bw::devices {

namespace {

constexpr std::string_view kThrowable = "java/lang/Throwable";
constexpr std::string_view kToString = "toString";
constexpr std::string_view kToStringSignature = "()Ljava/lang/String;";

// Tells "()Z", which takes nothing, from "(Ljava/lang/String;)V", whose first two characters are
// "(L".
bool takesArgument(std::string_view signature) {
    return signature.substr(0, 2) != "()";
}

std::string dotted(std::string_view path) {
    std::string name(path);
    std::replace(name.begin(), name.end(), '/', '.');
    return name;
}

}  // namespace

// getStackTraceString can return its argument unchanged, because invoke() passes a throwable as
// its stack trace. Throwable needs an entry so that its class, and then toString, can be looked
// up.
SimulatedJvm::SimulatedJvm() {
    defineClass(std::string(kThrowable));
    defineStaticMethod("android/util/Log", "getStackTraceString", "(Ljava/lang/Throwable;)Ljava/lang/String;",
                       [](const std::optional<std::string>& stackTrace) { return JavaValue(stackTrace.value_or("")); });
}

// Defining a known class again keeps its object and methods and only clears a lookup failure, so
// failClassLookup() must set the failure after calling this.
void SimulatedJvm::defineClass(const std::string& path) {
    ClassEntry& entry = classes_[path];
    if (!entry.object) entry.object = std::make_shared<const JavaObject>(JavaObject{Kind::Class, path, {}});
    entry.lookupFailure.reset();
}

void SimulatedJvm::failClassLookup(const std::string& path, JavaThrowable throwable) {
    defineClass(path);
    classes_[path].lookupFailure = std::move(throwable);
}

void SimulatedJvm::removeClass(std::string_view path) {
    if (auto found = classes_.find(path); found != classes_.end()) classes_.erase(found);
}

void SimulatedJvm::defineStaticMethod(const std::string& path, const std::string& name, const std::string& signature,
                                      JavaStaticBody body) {
    defineClass(path);
    auto shared = std::make_shared<const JavaStaticBody>(std::move(body));
    classes_[path].statics[{name, signature}] = shared;
    // Ids given out earlier point at the new body from now on, so callers may cache them across a
    // redefinition. Entries without a body are instance methods and are passed over.
    for (MethodKey& key : methods_)
        if (key.body && key.classPath == path && key.name == name && key.signature == signature) key.body = shared;
}

JavaRef SimulatedJvm::makeReference(ObjectPtr object, bool global) {
    const JavaRef ref = nextRef_++;
    references_.emplace(ref, Reference{std::move(object), global});
    return ref;
}

const SimulatedJvm::JavaObject* SimulatedJvm::object(JavaRef ref) const {
    auto found = references_.find(ref);
    return found == references_.end() ? nullptr : found->second.object.get();
}

// Replaces an exception already pending. The message "busy" gives a text such as
// "java.lang.IllegalStateException: busy", and the trace adds a second line with `where`. The
// trace is built first, as the text is moved away afterwards.
void SimulatedJvm::raise(const JavaThrowable& throwable, std::string_view where) {
    std::string text = throwable.className;
    if (!throwable.message.empty()) text += ": " + throwable.message;
    std::string stackTrace = text + "\n\tat " + std::string(where) + "(Native Method)";
    pending_ = std::make_shared<const JavaObject>(JavaObject{Kind::Throwable, std::move(text), std::move(stackTrace)});
}

JavaRef SimulatedJvm::FindClass(std::string_view path) {
    auto found = classes_.find(path);
    // A missing class gives 0 and raises nothing, while a failing lookup gives 0 and raises, so
    // the caller needs ExceptionOccurred() to tell them apart.
    if (found == classes_.end()) return 0;
    if (found->second.lookupFailure) {
        raise(*found->second.lookupFailure, "java.lang.Class.forName");
        return 0;
    }
    return makeReference(found->second.object, false);
}

// An id is the index in methods_ plus one, which keeps 0 free for "not found"; the first method
// gets 1. The same lookup gives the same id again, and having a body or not keeps static and
// instance methods apart.
JavaMethodId SimulatedJvm::methodId(const std::string& classPath, std::string_view name, std::string_view signature,
                                    BodyPtr body) {
    for (std::size_t index = 0; index < methods_.size(); ++index) {
        const MethodKey& key = methods_[index];
        if (key.classPath == classPath && key.name == name && key.signature == signature &&
            bool(key.body) == bool(body))
            return index + 1;
    }
    methods_.push_back({classPath, std::string(name), std::string(signature), std::move(body)});
    return methods_.size();
}

JavaMethodId SimulatedJvm::GetStaticMethodID(JavaRef javaClass, std::string_view name, std::string_view signature) {
    const JavaObject* found = object(javaClass);
    if (found && found->kind == Kind::Class) {
        // Looked up by path, so a reference held since before removeClass() finds no methods until
        // the class is defined again.
        auto entry = classes_.find(found->text);
        if (entry != classes_.end()) {
            auto body = entry->second.statics.find(std::pair{std::string(name), std::string(signature)});
            if (body != entry->second.statics.end()) return methodId(found->text, name, signature, body->second);
        }
    }
    raise({"java.lang.NoSuchMethodError", std::string(name) + std::string(signature)}, "java.lang.Class.getMethod");
    return 0;
}

JavaMethodId SimulatedJvm::GetMethodID(JavaRef javaClass, std::string_view name, std::string_view signature) {
    const JavaObject* found = object(javaClass);
    // toString of Throwable is the only instance method; its null body marks it for callable() and
    // CallObjectMethod().
    if (found && found->kind == Kind::Class && found->text == kThrowable && name == kToString &&
        signature == kToStringSignature)
        return methodId(found->text, name, signature, nullptr);
    raise({"java.lang.NoSuchMethodError", std::string(name) + std::string(signature)}, "java.lang.Class.getMethod");
    return 0;
}

const JavaStaticBody* SimulatedJvm::callable(JavaRef javaClass, JavaMethodId method) {
    // A pending exception or an id out of range ends the call quietly; a class that doesn't match
    // the id raises.
    if (pending_ || method == 0 || method > methods_.size()) return nullptr;
    const MethodKey& key = methods_[method - 1];
    const JavaObject* found = object(javaClass);
    if (key.body && found && found->kind == Kind::Class && found->text == key.classPath) return key.body.get();
    raise({"java.lang.NoSuchMethodError", key.name + key.signature}, dotted(key.classPath));
    return nullptr;
}

JavaValue SimulatedJvm::invoke(JavaRef javaClass, JavaMethodId method, JavaRef argument) {
    const JavaStaticBody* body = callable(javaClass, method);
    if (!body) return {};
    const MethodKey& key = methods_[method - 1];
    std::optional<std::string> text;
    if (takesArgument(key.signature)) {
        // A throwable goes in as its stack trace, other objects as their text; an unknown
        // reference leaves the argument unset.
        if (const JavaObject* given = object(argument))
            text = given->kind == Kind::Throwable ? given->stackTrace : given->text;
    }
    try {
        return (*body)(text);
    } catch (const JavaThrowable& thrown) {
        raise(thrown, dotted(key.classPath) + "." + key.name);
        return {};
    }
}

void SimulatedJvm::CallStaticVoidMethod(JavaRef javaClass, JavaMethodId method, JavaRef argument) {
    invoke(javaClass, method, argument);
}

bool SimulatedJvm::CallStaticBooleanMethod(JavaRef javaClass, JavaMethodId method) {
    const JavaValue result = invoke(javaClass, method, 0);
    const bool* value = std::get_if<bool>(&result);
    // An exception or a result of another type also reads as false, so false alone doesn't prove
    // that the method ran.
    return value && *value;
}

JavaRef SimulatedJvm::CallStaticObjectMethod(JavaRef javaClass, JavaMethodId method, JavaRef argument) {
    const JavaValue result = invoke(javaClass, method, argument);
    const std::string* text = std::get_if<std::string>(&result);
    return text ? NewStringUTF(*text) : 0;
}

JavaRef SimulatedJvm::CallObjectMethod(JavaRef target, JavaMethodId method) {
    // Needs the pending exception cleared first, even to read the text of that same exception
    // through a reference from ExceptionOccurred().
    if (pending_ || method == 0 || method > methods_.size()) return 0;
    const MethodKey& key = methods_[method - 1];
    const JavaObject* found = object(target);
    if (key.body || !found || found->kind != Kind::Throwable) {
        raise({"java.lang.IllegalArgumentException", key.name}, "java.lang.reflect.Method.invoke");
        return 0;
    }
    return NewStringUTF(found->text);
}

JavaRef SimulatedJvm::NewStringUTF(std::string_view text) {
    return makeReference(std::make_shared<const JavaObject>(JavaObject{Kind::String, std::string(text), {}}), false);
}

std::string SimulatedJvm::GetStringUTFChars(JavaRef string) const {
    const JavaObject* found = object(string);
    return found && found->kind == Kind::String ? found->text : std::string();
}

JavaRef SimulatedJvm::NewGlobalRef(JavaRef target) {
    // The new global reference shares the object, so it can outlive the reference it was made
    // from.
    auto found = references_.find(target);
    return found == references_.end() ? 0 : makeReference(found->second.object, true);
}

void SimulatedJvm::DeleteLocalRef(JavaRef ref) {
    auto found = references_.find(ref);
    if (found != references_.end() && !found->second.global) references_.erase(found);
}

void SimulatedJvm::DeleteGlobalRef(JavaRef ref) {
    auto found = references_.find(ref);
    if (found != references_.end() && found->second.global) references_.erase(found);
}

// Leaves the exception pending and, while there is one, adds a local reference on every call,
// which localReferences() counts until it is deleted.
JavaRef SimulatedJvm::ExceptionOccurred() {
    return pending_ ? makeReference(pending_, false) : 0;
}

std::size_t SimulatedJvm::localReferences() const {
    return std::count_if(references_.begin(), references_.end(),
                         [](const auto& entry) { return !entry.second.global; });
}

std::size_t SimulatedJvm::globalReferences() const {
    return references_.size() - localReferences();
}

}  // namespace bw::devices
