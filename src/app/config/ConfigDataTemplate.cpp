/*
 * Names the source file in the log line when the table has one, then hands the bare key to the
 * engine.
 */
#include "app/config/ConfigDataTemplate.h"

#include "engine/core/Log.h"

void reportMissingRow(const std::string& key, const std::string& file) {
    if (file.empty()) {
        engine::log("Tables: there is no row \"%s\"", key.c_str());
    } else {
        engine::log("Tables: there is no row \"%s\" in %s", key.c_str(), file.c_str());
    }
    engine::reportMissing(key);
}
