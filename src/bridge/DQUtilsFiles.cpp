#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "bridge/DQUtils.h"
#include "bridge/FolderListing.h"
#include "bridge/WireText.h"
#include "engine/io/Files.h"

using namespace engine;

namespace {

constexpr mode_t kFolderMode = 0755;
/// The only folders that the game may read without the platform layer's help.
constexpr std::string_view kPrivateStorage = "/data/data/";

std::vector<std::string> askPlatformToList(const std::string& folder, std::string_view ending) {
    const std::string question = wire::join('|', {folder, ending});
    std::vector<std::string> names =
        wire::fields(DQUtils::callaction_retstr(ActionCode::kListFolder, question.c_str()), '|');
    names.pop_back();  // A name counts only once its bar has come.
    return names;
}

}  // namespace

bool DQUtils::fileExists(std::string_view path) { return Files::instance().exists(std::string(path)); }

std::string DQUtils::getWritableFolderPath(const char* subFolder) {
    std::string path = Files::instance().writablePath();
    std::string levels = wire::orEmpty(subFolder);
    if (!levels.empty() && !levels.ends_with('/')) levels += '/';

    for (const char character : levels) {
        path += character;
        if (character == '/') mkdir(path.c_str(), kFolderMode);
    }
    return path;
}

std::string DQUtils::getCachesFolderPath(const char* subFolder) { return getWritableFolderPath(subFolder); }

std::string DQUtils::getTemporaryFolderPath() { return callaction_retstr(ActionCode::kTemporaryFolder); }

int DQUtils::deleteFile(const std::string& path) { return std::remove(path.c_str()); }

bool DQUtils::copyFile(const std::string& source, const std::string& target) {
    // Onto itself there is nothing to do, and a rewrite would only put a new file in the old one's place.
    std::error_code unknown;
    if (std::filesystem::equivalent(Files::instance().fullPath(source), target, unknown)) return true;

    // Read whole and replaced in one step, so that a failure leaves the target as it was. The game copies pictures.
    const std::optional<std::string> bytes = Files::instance().read(source, Files::kMostPictureBytes);
    return bytes && Files::write(target, *bytes);
}

void DQUtils::getFolderFiles(const std::string& folder, std::vector<std::string>& files, std::string_view ending,
                             int order) {
    const auto names = folder.starts_with(kPrivateStorage) ? listFolder(folder, ending)
                                                           : std::optional(askPlatformToList(folder, ending));
    if (!names) return;

    for (const std::string& name : *names) files.push_back(wire::join('/', {folder, name}));
    if (order == kAscending) std::ranges::sort(files);
    if (order == kReversed) std::ranges::reverse(files);
}
