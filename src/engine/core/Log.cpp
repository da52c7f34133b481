/*
 * Formats log lines and passes them to the installed sink, or to standard error when there is
 * none. One lock guards both sinks and stays held while a sink runs, so another thread can neither
 * enter a sink nor replace it midway.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Text.h"

namespace engine {
namespace {

struct Sinks {
    // Recursive because a sink is called under the lock and may itself log or report on the same
    // thread; a plain mutex would deadlock there.
    std::recursive_mutex mutex;
    std::function<void(const std::string&, const std::string&)> log;
    std::function<void(const std::string&)> missing;
};

/// Never destroyed: static objects log while the process exits.
Sinks& sinks() {
    static auto* instance = new Sinks;
    return *instance;
}

void write(const std::string& tag, const std::string& line) {
    const std::lock_guard lock(sinks().mutex);
    if (sinks().log) return sinks().log(tag, line);
    // Tag "net" with line "up" prints "net: up"; an empty tag prints just "up".
    std::fprintf(stderr, "%s%s%s\n", tag.c_str(), tag.empty() ? "" : ": ", line.c_str());
}

}  // namespace

void log(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write("", formatList(pattern, arguments));
    va_end(arguments);
}

void logTagged(const char* tag, const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(tag, formatList(pattern, arguments));
    va_end(arguments);
}

void reportMissing(const std::string& fileOrName) {
    const std::lock_guard lock(sinks().mutex);
    // With no sink installed the report is dropped.
    if (sinks().missing) sinks().missing(fileOrName);
}

void setLogSink(std::function<void(const std::string&, const std::string&)> sink) {
    const std::lock_guard lock(sinks().mutex);
    sinks().log = std::move(sink);
}

void setMissingSink(std::function<void(const std::string&)> sink) {
    const std::lock_guard lock(sinks().mutex);
    sinks().missing = std::move(sink);
}

}  // namespace engine
