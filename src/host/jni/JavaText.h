#pragma once

#include <jni.h>

#include <string>

/// A Java text for the length of a scope. It converts through UTF-16, because the runtime's own "UTF" calls speak a
/// dialect that mangles emoji.
class JavaText {
public:
    /// A new Java text; bytes that are not UTF-8 become replacement characters.
    JavaText(JNIEnv* env, const std::string& text);
    /// Takes over a local reference, which may be null.
    JavaText(JNIEnv* env, jstring text) : env_(env), text_(text) {}
    ~JavaText() { env_->DeleteLocalRef(text_); }

    JavaText(const JavaText&) = delete;
    JavaText& operator=(const JavaText&) = delete;

    jstring get() const { return text_; }

    /// Empty for null.
    static std::string toUtf8(JNIEnv* env, jstring text);

private:
    JNIEnv* env_;
    jstring text_;
};
