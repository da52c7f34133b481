// What the Java side calls, always on the game's main thread.

#include "host/jni/JavaPlatform.h"
#include "host/jni/JavaText.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    static JavaPlatform platform(machine);
    PlatformLayer::install(&platform);
    return JNI_VERSION_1_6;
}

/// A report: the result of a callback call, or an event of the platform's.
JNIEXPORT void JNICALL Java_dq_utils_DQUtils_cppcallback(JNIEnv* env, jclass /*caller*/, jint result, jstring text,
                                                         jint type) {
    PlatformLayer::report(result, JavaText::toUtf8(env, text), type);
}

/// A question to the game, which has an empty answer for every code.
JNIEXPORT jstring JNICALL Java_dq_utils_DQUtils_javaActionRetString(JNIEnv* env, jclass /*caller*/, jint /*code*/) {
    return env->NewStringUTF("");
}

}  // extern "C"
