#include "app/config/ConfigDataTemplate.h"

#include "engine/core/Log.h"

void reportMissingRow(const std::string& key) {
    engine::log("Tables: there is no row \"%s\"", key.c_str());
    engine::reportMissing(key);
}
