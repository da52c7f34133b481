#include <algorithm>

#include "bridge/DQUtils.h"
#include "bridge/WireText.h"

namespace {
constexpr size_t kNowhere = std::string_view::npos;
constexpr const char* kPictureEnding = ".png";
}  // namespace

char** DQUtils::createFileList(std::string_view prefix, int count, int first, int width) {
    char** list = new char*[std::max(count, 0)];
    for (int i = 0; i < count; ++i) {
        const std::string name = createFileName(prefix, first + i, width);
        list[i] = new char[name.size() + 1]();
        name.copy(list[i], name.size());
    }
    return list;
}

void DQUtils::deleteFileList(char** list, int count) {
    for (int i = 0; i < count; ++i) delete[] list[i];
    delete[] list;
}

std::string DQUtils::createFileName(std::string_view prefix, int number, int width, const char* ending) {
    std::string name(prefix);
    stringAddInt(name, number, width);
    return name + (ending ? ending : kPictureEnding);
}

std::string DQUtils::createFileNameSuffix(std::string_view prefix, int a, int b, int width) {
    return createFileName(createFileName(prefix, a, width, "-"), b, width);
}

std::string DQUtils::removeFileSuffix(std::string_view name, std::string_view suffix) {
    std::string result(name);
    const size_t start = name.rfind(suffix);
    const size_t dot = name.rfind('.');
    const size_t slash = name.rfind('/');
    const bool inFileName = start != kNowhere && (slash == kNowhere || start > slash);
    if (inFileName && dot != kNowhere) result.erase(start, dot < start ? kNowhere : dot - start);
    return result;
}

std::string DQUtils::addFileSuffix(std::string_view name, std::string_view suffix, std::string_view extra) {
    std::string result = removeFileSuffix(name, suffix);
    const size_t dot = result.rfind('.');
    if (dot != kNowhere) result.insert(dot, std::string(suffix).append(extra));
    return result;
}

std::string DQUtils::addFileSuffix(std::string_view name, std::string_view suffix, int extra) {
    return addFileSuffix(name, suffix, std::to_string(extra));
}

std::string DQUtils::getFilePath(std::string_view path) { return std::string(path.substr(0, path.rfind('/') + 1)); }

std::string DQUtils::getFileName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

int DQUtils::getFileNameNo(std::string_view path) {
    const size_t dot = path.rfind('.');
    if (dot == kNowhere || path.find('/') == kNowhere) return -1;
    return wire::leadingInt(getFileName(path.substr(0, dot)));
}
