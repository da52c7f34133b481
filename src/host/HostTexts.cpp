#include "host/HostTexts.h"

#include "engine/platform/Language.h"

using namespace engine;

namespace {

struct Entry {
    std::string_view key;
    const char* english;
    const char* korean;
};

constexpr Entry kTexts[] = {
    {"age_survey_hint", "Please choose your age first.", "먼저 나이를 골라 주세요."},
    {"ok", "OK", "확인"},
    {"yes", "Yes", "예"},
    {"no", "No", "아니요"},
    {"cancel", "Cancel", "취소"},
    {"video_title", "Your gift is on its way!", "선물이 오고 있어요!"},
    {"video_hint", "Tap the arrow or press Esc to go back without it", "화살표나 Esc를 누르면 선물 없이 돌아가요"},
};

}  // namespace

std::string hostText(std::string_view key) {
    for (const Entry& entry : kTexts) {
        if (entry.key == key) return deviceLanguage() == Language::Korean ? entry.korean : entry.english;
    }
    return {};
}
