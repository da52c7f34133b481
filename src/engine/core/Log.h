#pragma once

#include <functional>
#include <string>

namespace engine {

/// Writes one line to the engine's log. Like everything here, it may be called from any thread.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

/// Writes one debug line under a tag.
[[gnu::format(printf, 2, 3)]] void logTagged(const char* tag, const char* pattern, ...);

/// Notes a file that failed to load or a layout name that was not found. It writes no log line; the headless host
/// lists these so that a slip in the asset pack cannot hide.
void reportMissing(const std::string& fileOrName);

/// Sends log lines somewhere else than standard error; an empty sink restores that. The engine's own tag is empty.
/// Sinks are called one at a time.
void setLogSink(std::function<void(const std::string& tag, const std::string& line)> sink);
void setMissingSink(std::function<void(const std::string& fileOrName)> sink);

}  // namespace engine
