/*
 * Converts between the UTF-8 of std::string and the UTF-16 of Java strings. Each direction repairs
 * malformed text before it reaches the unchecked converters, which do not validate what they read.
 */
#include "host/jni/JavaText.h"

#include <utf8/unchecked.h>

#include <iterator>
#include <vector>

namespace {

constexpr jchar kReplacementCharacter = 0xFFFD;

// The top six bits tell the halves apart: 0xD83D masks to 0xD800 and 0xDE00 to 0xDC00.
bool isHighSurrogate(jchar unit) { return (unit & 0xFC00) == 0xD800; }
bool isLowSurrogate(jchar unit) { return (unit & 0xFC00) == 0xDC00; }

/// Java lets a text hold half an emoji, which UTF-8 cannot say.
void replaceLoneSurrogates(std::vector<jchar>& units) {
    for (size_t i = 0; i < units.size(); ++i) {
        if (isHighSurrogate(units[i]) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            // A proper pair is stepped over whole, so D83D DE00 stays, while D83D 0041 becomes
            // FFFD 0041.
            ++i;
        } else if (isHighSurrogate(units[i]) || isLowSurrogate(units[i])) {
            units[i] = kReplacementCharacter;
        }
    }
}

jstring newJavaText(JNIEnv* env, const std::string& text) {
    std::string valid;
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::vector<jchar> units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

}  // namespace

JavaText::JavaText(JNIEnv* env, const std::string& text) : JavaText(env, newJavaText(env, text)) {}

std::string JavaText::toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};

    std::vector<jchar> units(env->GetStringLength(text));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    // Without this the converter would join a lone high half with whatever unit follows it.
    replaceLoneSurrogates(units);
    std::string result;
    utf8::unchecked::utf16to8(units.begin(), units.end(), std::back_inserter(result));
    return result;
}
