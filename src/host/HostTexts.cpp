/*
 * Looks up the hosts' own texts by key in a fixed table, in Korean or English.
 */
#include "host/HostTexts.h"

#include "engine/platform/Language.h"

using namespace engine;

namespace {

struct Entry {
    std::string_view key;
    const char* english;
    const char* korean;
};

// Each entry needs both languages: one left out would be a null pointer, from which no string can
// be built.
constexpr Entry kTexts[] = {
    {"age_survey_hint", "Please choose your age first.", "먼저 나이를 골라 주세요."},
    {"ok", "OK", "확인"},
    {"yes", "Yes", "예"},
    {"no", "No", "아니요"},
    {"cancel", "Cancel", "취소"},
    {"video_title", "Your gift is on its way!", "선물이 오고 있어요!"},
    {"video_hint", "Tap the arrow or press Esc to go back without it", "화살표나 Esc를 누르면 선물 없이 돌아가요"},
    {"unsaved_title", "Your game is not being saved", "게임이 저장되지 않고 있어요"},
    {"unsaved_no_room",
     "The disk that holds your saved game is full, so what you play now will be lost when the game closes.\nMake some "
     "room on it, and the game saves again by itself.",
     "저장된 게임이 있는 디스크가 가득 찼어요. 지금 하는 게임은 게임을 닫으면 사라져요.\n디스크에 자리를 만들면 게임이 "
     "다시 저절로 저장돼요."},
    {"unsaved_not_writable",
     "The folder of your saved game cannot be written to just now, so what you play now will be lost when the game "
     "closes.",
     "지금은 저장된 게임의 폴더에 쓸 수 없어요. 지금 하는 게임은 게임을 닫으면 사라져요."},
};

}  // namespace

// Keys must match exactly, case included. The language is asked for at each match, so a change
// shows from the next lookup, and any language but Korean gets English.
std::string hostText(std::string_view key) {
    for (const Entry& entry : kTexts) {
        if (entry.key == key) return deviceLanguage() == Language::Korean ? entry.korean : entry.english;
    }
    // An unknown key gives an empty text, not an error.
    return {};
}
