/*
 * Reads a directory entry by entry and keeps the names that pass its filters.
 */
#include "bridge/FolderListing.h"

#include <dirent.h>

#include "engine/io/Files.h"

using namespace engine;

std::optional<std::vector<std::string>> listFolder(const std::string& folder, std::string_view ending) {
    DIR* listing = opendir(folder.c_str());
    if (!listing) return std::nullopt;

    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        // The leading dot also rules out "." and "..", which readdir() lists too.
        if (name.starts_with('.') || !name.ends_with(ending)) continue;
        if (!Files::instance().isFolder(folder + '/' + name)) names.push_back(name);
    }
    closedir(listing);
    return names;
}
