/*
 * Carries the game's platform calls over JNI to static methods of one Java class. The constructor
 * looks the class up once; each call then gets its environment and method through find, and
 * absorbs what the Java side threw. Without the class or the method a call does nothing, and
 * answer returns an empty string.
 */
#include "host/jni/JavaPlatform.h"

#include "host/jni/JavaText.h"

namespace {

/// Prints and clears what the Java side threw, since no further call is allowed while it is pending.
void absorbException(JNIEnv* env) {
    // ExceptionDescribe also clears the exception, so no ExceptionClear is needed.
    if (env->ExceptionCheck()) env->ExceptionDescribe();
}

}  // namespace

JavaPlatform::JavaPlatform(JavaVM* machine) : machine_(machine) {
    JNIEnv* env = environment();
    if (jclass found = env->FindClass("dq/utils/DQUtils")) {
        // A local reference ends when the native call returns to Java; only a global one can be
        // kept.
        class_ = static_cast<jclass>(env->NewGlobalRef(found));
        env->DeleteLocalRef(found);
    }
    env->ExceptionClear();
}

void JavaPlatform::perform(int code, const std::string& text) {
    const auto [env, method] = find("cpp_actionvoid", "(ILjava/lang/String;)V");
    if (!method) return;

    env->CallStaticVoidMethod(class_, method, code, JavaText(env, text).get());
    absorbException(env);
}

std::string JavaPlatform::answer(int code, const std::string& text) {
    const auto [env, method] = find("cpp_action_retstring", "(ILjava/lang/String;)Ljava/lang/String;");
    if (!method) return {};

    const JavaText reply(
        env, static_cast<jstring>(env->CallStaticObjectMethod(class_, method, code, JavaText(env, text).get())));
    // Must come before toUtf8, which may not call into Java with an exception pending.
    absorbException(env);
    return JavaText::toUtf8(env, reply.get());
}

void JavaPlatform::request(int code, int requestNumber, const std::string& text) {
    const auto [env, method] = find("cpp_actionvoid_callback", "(IILjava/lang/String;)V");
    if (!method) return;

    env->CallStaticVoidMethod(class_, method, code, requestNumber, JavaText(env, text).get());
    absorbException(env);
}

JNIEnv* JavaPlatform::environment() const {
    void* env = nullptr;
    // An environment belongs to one thread, so it is fetched each time. It stays null on a thread
    // not attached to the machine, which find checks.
    machine_->GetEnv(&env, JNI_VERSION_1_6);
    return static_cast<JNIEnv*>(env);
}

JavaPlatform::Method JavaPlatform::find(const char* name, const char* signature) const {
    JNIEnv* env = environment();
    if (!env || !class_) return {};

    const Method method{env, env->GetStaticMethodID(class_, name, signature)};
    // A failed lookup leaves a NoSuchMethodError pending, which would upset the next JNI call.
    if (!method.id) env->ExceptionClear();
    return method;
}
