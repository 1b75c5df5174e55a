/*
 * Tests the bridge from native code to static Java methods on a simulated JVM. The storage looks
 * up a class and then a method, remembers the outcome and hands back a method object, whose call
 * must have the shape fixed at the lookup. Java exceptions come back as C++ ones. Several tests
 * also count references and pending exceptions, since a call must leave neither local references
 * nor an exception behind in the JVM.
 */
#include "services/native/java/android_java_exception.h"
#include "services/native/java/java_method_storage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace bw {
namespace {

using Type = UJavaMethodSignature::Type;
constexpr const char* kPlugin = "com/ploxa/test/Plugin";

class JavaBridgeTest : public ::testing::Test {
protected:
    // With the class defined but no methods, a lookup gets past the class step and fails at the
    // method.
    JavaBridgeTest() { jvm.defineClass(kPlugin); }

    // The message of the error getMethod raises.
    std::string lookupError(const std::string& className, const std::string& method, Type type) {
        try {
            storage.getMethod(className, method, type);
        } catch (const std::exception& error) {
            return error.what();
        }
        // An ordinary text, so a lookup that succeeds unexpectedly fails the caller's comparison.
        return "no error";
    }

    // Each of these four is built from the one above it. Members are initialised in the order they
    // are declared, so the order must stay.
    devices::SimulatedJvm jvm;
    UAndroidJNISafe jni{jvm};
    UJavaClasses classes{jni};
    UJavaMethodStorage storage{classes};
};

// Two failures that are treated differently. A class whose lookup throws is tried again, so
// defining it later helps. A class that is simply not there is remembered as absent, and the later
// definition of Absent changes nothing.
TEST_F(JavaBridgeTest, AClassLookupThatThrowsIsTriedAgainAndOneWithoutAClassIsRemembered) {
    jvm.failClassLookup("com/ploxa/test/Broken", {"java.lang.ExceptionInInitializerError", "static block"});
    EXPECT_THROW(storage.getMethod("com/ploxa/test/Broken", "run", Type::VoidString), UAndroidJavaException);
    jvm.defineStaticMethod("com/ploxa/test/Broken", "run", "(Ljava/lang/String;)V",
                           [](const auto&) { return devices::JavaValue(); });
    EXPECT_NO_THROW(storage.getMethod("com/ploxa/test/Broken", "run", Type::VoidString));

    EXPECT_EQ(lookupError("com/ploxa/test/Absent", "run", Type::VoidString), "Class not found: com/ploxa/test/Absent");
    jvm.defineStaticMethod("com/ploxa/test/Absent", "run", "(Ljava/lang/String;)V",
                           [](const auto&) { return devices::JavaValue(); });
    EXPECT_EQ(lookupError("com/ploxa/test/Absent", "run", Type::VoidString), "Class not found: com/ploxa/test/Absent");
    EXPECT_FALSE(jvm.ExceptionCheck());
}

TEST_F(JavaBridgeTest, AMissingMethodNamesClassMethodAndShapeAndLeavesNoJavaExceptionPending) {
    const struct {
        Type type;
        const char* expected;
    } cases[] = {
        {Type::VoidString, "Method not found: com/ploxa/test/Plugin::absent--VoidString"},
        {Type::Bool, "Method not found: com/ploxa/test/Plugin::missing--Bool"},
        {Type::StringString, "Method not found: com/ploxa/test/Plugin::gone--StringString"},
    };
    const char* names[] = {"absent", "missing", "gone"};
    // Each row uses a method name of its own, because a name asked for before would be answered
    // from the cache with the shape of its first lookup.
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_EQ(lookupError(kPlugin, names[index], cases[index].type), cases[index].expected);
        EXPECT_FALSE(jvm.ExceptionCheck()) << names[index];
    }
    // Asked again, the cache answers the same.
    EXPECT_EQ(lookupError(kPlugin, "absent", Type::VoidString), cases[0].expected);
}

// The shape is checked before Java is entered: the counter is still 0 after both wrong calls and
// reaches 1 only with callBool().
TEST_F(JavaBridgeTest, ACallOfAnotherShapeThanTheLookupIsAWrongSignature) {
    int calls = 0;
    jvm.defineStaticMethod(kPlugin, "isReady", "()Z", [&calls](const auto&) {
        ++calls;
        return devices::JavaValue(true);
    });
    const UJavaStaticMethod& method = storage.getMethod(kPlugin, "isReady", Type::Bool);
    try {
        method.callVoid("text");
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Wrong signature");
    }
    EXPECT_THROW(method.callString("text"), std::logic_error);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(method.callBool());
    EXPECT_EQ(calls, 1);
}

// The error text is the Java class and message; the Java stack trace adds the frame of the called
// method. stackTrace() begins with that Java trace and continues on a new line.
TEST_F(JavaBridgeTest, AThrowingJavaMethodRaisesItsTextAndStackTraceAndReleasesEveryLocalReference) {
    jvm.defineStaticMethod(kPlugin, "send", "(Ljava/lang/String;)V", [](const auto&) -> devices::JavaValue {
        throw devices::JavaThrowable{"java.lang.IllegalStateException", "not ready"};
    });
    const UJavaStaticMethod& method = storage.getMethod(kPlugin, "send", Type::VoidString);
    try {
        method.callVoid("parcel");
        FAIL() << "no error";
    } catch (const UAndroidJavaException& error) {
        EXPECT_STREQ(error.what(), "java.lang.IllegalStateException: not ready");
        EXPECT_EQ(error.mJavaStackTrace(),
                  "java.lang.IllegalStateException: not ready\n\tat com.ploxa.test.Plugin.send(Native Method)");
        EXPECT_TRUE(error.stackTrace().starts_with(error.mJavaStackTrace() + "\n"));
    }
    EXPECT_FALSE(jvm.ExceptionCheck());
    EXPECT_EQ(jvm.localReferences(), 0u);
    // The plug-in class stays held for the process.
    EXPECT_EQ(jvm.globalReferences(), 1u);
}

TEST_F(JavaBridgeTest, CallsPassTheirTextAndAnswerTheJavaResultWithoutKeepingReferences) {
    std::string received;
    jvm.defineStaticMethod(kPlugin, "send", "(Ljava/lang/String;)V", [&received](const auto& argument) {
        // A call without text would show up as none, so it can be told apart from an empty one.
        received = argument.value_or("none");
        return devices::JavaValue();
    });
    jvm.defineStaticMethod(kPlugin, "getValue", "(Ljava/lang/String;)Ljava/lang/String;",
                           [](const auto& argument) { return devices::JavaValue("value of " + *argument); });
    storage.getMethod(kPlugin, "send", Type::VoidString).callVoid("{\"method\":\"init\"}");
    EXPECT_EQ(received, "{\"method\":\"init\"}");
    EXPECT_EQ(storage.getMethod(kPlugin, "getValue", Type::StringString).callString("level"), "value of level");
    EXPECT_EQ(jvm.localReferences(), 0u);
}

// The cache goes by class and method name, not by shape. Asking for send as Bool returns the very
// object made for VoidString, type included.
TEST_F(JavaBridgeTest, TheSameNameLooksUpOnceAndKeepsItsFirstShape) {
    jvm.defineStaticMethod(kPlugin, "send", "(Ljava/lang/String;)V", [](const auto&) { return devices::JavaValue(); });
    const UJavaStaticMethod& first = storage.getMethod(kPlugin, "send", Type::VoidString);
    const UJavaStaticMethod& second = storage.getMethod(kPlugin, "send", Type::Bool);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.type, Type::VoidString);
}

// Dispose() releases the global reference and sets the holder to 0, so its destructor at the end
// of the block has nothing left to release. A holder made from 0 stays 0 and takes no global
// reference.
TEST_F(JavaBridgeTest, AGlobalReferenceIsReleasedOnce) {
    const devices::JavaRef found = jvm.FindClass(kPlugin);
    {
        UGlobalJavaObjectRef global(jni, found);
        EXPECT_EQ(jvm.globalReferences(), 1u);
        global.Dispose();
        EXPECT_EQ(jvm.globalReferences(), 0u);
        EXPECT_EQ(devices::JavaRef(global), 0u);
    }
    UGlobalJavaObjectRef none(jni, 0);
    EXPECT_EQ(devices::JavaRef(none), 0u);
    // The global holder does not take over the local reference from FindClass, which has to be
    // deleted separately.
    jvm.DeleteLocalRef(found);
    EXPECT_EQ(jvm.localReferences(), 0u);
    EXPECT_EQ(jvm.globalReferences(), 0u);
}

}  // namespace
}  // namespace bw
