#pragma once

#include <jni.h>

#include "bridge/PlatformLayer.h"

/// The platform layer of an application that loads the game from Java: three static methods of `dq.utils.DQUtils`.
/// A missing class or method makes a call do nothing.
class JavaPlatform : public PlatformLayer {
public:
    /// Made while the library is being loaded, which is when the application's own classes can be found.
    explicit JavaPlatform(JavaVM* machine);

    void perform(int code, const std::string& text) override;
    std::string answer(int code, const std::string& text) override;
    void request(int code, int requestNumber, const std::string& text) override;

private:
    /// A static method, with the calling thread's environment.
    struct Method {
        JNIEnv* env = nullptr;
        jmethodID id = nullptr;
    };

    JNIEnv* environment() const;
    Method find(const char* name, const char* signature) const;

    JavaVM* machine_;
    jclass class_ = nullptr;  ///< A global reference, kept for the life of the process.
};
