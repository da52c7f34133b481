/*
 * Starts a real Java virtual machine inside the test process and sends calls through DQUtils to a
 * Java fixture and back. Each test begins with startApplication, which picks the set of Java
 * classes and checks that a platform is in place. What the machine prints gathers in
 * machineOutput, which the fixture searches for warnings when the test ends.
 */
#include <gmock/gmock.h>
#include <jni.h>

#include "bridge/DQUtils.h"
#include "bridge/PlatformLayer.h"
#include "engine/action/Scheduler.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "support/Paths.h"

using namespace engine;

/// The virtual machine uses segmentation faults in its normal work, and never frees what it holds.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }  // NOLINT

namespace {

/// Codes that only the Java fixture knows.
enum : int { kHeard = 1000, kHeldTexts, kThrow, kNull, kHalfEmoji, kSendReport };

// The emoji takes four bytes in UTF-8 but two UTF-16 units in Java, so a conversion that handles
// only short characters would spoil it.
constexpr const char* kGreeting = "신부 👰";

// Global because the machine's print hook is a plain function with no argument for a context.
std::string machineOutput;

jint noteMachineOutput(FILE* /*stream*/, const char* pattern, va_list arguments) {
    machineOutput += formatList(pattern, arguments);
    return 0;
}

/// A process can have one virtual machine, once, so each of these tests needs a process of its own.
class Java : public testing::Test {
protected:
    // With -Xcheck:jni the machine prints a warning when JNI is misused, so this check covers
    // whatever the test called.
    ~Java() override { EXPECT_THAT(machineOutput, testing::Not(testing::HasSubstr("WARNING"))); }

    static void startApplication(const std::string& version) {
        // The options take pointers to writable characters, so these strings must outlive the call
        // that creates the machine.
        std::string check = "-Xcheck:jni";
        std::string hook = "vfprintf";
        std::string classes = "-Djava.class.path=" + paths::built("java/" + version);
        std::string libraries = "-Djava.library.path=" + paths::built("lib");
        JavaVMOption options[] = {{check.data(), nullptr},
                                  {hook.data(), reinterpret_cast<void*>(noteMachineOutput)},
                                  {classes.data(), nullptr},
                                  {libraries.data(), nullptr}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::ssize(options), options, JNI_FALSE};
        JavaVM* machine = nullptr;
        void* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, &env, &arguments), JNI_OK);
        ASSERT_NE(static_cast<JNIEnv*>(env)->FindClass("dq/utils/DQUtils"), nullptr);
        ASSERT_NE(PlatformLayer::current(), nullptr);
    }
};

TEST_F(Java, CallsAndReportsCrossIntactAndLeaveNoReferenceBehind) {
    // A failed assertion leaves only the helper; without this wrapper the test would go on with no
    // machine.
    ASSERT_NO_FATAL_FAILURE(startApplication("complete"));
    std::string delivered;
    DQUtils::callaction_void(1, kGreeting);
    DQUtils::callaction_void(2, "bad \xFF");
    DQUtils::callaction_void_callback(
        3, 42, kGreeting, [&](int result, const char* text) { delivered = std::to_string(result) + ' ' + text; });
    EXPECT_EQ(DQUtils::callaction_retstr(5, kGreeting), "greeting 신부 👰");
    EXPECT_EQ(DQUtils::callaction_retstr(5, nullptr), "<> 신부 👰");
    // The fixture's record of the three calls above, in order; the invalid byte reached it as
    // U+FFFD.
    EXPECT_EQ(DQUtils::callaction_retstr(kHeard), "1:greeting;2:<bad \uFFFD>;3/42:greeting;");
    EXPECT_EQ(DQUtils::callaction_retstr(kHeldTexts), "0");

    DQUtils::callaction_void(kSendReport);
    // Checked only after the scheduler has had a turn; the callback given with action 3 is the one
    // that gets the report.
    Director::instance().scheduler().advance(0);
    EXPECT_EQ(delivered, "2 신부 👰[]");
}

// An exception left pending would upset the next JNI call, so the answers after kThrow also show
// that it was cleared. Half of a surrogate pair becomes U+FFFD.
TEST_F(Java, OddAnswersAndExceptionsDoNoHarm) {
    ASSERT_NO_FATAL_FAILURE(startApplication("complete"));
    DQUtils::callaction_void(kThrow);
    EXPECT_EQ(DQUtils::callaction_retstr(kThrow), "");
    EXPECT_EQ(DQUtils::callaction_retstr(kNull), "");
    EXPECT_EQ(DQUtils::callaction_retstr(kHalfEmoji), "신부 \uFFFD");
}

TEST_F(Java, MissingMethodsAreSilent) {
    ASSERT_NO_FATAL_FAILURE(startApplication("bare"));
    DQUtils::openURL("https://example.com");
    DQUtils::showMessage("hello");
    // The action is remembered although the bare classes have no method for it.
    EXPECT_EQ(DQUtils::getLastActionCallbackType(), ActionCode::kShowMessage);
    EXPECT_EQ(DQUtils::getDeviceType(), "");
}

}  // namespace
